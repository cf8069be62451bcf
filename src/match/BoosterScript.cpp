/*
 * Connects one button to the manager: a click passes this button's index to ActiveBooster, and the
 * remaining stock comes back through setInfo, which updates the label and whether the button can
 * be pressed.
 */
#include "match/BoosterScript.h"

#include <string>

#include "match/BoosterManager.h"
#include "platform/ui/ui_actions.h"

void BoosterScript::describe(sb::FieldTable<BoosterScript>& t) {
  t.field("boosterMan", &BoosterScript::boosterMan)
      .field("btn", &BoosterScript::btn)
      .field("txtInfo", &BoosterScript::txtInfo)
      .field("index", &BoosterScript::index);
}

void BoosterScript::onCreate() {
  if (!btn) return;
  // A scene that also binds the click to this script must not spend the booster twice.
  for (const sb::UiAction& a : btn->onClick.actions)
    if (a.call == "BoosterScript.OnClickBtn" && a.target.get() == &object()) return;
  // The handler holds a checked reference instead of a bare this, so a click after the script is
  // gone does nothing.
  const sb::Ref<BoosterScript> self(this);
  btn->onClick.add([self] {
    if (self) self->OnClickBtn();
  });
}

void BoosterScript::setInfo(std::int32_t value) {
  if (txtInfo) txtInfo->setText(std::to_string(value));
  Value = value;
  state = value > 0;
  if (btn) btn->interactable = state;
}

void BoosterScript::OnClickBtn() {
  if (BoosterManager* man = boosterMan.get()) man->ActiveBooster(index);
}

SB_COMPONENT(BoosterScript);
SB_UI_ACTION(BoosterScript, OnClickBtn);
