/*
 * Runs a limited offer of rewarded videos and keeps its state in the store under WATCHVIDEO and
 * COUNTVIDEO. choxemvideo opens the offer with a zero count. A press on the get button goes
 * through ShowAd, CompleteMethod and OnFinishVideo to the PanelWatchVideo roll, which calls back
 * randomCoin with the amount won. randomCoin counts the video, pays the coins and closes the offer
 * once videoTime is reached.
 */
#include "services/WatchVideoGetCoin.h"

#include "menus/CoinManager.h"
#include "menus/EventAnimBuyCompleted.h"
#include "platform/runtime/runtime.h"
#include "platform/services/ad_service.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"
#include "services/PanelWatchVideo.h"
#include "services/RemoteConfigManager.h"

void WatchVideoGetCoin::describe(sb::FieldTable<WatchVideoGetCoin>& t) {
  t.field("goPanel", &WatchVideoGetCoin::goPanel)
      .field("txtCoin", &WatchVideoGetCoin::txtCoin)
      .field("blockClick", &WatchVideoGetCoin::blockClick)
      .field("blockQua", &WatchVideoGetCoin::blockQua)
      .field("effetQua", &WatchVideoGetCoin::effetQua)
      .field("buy", &WatchVideoGetCoin::buy)
      .field("txtCount", &WatchVideoGetCoin::txtCount)
      .field("videoTime", &WatchVideoGetCoin::videoTime);
}

void WatchVideoGetCoin::onCreate() {
  Instance.reset(this);
  // The result is dropped on purpose: the call is made for its side effect of filling the
  // manager's cache.
  RemoteConfigManager::Instance();
  watchVideo = sb::store().getInt("WATCHVIDEO") == 1;
  countVideo = sb::store().getInt("COUNTVIDEO");
  showOfferState();
}

void WatchVideoGetCoin::onFirstFrame() {
  if (goPanel) goPanel->setActive(false);
}

void WatchVideoGetCoin::showOfferState() {
  if (blockQua) blockQua->setActive(!watchVideo);
  if (effetQua) effetQua->setActive(watchVideo);
}

void WatchVideoGetCoin::showCount() {
  if (txtCount) txtCount->setText(std::to_string(videoTime - countVideo));
}

void WatchVideoGetCoin::choxemvideo() {
  watchVideo = true;
  sb::store().setInt("WATCHVIDEO", 1);
  sb::store().setInt("COUNTVIDEO", 0);
  sb::store().flush();
  countVideo = 0;
  showOfferState();
}

void WatchVideoGetCoin::OnCLickQua() {
  if (goPanel) goPanel->setActive(true);
  showCount();
  CoinManager::GetCoin();
  setCoinText();
}

void WatchVideoGetCoin::clickBack() {
  if (goPanel) goPanel->setActive(false);
}

void WatchVideoGetCoin::click_ButtonGet() { ShowAd(""); }

void WatchVideoGetCoin::ShowAd(const std::string& /*zone*/) {
  if (videoShowing_) return;  // one video at a time: a second tap while it plays asks for nothing
  // Set before the request: if the callback ran inside showRewardedVideo, setting it afterwards
  // would leave it true and block every later video.
  videoShowing_ = true;
  sb::Ref<WatchVideoGetCoin> self(this);
  sb::ads().showRewardedVideo([self](bool completed, const std::string& advertiser) {
    if (self) self->CompleteMethod(completed, advertiser);
  });
}

void WatchVideoGetCoin::CompleteMethod(bool completed, const std::string& /*advertiser*/) {
  // Cleared for both outcomes, so a video that was not completed can be asked for again.
  videoShowing_ = false;
  if (completed) OnFinishVideo();
}

void WatchVideoGetCoin::OnFinishVideo() {
  // The roll registers itself before its first frame, which it only gets once its panel has been shown.
  PanelWatchVideo* roll = PanelWatchVideo::Instance.get();
  if (!roll && goPanel) roll = goPanel->getComponentInChildren<PanelWatchVideo>(true);
  if (roll) roll->StartAnim();
}

void WatchVideoGetCoin::randomCoin(std::int32_t coin) {
  ++countVideo;
  showCount();
  // The win is added between GetCoin and UpCoin, and the label is written last so that it shows
  // the new total.
  CoinManager::GetCoin();
  CoinManager::coin += coin;
  CoinManager::UpCoin();
  setCoinText();
  // With videoTime at 3, the third payout makes the count 3 and closes the offer. The comparison
  // is >= so that a stored count already above a lowered videoTime closes it too.
  if (countVideo >= videoTime) {
    if (blockClick) blockClick->setActive(true);
    watchVideo = false;
    showOfferState();
    sb::store().setInt("WATCHVIDEO", 0);
    sb::store().flush();
  }
  // Saved on each payout, the closing one included, so a restart resumes with the videos already
  // used; choxemvideo sets it back to 0.
  sb::store().setInt("COUNTVIDEO", countVideo);
  sb::store().flush();
  if (buy) buy->setTextCoin("+ " + std::to_string(coin));
}

void WatchVideoGetCoin::setCoinText() {
  if (txtCoin) txtCoin->setText(std::to_string(CoinManager::coin));
}

SB_COMPONENT(WatchVideoGetCoin);
SB_UI_ACTION(WatchVideoGetCoin, OnCLickQua);
SB_UI_ACTION(WatchVideoGetCoin, clickBack);
SB_UI_ACTION(WatchVideoGetCoin, click_ButtonGet);
