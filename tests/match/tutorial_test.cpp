// The tutorial overlay "canvasTutorial": its pages, the joystick side and the keys "JOY_LEFT" and
// "NEVERSHOWAGAIN", pressed through the same path as a finger.
#include <gtest/gtest.h>

#include "match/GUIManager.h"
#include "match/TutorialManager.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_rect.h"
#include "screens_world.h"
#include "support/screen_guard.h"

namespace {

// Drives the tutorial overlay by finger taps over a small match screen. open() builds the HUD with
// both joystick canvases, the GUI manager and a hidden mission panel, then instantiates the
// overlay and runs a frame; a test that wants a stored JOY_LEFT writes it before that. tap()
// presses and releases at a widget's position, and the results are read from the pages shown, the
// active canvas and the store. Once the overlay has closed, overlay and tut no longer point to
// live objects, so only overlayAlive may be asked.
struct Tutorial : ::testing::Test, sbtest::ScreensWorld {
  sbtest::ScreenGuard screenSize{1920, 1080};
  GUIManager* gm = nullptr;
  sb::SceneObject* missionPanel = nullptr;
  sb::SceneObject* overlay = nullptr;
  sb::Ref<sb::SceneObject> overlayAlive;  // reads empty once the overlay is gone
  TutorialManager* tut = nullptr;

  // A match screen with both joystick canvases and the mission panel, then the overlay as the controller makes it.
  void open() {
    GUIScreenSpace& h = hud();
    // Both canvases start active, so leftCanvas() turns true only when the overlay has switched
    // the right one off.
    h.canvasJoyLeft = &make("CanvasJoyLeft");
    h.canvasJoyRight = &make("CanvasJoyRight");
    gm = &make("Managers", nullptr, false).addComponent<GUIManager>();
    GUIManager::Instance = gm;
    missionPanel = &make("MissionPanel", nullptr, false);
    gm->MissionPanel = missionPanel;
    overlay = &rt().instantiate("canvasTutorial");
    overlayAlive = overlay;
    tut = overlay->getComponent<TutorialManager>();
    frames(1);
  }

  sb::SceneObject& part(const std::string& path) const {
    sb::SceneObject* o = overlay->findChild(path);
    if (!o) throw std::runtime_error("no " + path + " in the tutorial");
    return *o;
  }
  // A finger's tap at the centre of a widget of the overlay.
  void tap(const std::string& path) {
    auto* input = rt().service<sb::InputService>();
    const sb::Vec2 at = part(path).getComponent<sb::UiRect>()->screenPosition();
    // Press and release each get a frame of their own, so that the button sees the finger go down
    // and then up at the same spot.
    input->pressFinger(1, at);
    frames(1);
    input->releaseFinger(1, at);
    frames(1);
  }
  // Looks at the parents too: a widget on a hidden page counts as not shown even when its own flag
  // is on.
  bool shown(const std::string& path) const { return part(path).activeInHierarchy(); }
  bool leftCanvas() const { return hud_->canvasJoyLeft->activeSelf() && !hud_->canvasJoyRight->activeSelf(); }
};

TEST_F(Tutorial, OpensOnTheJoystickPageWithTheStoredRightSide) {
  // 1 stands for the right-hand side despite the key's name. The cover lies on the button of the
  // side not in use, here the left.
  sb::store().setInt("JOY_LEFT", 1);
  open();
  ASSERT_NE(tut, nullptr);
  EXPECT_TRUE(tut->inTipJoy);
  EXPECT_TRUE(shown("Panel/JoystickTip"));
  EXPECT_FALSE(shown("Panel/ControlTip"));
  EXPECT_TRUE(shown("Panel/btnNext"));
  EXPECT_TRUE(shown("Panel/JoystickTip/btnJoyLeft/panelBlockLeft"));
  EXPECT_FALSE(shown("Panel/JoystickTip/btnJoyRight/panelBlockRight"));
  EXPECT_FALSE(tut->isJoyLeft);
  EXPECT_TRUE(gm->joystickIsLeft);  // the controller's flag names the right-hand canvas
  EXPECT_FALSE(leftCanvas());
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
}

TEST_F(Tutorial, AFreshStoreChoosesTheLeftSideAndWritesItBack) {
  // With no key stored the left side is chosen, and opening the overlay already writes its 0 to
  // the store.
  open();
  EXPECT_TRUE(tut->isJoyLeft);
  EXPECT_TRUE(leftCanvas());
  EXPECT_TRUE(sb::store().hasKey("JOY_LEFT"));
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 0);
}

TEST_F(Tutorial, ChoosingASideStoresItAndMovesTheJoystickAtOnce) {
  sb::store().setInt("JOY_LEFT", 1);
  open();
  tap("Panel/JoystickTip/btnJoyLeft");
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 0);
  EXPECT_TRUE(leftCanvas());
  EXPECT_FALSE(shown("Panel/JoystickTip/btnJoyLeft/panelBlockLeft"));
  EXPECT_TRUE(shown("Panel/JoystickTip/btnJoyRight/panelBlockRight"));
  tap("Panel/JoystickTip/btnJoyRight");  // pressed through its cover
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
  EXPECT_FALSE(leftCanvas());
}

TEST_F(Tutorial, NextTurnsThePageAndTheIndicatorsFollow) {
  open();
  // Copied before the first tap; spr[0] colours the indicator of the open page and spr[1] the
  // other one.
  const sb::Color current = tut->spr[0], other = tut->spr[1];
  EXPECT_EQ(tut->statusA->color, current);
  tap("Panel/btnNext");
  EXPECT_FALSE(tut->inTipJoy);
  EXPECT_FALSE(shown("Panel/JoystickTip"));
  EXPECT_TRUE(shown("Panel/ControlTip"));
  EXPECT_FALSE(shown("Panel/btnNext"));
  EXPECT_EQ(tut->statusA->color, other);
  EXPECT_EQ(tut->statusB->color, current);
  // Each call turns to the other page, so two in a row end where they began.
  tut->dragging();
  EXPECT_TRUE(tut->inTipJoy);
  tut->dragging();
  EXPECT_FALSE(tut->inTipJoy);
}

TEST_F(Tutorial, DoneClosesItForThisLevelOnly) {
  open();
  // The Done button sits on the second page, so the page has to be turned before it can be tapped.
  tap("Panel/btnNext");
  tap("Panel/ControlTip/btnDone");
  EXPECT_FALSE(overlayAlive);
  EXPECT_TRUE(missionPanel->activeSelf());
  EXPECT_FALSE(sb::store().hasKey("NEVERSHOWAGAIN"));
}

TEST_F(Tutorial, NeverShowAgainClosesItForGood) {
  open();
  tap("Panel/btnNeverShow");
  EXPECT_FALSE(overlayAlive);
  EXPECT_TRUE(missionPanel->activeSelf());
  EXPECT_EQ(sb::store().getInt("NEVERSHOWAGAIN"), 1);
}

TEST_F(Tutorial, EveryButtonIsABigEnoughTouchTarget) {
  open();
  for (auto* button : overlay->getComponentsInChildren<sb::UiButton>(true)) {
    const sb::Vec2 size = button->object().getComponent<sb::UiRect>()->size;
    EXPECT_GE(size.x, 120) << button->object().name();
    EXPECT_GE(size.y, 120) << button->object().name();
  }
}

}  // namespace
