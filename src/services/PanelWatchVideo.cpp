/*
 * Rolls three random digits on the labels and pays them out as coins. StartAnim arms the roll,
 * onFrame turns unscaled time into ticks, and the tick that reaches kTicks stops the roll and
 * hands the number to wvds. The blocker goes up at the start and comes down after the payout.
 */
#include "services/PanelWatchVideo.h"

#include "platform/runtime/runtime.h"
#include "services/WatchVideoGetCoin.h"

void PanelWatchVideo::describe(sb::FieldTable<PanelWatchVideo>& t) {
  t.field("txtNumber", &PanelWatchVideo::txtNumber)
      .field("durationFrame", &PanelWatchVideo::durationFrame)
      .field("imgBlockOnRandomCoin", &PanelWatchVideo::imgBlockOnRandomCoin)
      .field("wvds", &PanelWatchVideo::wvds);
}

void PanelWatchVideo::setBlocker(bool on) {
  if (!imgBlockOnRandomCoin) return;
  imgBlockOnRandomCoin->setEnabled(on);
  imgBlockOnRandomCoin->object().setActive(on);  // its group takes the presses while it is up
}

void PanelWatchVideo::StartAnim() {
  count = 0;
  play = true;
  // tick appends to s, so digits left from an earlier roll would lengthen the next number.
  s.clear();
  timer = 0;
  setBlocker(true);
}

void PanelWatchVideo::onFrame() {
  if (!play) return;
  timer += sb::rt().time().unscaledDeltaTime();
  if (timer < durationFrame) return;
  // The excess is dropped: a long frame gives one tick, not several to catch up.
  timer = 0;
  tick();
}

void PanelWatchVideo::tick() {
  ++count;
  sb::Random& random = sb::rt().random();
  const int r = random.rangeInt(1, 10);
  number[0] = r == 9 ? random.rangeInt(6, 10) : random.rangeInt(0, 3);
  number[1] = random.rangeInt(1, 10);
  number[2] = random.rangeInt(1, 10);
  for (std::size_t i = 0; i < number.size() && i < txtNumber.size(); ++i)
    if (txtNumber[i]) txtNumber[i]->setText(std::to_string(number[i]));
  if (count < kTicks) return;
  play = false;
  // Digits 0, 5 and 3 join to "053", which stoi reads as 53 coins.
  for (std::int32_t d : number) s += std::to_string(d);
  const std::int32_t won = std::stoi(s);
  if (wvds) wvds->randomCoin(won);
  setBlocker(false);
}

std::int32_t PanelWatchVideo::payout(const std::array<std::int32_t, 3>& digits) {
  return digits[0] * 100 + digits[1] * 10 + digits[2];
}

SB_COMPONENT(PanelWatchVideo);
