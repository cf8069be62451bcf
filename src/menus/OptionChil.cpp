/*
 * Connects one stored on/off setting to its buttons and its two state objects. The first frame
 * shows the stored value and registers the click handler; a click then flips _status, redraws
 * through changeStatus and saves through UpToPref.
 */
#include "menus/OptionChil.h"

#include "menus/MusicAndSoundMan.h"
#include "platform/device/display_mode.h"
#include "platform/device/vibration.h"
#include "platform/store/store.h"

void OptionChil::describe(sb::FieldTable<OptionChil>& t) {
  t.field("key", &OptionChil::key)
      .field("bttn", &OptionChil::bttn)
      .field("go_On", &OptionChil::go_On)
      .field("go_Off", &OptionChil::go_Off);
}

void OptionChil::onFirstFrame() {
  // Just a stored 1 counts as on. This shows the state without writing it back.
  changeStatus(sb::store().getInt(key) == 1);
  const sb::Ref<OptionChil> self(this);
  for (const auto& b : bttn)
    if (b)
      b->onClick.add([self] {
        if (self) self->OnClickButton();
      });
}

void OptionChil::OnClickButton() {
  changeStatus(!_status);
  UpToPref();
}

void OptionChil::changeStatus(bool status) {
  _status = status;
  if (go_On) go_On->setActive(status);
  if (go_Off) go_Off->setActive(!status);
}

void OptionChil::UpToPref() {
  // Stored before changeInfo runs, because that applies the stored settings, not _status.
  sb::store().setInt(key, _status ? 1 : 0);
  sb::store().flush();
  if (MusicAndSoundMan* audio = MusicAndSoundMan::Instance) audio->changeInfo();
  if (key == kFullScreenKey) sb::device::requestFullScreen(_status);
  if (key == "VIBRATION" && _status) sb::device::vibrate();  // the player feels what was switched on
}

SB_UI_ACTION(OptionChil, OnClickButton);
SB_COMPONENT(OptionChil);
