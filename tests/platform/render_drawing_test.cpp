/*
 * Draws small scenes through drawWorld into a recording painter and checks what was drawn, where
 * and in which order. The fixture supplies the world, the screen size and the camera; a test adds
 * its objects and calls draw() for the result of one pass. World y points up and pixel y down, so
 * expected heights are subtracted from 360. Frames are run only where an effect has to advance.
 */
#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/clip_player.h"
#include "platform/render/particles.h"
#include "platform/render/scene_drawing.h"
#include "platform/render/sprite.h"
#include "platform/render/text_sprite.h"
#include "platform/runtime/runtime.h"
#include "recording_painter.h"
#include "support/screen_guard.h"
#include "support/test_world.h"

namespace {

using sb::Sprite;
using sb::Vec2;

// Camera at the origin, orthographic size 5 on 1280 x 720: 72 pixels a world unit, origin at (640, 360).
struct DrawingTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("render")};
  sbtest::ScreenGuard screen{1280, 720};
  sbtest::RecordingPainter painter;
  // Borrowed from the world, which owns the camera's object.
  sb::Camera* cam = nullptr;

  // The camera draws nothing itself, so the call counts below cover just the objects a test adds.
  DrawingTest() {
    auto& o = world.rt().createObject("Cam");
    o.setPosition({0, 0, -10});
    cam = &o.addComponent<sb::Camera>();
  }
  // The object is active from the start, so the sprite is ready for the next draw(). Its size
  // stays at the default of one unit unless the test sets it.
  Sprite& sprite(const std::string& name, sb::Color color, int order = 0, sb::SceneObject* parent = nullptr) {
    auto& o = world.rt().createObject(name, parent);
    auto& s = o.addComponent<Sprite>();
    s.color = color;
    s.sortingOrder = order;
    return s;
  }
  // Clearing first limits the result to one pass. The list is returned as a copy, so a later
  // draw() does not change it.
  std::vector<sbtest::DrawCall> draw() {
    painter.calls.clear();
    sb::drawWorld(painter, *cam, world.rt());
    return painter.calls;
  }
};

const sb::Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};

// The orders -1, 0, 0, 2 give D, B, C, A: B and C tie, and B was created first.
TEST_F(DrawingTest, SpritesDrawBySortingOrderThenCreationOrder) {
  sprite("A", kRed, 2);
  sprite("B", kGreen, 0);
  sprite("C", kBlue, 0);
  sprite("D", {1, 1, 0, 1}, -1);
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].color, (sb::Color{1, 1, 0, 1}));
  EXPECT_EQ(calls[1].color, kGreen);
  EXPECT_EQ(calls[2].color, kBlue);
  EXPECT_EQ(calls[3].color, kRed);
}

TEST_F(DrawingTest, HiddenDisabledAndInactiveSpritesAreNotDrawn) {
  sprite("Hidden", kRed).shown = false;
  sprite("Disabled", kRed).setEnabled(false);
  auto& parent = world.rt().createObject("Parent");
  // This sprite is itself enabled and shown; its inactive parent is the sole reason for leaving it
  // out.
  sprite("UnderInactive", kRed, 0, &parent);
  parent.setActive(false);
  sprite("Shown", kGreen);
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].color, kGreen);
}

TEST_F(DrawingTest, SpriteFollowsItsObjectsWorldPlacement) {
  auto& parent = world.rt().createObject("Parent");
  parent.setPosition({1, 2, 0});
  parent.setRotation(30);
  parent.setLocalScale({2, 2, 1});
  Sprite& s = sprite("Box", kRed, 0, &parent);
  s.size = {1, 0.5f};
  s.offset = {0.5f, 0};  // half a unit along the parent's turned x axis, doubled by its scale
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  // The offset of 0.5 doubles to 1 unit and turns by 30 degrees into (0.866, 0.5). Added to the
  // parent's (1, 2) that is (1.866, 2.5), or about pixel (774.4, 180).
  const float cs = std::cos(30 * sb::kDegToRad), sn = std::sin(30 * sb::kDegToRad);
  EXPECT_NEAR(calls[0].c.x, 640 + (1 + cs) * 72, 1e-2f);
  EXPECT_NEAR(calls[0].c.y, 360 - (2 + sn) * 72, 1e-2f);
  // The size of 1 by 0.5 units is doubled to 2 by 1, at 72 pixels a unit.
  EXPECT_NEAR(calls[0].size.x, 144, 1e-2f);
  EXPECT_NEAR(calls[0].size.y, 72, 1e-2f);
  EXPECT_NEAR(calls[0].rotDeg, 30, 1e-3f);
}

TEST_F(DrawingTest, MirroredImageKeepsItsTurnAndFlips) {
  auto& o = world.rt().createObject("Flipped");
  o.setRotation(30);
  o.setLocalScale({-1, 1, 1});
  auto& s = o.addComponent<Sprite>();
  s.shape = sb::SpriteShape::Image;
  s.image = "pictures/arrow.png";
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, "image");
  EXPECT_NEAR(calls[0].rotDeg, 30, 1e-3f);  // not a half turn the other way round
  // The mirror travels as a negative width. The object's mirrored x axis points to 210 degrees, so
  // taking the angle from that axis would turn the picture as well. worldSize() stays positive.
  EXPECT_NEAR(calls[0].size.x, -72, 1e-3f);
  EXPECT_NEAR(calls[0].size.y, 72, 1e-3f);
  EXPECT_NEAR(s.worldSize().x, 1, 1e-5f);
}

TEST_F(DrawingTest, SpritesThenWorldTextThenParticles) {
  auto& label = world.rt().createObject("Label");
  auto& text = label.addComponent<sb::TextSprite>();
  text.text = "HEAD KICK";
  // The sorting orders run against the expected result on purpose: sprite 50, text -5, particles
  // -10. They do not move a drawable past another kind.
  text.sortingOrder = -5;
  auto& burst = world.rt().createObject("Burst");
  // Switched off before the component is added, because particles are emitted on activation and
  // burstCount has to be set by then.
  burst.setActive(false);
  auto& ps = burst.addComponent<sb::Particles>();
  ps.burstCount = 2;
  ps.sortingOrder = -10;
  burst.setActive(true);
  sprite("Top", kRed, 50);
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].kind, "rect");
  EXPECT_EQ(calls[1].kind, "text");
  EXPECT_EQ(calls[1].text, "HEAD KICK");
  EXPECT_EQ(calls[2].kind, "circle");
  EXPECT_EQ(calls[3].kind, "circle");
}

TEST_F(DrawingTest, WorldSizedTextFollowsZoomAndScale) {
  auto& label = world.rt().createObject("Label");
  auto& text = label.addComponent<sb::TextSprite>();
  text.text = "+50";
  text.worldSize = 1;
  EXPECT_NEAR(text.screenPixelSize(sb::pixelsPerUnit(*cam)), 72, 1e-3f);
  // Twice the orthographic size halves the scale to 36 pixels a unit, and the label's own scale of
  // 2 brings it back to 72.
  cam->orthographicSize = 10;
  label.setLocalScale({2, 2, 1});
  EXPECT_NEAR(text.screenPixelSize(sb::pixelsPerUnit(*cam)), 72, 1e-3f);
  // A world size of 0 switches to pixelSize, which follows the object's scale but not the zoom: 20
  // * 2 = 40.
  text.worldSize = 0;
  text.pixelSize = 20;
  EXPECT_NEAR(text.screenPixelSize(sb::pixelsPerUnit(*cam)), 40, 1e-3f);
}

TEST_F(DrawingTest, AFadingClipDimsEverythingUnderIt) {
  auto& panel = world.rt().createObject("Panel");
  panel.setActive(false);
  auto& clip = panel.addComponent<sb::ClipPlayer>();
  clip.clip = sb::ClipKinds::parse("fade");
  clip.duration = 1;
  clip.realTime = true;
  auto& child = world.rt().createObject("Child", &panel);
  auto& s = child.addComponent<Sprite>();
  s.color = {1, 0, 0, 0.8f};
  auto& text = child.addComponent<sb::TextSprite>();
  text.text = "WIN!";
  panel.setActive(true);
  // 30 frames are half of the 1 s fade, a factor of 0.5. The sprite's 0.8 becomes 0.4 and the
  // text's full alpha becomes 0.5, though the clip sits on their parent.
  world.frames(30);
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0].color.a, 0.4f, 1e-3f);
  EXPECT_NEAR(calls[1].color.a, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(s.color.a, 0.8f);  // the sprite's own colour is the game's, untouched
}

TEST_F(DrawingTest, ParticlesDrawAtTheirPositionsWithTheirColour) {
  auto& burst = world.rt().createObject("Burst");
  burst.setActive(false);
  burst.setPosition({-1, 1, 0});
  auto& ps = burst.addComponent<sb::Particles>();
  // One particle without speed stays on its object, and equal start and end colours make its age
  // irrelevant. The position (-1, 1) lands on pixel (568, 288).
  ps.burstCount = 1;
  ps.speed = 0;
  ps.size = 0.5f;
  ps.startColor = kBlue;
  ps.endColor = kBlue;
  burst.setActive(true);
  const auto calls = draw();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_NEAR(calls[0].c.x, 640 - 72, 1e-3f);
  EXPECT_NEAR(calls[0].c.y, 360 - 72, 1e-3f);
  EXPECT_NEAR(calls[0].size.x, 18, 1e-3f);  // radius: half of 0.5 units
  EXPECT_EQ(calls[0].color, kBlue);
}

}  // namespace
