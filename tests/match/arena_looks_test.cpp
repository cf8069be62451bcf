// The shipped arenas as a player meets them: each mode's theme dresses the pieces by what they are, and the
// boxer level really fights with the boxer tuning.
#include <gtest/gtest.h>

#include "fighter/FixLegContact.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "match/ArenaTheme.h"
#include "match/GUIManager.h"
#include "platform/render/camera.h"
#include "platform/render/sprite.h"
#include "support/test_world.h"

namespace {

using Piece = ArenaTheme::Piece;

// The rows cover names that don't say what the piece is. "Pillar" is a wall at 1.2 by 7, much
// taller than wide, while "Block" at 3 by 3 is a ledge, so equal sides don't make a wall.
// "FloorLeft" shows that a longer name beginning with Floor still counts as floor.
TEST(ArenaTheme, TellsWhatAPieceIsFromItsNameAndShape) {
  const struct {
    const char* name;
    sb::Vec2 size;
    Piece piece;
  } cases[] = {
      {"Floor", {44, 2}, Piece::Floor},     {"Ceiling", {44, 2}, Piece::Ceiling}, {"WallLeft", {2, 28}, Piece::Wall},
      {"Pillar", {1.2f, 7}, Piece::Wall},   {"Ledge", {6, 0.8f}, Piece::Ledge},   {"Block", {3, 3}, Piece::Ledge},
      {"FloorLeft", {10, 2}, Piece::Floor}, {"Platform", {12, 1}, Piece::Ledge},
  };
  for (const auto& c : cases) EXPECT_EQ(ArenaTheme::pieceOf(c.name, c.size), c.piece) << c.name;
}

// Finds a piece by its path below the scene's "Arena" object, where a slash steps down to a child,
// as in "Floor/Edge". The expectation prints the path before the result is used, so a renamed
// piece can be told from the log.
sb::Sprite& spriteOf(sb::Runtime& rt, const std::string& path) {
  sb::SceneObject* o = rt.findByName("Arena")->findChild(path);
  EXPECT_NE(o, nullptr) << path;
  return *o->getComponent<sb::Sprite>();
}

TEST(ArenaTheme, DressesTheLevelsPiecesAndHangsTheBackdropOnTheCamera) {
  sbtest::TestWorld w;
  w.rt().loadSceneNow("Classic_2");
  w.frames(2);
  const ArenaTheme& theme = *w.rt().findObjectOfType<ArenaTheme>();
  // Colours are compared with the theme's own fields rather than with fixed values, so a palette
  // can be changed without touching this test.
  EXPECT_EQ(spriteOf(w.rt(), "Floor").color, theme.ground);
  EXPECT_EQ(spriteOf(w.rt(), "Floor/Edge").color, theme.groundTop);
  EXPECT_EQ(spriteOf(w.rt(), "WallLeft").color, theme.wall);
  // The floor reaches down out of sight, and walls stand over the floor's trim.
  EXPECT_GE(spriteOf(w.rt(), "Floor/Deep").worldSize().y, theme.groundDepth);
  EXPECT_GT(spriteOf(w.rt(), "WallLeft").sortingOrder, spriteOf(w.rt(), "Floor/Edge").sortingOrder);

  sb::Camera* cam = sb::Camera::main();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->background, theme.background);
  // The search starts at the camera's object, so the test holds only if the backdrop is parented
  // to it. A backdrop placed elsewhere in the scene would not be found.
  sb::SceneObject* backdrop = cam->object().findChild("Backdrop");
  ASSERT_NE(backdrop, nullptr) << "the backdrop follows the camera";
  // It spans the view whatever the zoom (headless screen 1280 x 720).
  const sb::Vec2 size = backdrop->getComponent<sb::Sprite>()->worldSize();
  // An orthographic camera shows twice its size in height, and that times the screen's aspect in
  // width. A size of 5 would give a view 10 high and 10 * 1280 / 720 = 17.78 wide.
  EXPECT_NEAR(size.y, 2 * cam->orthographicSize, 0.05f);
  EXPECT_NEAR(size.x, 2 * cam->orthographicSize * 1280.0f / 720.0f, 0.05f);
}

TEST(ArenaTheme, MarksSpikesAndSawsAsDanger) {
  sbtest::TestWorld w;
  w.rt().loadSceneNow("WeaponArena");
  w.frames(1);
  const ArenaTheme& theme = *w.rt().instantiate("themes/Traps").getComponent<ArenaTheme>();
  // Without these counts the test would pass on a scene that has no hazards, because the loop
  // would check nothing.
  int spikes = 0, saws = 0;
  for (sb::SceneObject* hazard : w.rt().findAllWithTag("SPIKES")) {
    // Spikes and saws share the SPIKES tag, so the component's type name tells them apart. If that
    // class is renamed, this string must follow, or saws would be checked as spikes and searched
    // for a "Spike0" child.
    if (hazard->componentByTypeName("SawBladeScript")) {
      ++saws;
      ASSERT_NE(hazard->findChild("Ring"), nullptr);
      EXPECT_EQ(hazard->findChild("Ring")->getComponent<sb::Sprite>()->color, theme.hazard);
    } else {
      ++spikes;
      EXPECT_EQ(hazard->findChild("Spike0")->getComponent<sb::Sprite>()->color, theme.hazard);
      const sb::Sprite& plate = *hazard->findChild("Base")->getComponent<sb::Sprite>();
      EXPECT_EQ(plate.color, theme.hazardBase);
      // Its top reaches the teeth's centres: only their points stand above it.
      const float top = hazard->findChild("Base")->localPosition().y + plate.offset.y + plate.size.y * 0.5f;
      // The plate's top is its local height plus the sprite's offset plus half the sprite's
      // height. A plate at 0 with offset 0.1 and height 0.4 ends at 0.3, so Spike0 must sit at
      // 0.3. Both positions are local to the hazard, so where it stands and how it is turned do
      // not matter.
      EXPECT_NEAR(top, hazard->findChild("Spike0")->localPosition().y, 1e-4f);
    }
  }
  EXPECT_GT(spikes, 0);
  EXPECT_GT(saws, 0);
}

// Plain copies of what one level gives its player. They hold no pointers into the scene, so they
// outlive the world that tuningOf() destroys when it returns, and two levels can be compared
// without being loaded together.
struct Tuning {
  bool boxer;
  float power, partPower, ratioPowerAttack, ratioAddForceDame;
  bool legCorrector, gloves;
};

Tuning tuningOf(const std::string& scene) {
  sbtest::TestWorld w;
  w.rt().loadSceneNow(scene);
  w.frames(2);
  sb::SceneObject* player = w.rt().findByName("Player");
  sb::SceneObject* leg = player->findChild("3Quad_Leg_Left");
  const auto* part = leg->getComponent<SwapColorOnHit>();
  sb::SceneObject* fist = player->findChild("2Quad_Hand_Left (1)/Fist");
  // The values fill Tuning by position. Four floats stand in a row, so swapping two here or in the
  // struct would still compile. A scene without a GUIManager counts as not boxer, and a hand
  // without a "Fist" child as having no gloves.
  return {GUIManager::Instance && GUIManager::Instance->modeBoxer,
          player->getComponent<MovementScript>()->power,
          part->power,
          part->ratioPowerAttack,
          part->ratioAddForceDame,
          leg->getComponent<FixLegContact>() != nullptr,
          fist && fist->findChild("Glove") != nullptr};
}

TEST(BoxerLevel, FightsWithTheBoxerTuningAndGlovesWhereTheClassicLevelDoesNot) {
  const Tuning classic = tuningOf("2 Player");
  const Tuning boxer = tuningOf("2PlayerBoxer");
  EXPECT_FALSE(classic.boxer);
  EXPECT_TRUE(boxer.boxer);
  // The bonus and the halving are checked relative to the classic level, so the base power may
  // change freely. With a base of 400 the boxer has 600 and each part 200; a part that copied the
  // power after the bonus would have 300.
  EXPECT_FLOAT_EQ(boxer.power, classic.power + 200);
  EXPECT_FLOAT_EQ(boxer.partPower, classic.partPower * 0.5f) << "parts copy the power before the bonus, halved";
  EXPECT_FLOAT_EQ(classic.ratioPowerAttack, 0.26f);
  EXPECT_FLOAT_EQ(boxer.ratioPowerAttack, 0.3f);
  EXPECT_FLOAT_EQ(classic.ratioAddForceDame, 7.0f);
  EXPECT_FLOAT_EQ(boxer.ratioAddForceDame, 6.0f);
  EXPECT_TRUE(classic.legCorrector);
  // The corrector must be missing from the boxer's leg altogether: getComponent has to return
  // null, so a component that is merely disabled would fail here.
  EXPECT_FALSE(boxer.legCorrector);
  EXPECT_FALSE(classic.gloves);
  EXPECT_TRUE(boxer.gloves);
}

}  // namespace
