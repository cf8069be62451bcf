// The HUD's countdown and timer, the countdown label, the fade and its click blocker.
#include <gtest/gtest.h>

#include "camera/SlowMotionScript.h"
#include "fighter/BadLogic.h"
#include "match/FadeScript.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "match/match_world.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

namespace match_test {
namespace {

class Hud : public MatchWorld {
 protected:
  void SetUp() override {
    RAMMode::maxlevel = 10;
    RAMMode::replayLevel = true;
    RAMMode::replay = false;
  }
  const sb::UiLabel& countdownText() { return *find("Countdown").findChild("Text")->getComponent<sb::UiLabel>(); }
  // The countdown can be hidden through its object or through the text below it, so it counts as
  // shown when both are active.
  bool countdownShown() { return find("Countdown").activeSelf() && find("Countdown").findChild("Text")->activeSelf(); }
  std::string timerText() { return find("txtTime").getComponent<sb::UiLabel>()->text; }
};

// What the countdown label shows after each frame from the start of the countdown, at any time scale.
TEST_F(Hud, TheCountdownShowsThreeTwoOneGoOneRealSecondApartAndPlayBeginsAtExactlyFourSeconds) {
  for (const float timeScale : {1.0f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    // Needed on each pass, because the previous start used the flag up and this one would wait at
    // the mission panel.
    RAMMode::replayLevel = true;
    play("Classic_1", {.timeScale = timeScale});
    frames(1);
    EXPECT_FALSE(GUIScreenSpace::Instance->GUIPlay->activeSelf());
    EXPECT_FALSE(GUIScreenSpace::Instance->btnPause->activeSelf());
    // The replay path asks for the countdown 0.5 s in.
    for (int i = 0; i < 100 && !countdownShown(); ++i) frames(1);
    ASSERT_TRUE(countdownShown());
    const double startedAt = realNow();
    EXPECT_TRUE(GUIScreenSpace::Instance->GUIPlay->activeSelf()) << "the HUD group comes with the countdown";
    // The text already showing is entered at time 0, so the list holds the moment each text
    // appeared, and the four entries are expected at 0, 1, 2 and 3 s.
    std::vector<std::pair<double, std::string>> changes{{0.0, countdownText().text}};
    // The limit of 500 frames is 5 s, a second more than the countdown needs, so a countdown that
    // never ends fails the checks below and does not hang the test.
    for (int i = 0; i < 500 && BadLogic::pause; ++i) {
      frames(1);
      if (countdownShown() && countdownText().text != changes.back().second)
        changes.emplace_back(realNow() - startedAt, countdownText().text);
      // Time stands still while the countdown runs, so the countdown itself has to count real
      // seconds. On the frame that ends the pause the scale must jump to the level's own value,
      // 0.5 on the second pass.
      EXPECT_EQ(rt().time().timeScale(), BadLogic::pause ? 0.0f : timeScale);
    }
    EXPECT_NEAR(realNow() - startedAt, 4.0, 1e-9);
    ASSERT_EQ(changes.size(), 4u);
    const char* texts[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(changes[i].second, texts[i]);
      EXPECT_NEAR(changes[i].first, i, 1e-9);
    }
    EXPECT_FALSE(countdownShown());
    EXPECT_TRUE(GUIScreenSpace::Instance->btnPause->activeSelf());
    EXPECT_FALSE(SlowMotionScript::Instance->camstart);
  }
}

TEST_F(Hud, TheTimerRunsOnScaledTimeOnlyWhilePlaying) {
  play("Classic_1");
  skipToPlay();
  EXPECT_EQ(GUIScreenSpace::Instance->timer, 0.0f) << "not during the countdown";
  seconds(12.9);
  // The seconds are cut off, not rounded: 12.9 shows as 12. The leading space is part of the text.
  EXPECT_EQ(timerText(), " 12");
  GUIManager::Instance->click_Pause();
  const float paused = GUIScreenSpace::Instance->timer;
  seconds(3);
  EXPECT_EQ(GUIScreenSpace::Instance->timer, paused);
  GUIManager::Instance->click_UnPause();
  SlowMotionScript::Instance->timeScale = 0.5f;
  seconds(2);
  // Two real seconds at half speed add one second to the timer. The tolerance of 0.02 is two
  // frames wide.
  EXPECT_NEAR(GUIScreenSpace::Instance->timer, paused + 1.0f, 0.02f) << "half speed at time scale 0.5";
  killPlayer();
  const float lost = GUIScreenSpace::Instance->timer;
  seconds(2);
  EXPECT_EQ(GUIScreenSpace::Instance->timer, lost) << "not during the defeat banner";
}

TEST_F(Hud, TheJoystickSideNeedsBothCanvasesAndButtons) {
  // This option leaves out both canvases and both joystick buttons, so the calls below run with
  // none of those references set.
  play("Classic_1", {.joystickButtons = false});
  frames(1);
  GUIScreenSpace::Instance->changeToLeft(true);  // no canvases: nothing happens
  GUIManager::Instance->changeJoyToRight();
  GUIManager::Instance->changeJoyToLeft();
  // The choice is stored even when there is nothing to switch on screen. The last call decides the
  // value, so a 1 also shows that it ran to its end.
  EXPECT_EQ(sb::store().getInt("JOY_LEFT"), 1);
}

class Fade : public MatchWorld {
 protected:
  // The image gets a colour of its own that differs from the fade's colorNormal, so a test can
  // tell which of the two is being drawn.
  void SetUp() override {
    writeScene("Faded", nlohmann::json::parse(R"({"objects": [
      {"name": "Fade", "components": [
         {"type": "FadeScript", "blockClick": "Fade/Block", "img": "Fade", "colorNormal": "#10203080"},
         {"type": "UiImage", "color": [0.1, 0.2, 0.3, 1]}],
       "children": [{"name": "Block"}]}]})"));
    rt().loadScene("Faded");
    fade = rt().findByName("Fade")->getComponent<FadeScript>();
    image = fade->img.get();
    block = rt().findByName("Fade")->findChild("Block");
  }
  int alpha() const { return static_cast<int>(image->color.to32().a); }
  FadeScript* fade = nullptr;
  sb::UiImage* image = nullptr;
  sb::SceneObject* block = nullptr;
};

TEST_F(Fade, AFadeInStartsOpaqueLowersItsAlphaEveryFrameAndLiftsTheBlockerAtItsEnd) {
  EXPECT_TRUE(block->activeSelf()) << "up from creation";
  EXPECT_EQ(fade->colorTemp, fade->colorNormal);
  rt().time().setTimeScale(0);  // the fades run on real time
  fade->loadIn(0.5f);
  EXPECT_EQ(alpha(), 255);
  std::vector<int> alphas;
  // Runs 49 frames, up to 0.49 s, so the fade must still be going throughout. If it ended early,
  // the check against 50 inside would fail, since the counter never gets that far.
  for (int frame = 1; frame < 50; ++frame) {
    frames(1);
    alphas.push_back(alpha());
    EXPECT_EQ(block->activeSelf(), fade->isLoadIn) << frame;
    if (!fade->isLoadIn) {
      EXPECT_EQ(frame, 50) << "the blocker goes on the first frame at or after 0.5 s";
      break;
    }
  }
  // The 50th frame reaches 0.5 s, which is where the fade ends and the blocker goes.
  frames(1);
  EXPECT_FALSE(fade->isLoadIn);
  EXPECT_FALSE(block->activeSelf());
  EXPECT_EQ(alphas.front(), 249);  // 0.49 / 0.5 of 255, truncated
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_LT(alphas[i], alphas[i - 1]);
  // The alpha keeps the value of frame 49, 0.01 / 0.5 of 255 or about 5, because the ending frame
  // just clears the flag and the blocker. It does not reach 0.
  EXPECT_EQ(alpha(), alphas.back()) << "the last frame writes no alpha";
  // The red part of colorNormal is 0x10, which is 16, while the scene's 0.1 would give about 25.
  EXPECT_EQ(image->color.to32().r, 0x10) << "the fade colour, not the scene's";
}

TEST_F(Fade, AFadeOutRisesAndLeavesTheBlockerUp) {
  // Lowers the blocker first, so that finding it up afterwards is the work of loadOut and not left
  // over from the scene's creation.
  fade->offblock();
  fade->loadOut(0.25f);
  EXPECT_TRUE(block->activeSelf());
  EXPECT_EQ(alpha(), 0);
  frames(10);
  EXPECT_EQ(alpha(), 102);  // 0.1 / 0.25 of 255
  frames(20);
  EXPECT_FALSE(fade->isLoadOut);
  EXPECT_TRUE(block->activeSelf());
  // Thirty frames have passed, beyond the 25 the fade lasts. The last alpha was written on frame
  // 24: 0.24 / 0.25 of 255 is 244.8, cut to 244. The ending frame writes none, so it never becomes
  // 255.
  EXPECT_EQ(alpha(), 244);
  fade->loadIn(0.5f);  // a new fade replaces the running one
  EXPECT_TRUE(fade->isLoadIn);
  EXPECT_FALSE(fade->isLoadOut);
}

}  // namespace
}  // namespace match_test
