#include "menus/SpeedgameScript.h"

#include <charconv>
#include <cmath>

#include "platform/store/store.h"

void SpeedgameScript::describe(sb::FieldTable<SpeedgameScript>& t) {
  t.field("slider", &SpeedgameScript::slider).field("txtInfo", &SpeedgameScript::txtInfo);
}

float SpeedgameScript::roundSpeed(float v) {
  // In double, so the float's own decimal value decides: 1.35f is a little above 1.35 and goes up.
  const double tenths = static_cast<double>(v) * 10.0;
  double whole = std::floor(tenths);
  const double rest = tenths - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return static_cast<float>(whole / 10.0);
}

std::string SpeedgameScript::infoText(float v) {
  char buf[32];
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return "gamespeed: " + std::string(buf, ec == std::errc() ? end : buf);
}

void SpeedgameScript::onFirstFrame() {
  if (!slider) return;
  slider->setValueQuiet(sb::store().getFloat("GAMESPEED"));
  if (txtInfo) txtInfo->setText(infoText(slider->value));
  const sb::Ref<SpeedgameScript> self(this);
  slider->onValueChanged.add([self](float) {
    if (self) self->onChangeValue();
  });
}

void SpeedgameScript::onChangeValue() {
  if (!slider) return;
  const float speed = roundSpeed(slider->value);
  slider->setValueQuiet(speed);  // the handle steps by tenths, as the label does
  if (txtInfo) txtInfo->setText(infoText(speed));
  // A drag sends many values that round alike; the disk sees each new speed once.
  if (sb::store().hasKey("GAMESPEED") && sb::store().getFloat("GAMESPEED") == speed) return;
  sb::store().setFloat("GAMESPEED", speed);
  sb::store().flush();
}

SB_COMPONENT(SpeedgameScript);
