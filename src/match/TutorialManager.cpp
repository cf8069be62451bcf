/*
 * Runs the tutorial overlay: two pages that swap, a choice of joystick side, and a single close
 * that leads on to the mission panel. The side is read from the store on the first frame, and each
 * choice goes through setJoyLeft or setJoyRight, which saves it, tells the match controller and
 * moves the cover. Both ways of closing end in close, guarded by closed_.
 */
#include "match/TutorialManager.h"

#include "match/GUIManager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/show_object.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

namespace {
// The stored number runs against the name: 0 is the left side, 1 the right.
constexpr const char* kJoyLeft = "JOY_LEFT";
constexpr const char* kNeverShowAgain = "NEVERSHOWAGAIN";
}  // namespace

void TutorialManager::describe(sb::FieldTable<TutorialManager>& t) {
  t.field("joystickTip", &TutorialManager::joystickTip)
      .field("ControlTip", &TutorialManager::ControlTip)
      .field("btnNext", &TutorialManager::btnNext)
      .field("panelBlockLeft", &TutorialManager::panelBlockLeft)
      .field("panelBlockRight", &TutorialManager::panelBlockRight)
      .field("statusA", &TutorialManager::statusA)
      .field("statusB", &TutorialManager::statusB)
      .field("spr", &TutorialManager::spr);
}

void TutorialManager::onFirstFrame() {
  isJoyLeft = sb::store().getInt(kJoyLeft) == 0;
  TipJoystick();
  // Applying the stored side through the setters writes the same value back, but also passes it to
  // the controller and sets the covers, even if the player never touches the choice.
  if (isJoyLeft)
    setJoyLeft();
  else
    setJoyRight();
}

void TutorialManager::showPage(bool pageOne) {
  inTipJoy = pageOne;
  sb::show(joystickTip, pageOne);
  sb::show(ControlTip, !pageOne);
  // White stands in when the list has fewer than two colours. On page one statusA takes entry 0
  // and statusB entry 1; on page two they swap.
  const auto look = [this](std::size_t i) { return i < spr.size() ? spr[i] : sb::Color{1, 1, 1, 1}; };
  if (statusA) statusA->setColor(look(pageOne ? 0 : 1));
  if (statusB) statusB->setColor(look(pageOne ? 1 : 0));
  sb::show(btnNext, pageOne);
}

void TutorialManager::TipJoystick() { showPage(true); }
void TutorialManager::TipControl() { showPage(false); }

// Direction does not matter: with two pages, a drag simply goes to the other one.
void TutorialManager::dragging() {
  if (inTipJoy)
    TipControl();
  else
    TipJoystick();
}

void TutorialManager::setJoyLeft() {
  isJoyLeft = true;
  saveDateJoyLeft(true);
  sb::show(panelBlockLeft, false);
  sb::show(panelBlockRight, true);
}

void TutorialManager::setJoyRight() {
  isJoyLeft = false;
  saveDateJoyLeft(false);
  sb::show(panelBlockLeft, true);
  sb::show(panelBlockRight, false);
}

void TutorialManager::saveDateJoyLeft(bool state) {
  sb::Store& st = sb::store();
  st.setInt(kJoyLeft, state ? 0 : 1);
  st.flush();
  SendInfoToGUI();
}

void TutorialManager::SendInfoToGUI() {
  GUIManager* gm = GUIManager::Instance.get();
  if (!gm) return;
  gm->joystickIsLeft = !isJoyLeft;  // the controller's flag means the right-hand canvas
  gm->setInfoJoy();
}

void TutorialManager::close() {
  // A second tap must not destroy the overlay again or bring the mission panel back after it was
  // dismissed.
  if (closed_) return;
  closed_ = true;
  object().runtime().destroy(object());
  if (GUIManager* gm = GUIManager::Instance.get()) sb::show(gm->MissionPanel, true);
}

void TutorialManager::clickDone() { close(); }

void TutorialManager::NeverShowAgain() {
  // Once the overlay is closed, a late tap no longer stores the choice.
  if (closed_) return;
  sb::Store& st = sb::store();
  st.setInt(kNeverShowAgain, 1);
  st.flush();
  close();
}

SB_COMPONENT(TutorialManager);
SB_UI_ACTION(TutorialManager, TipJoystick);
SB_UI_ACTION(TutorialManager, TipControl);
SB_UI_ACTION(TutorialManager, dragging);
SB_UI_ACTION(TutorialManager, setJoyLeft);
SB_UI_ACTION(TutorialManager, setJoyRight);
SB_UI_ACTION(TutorialManager, clickDone);
SB_UI_ACTION(TutorialManager, NeverShowAgain);
