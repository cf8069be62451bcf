// The debug drawing outlines every shape where it is and every joint between its anchors.
#include <vector>

#include "physics_fixture.h"
#include "platform/render/physics_debug_draw.h"
#include "platform/render/painter.h"

namespace {

using sb::Vec2;

struct LinePainter : sb::Painter {
  std::vector<std::pair<Vec2, Vec2>> lines;
  std::vector<std::pair<Vec2, float>> circles;
  int width() const override { return 100; }
  int height() const override { return 100; }
  void fillRect(Vec2, Vec2, float, sb::Color) override {}
  void strokeRect(Vec2, Vec2, float, sb::Color, float) override {}
  void fillCircle(Vec2, float, sb::Color) override {}
  void strokeCircle(Vec2 c, float r, sb::Color, float) override { circles.emplace_back(c, r); }
  void line(Vec2 a, Vec2 b, sb::Color, float) override { lines.emplace_back(a, b); }
  void image(const std::string&, Vec2, Vec2, float, sb::Color) override {}
  void text(const std::string&, Vec2, float, sb::Color, sb::TextAlign, bool) override {}
  Vec2 measureText(const std::string&, float, bool) override { return {}; }
  bool hasLine(Vec2 a, Vec2 b) const {
    for (auto& [p, q] : lines)
      if ((distance(p, a) < 1e-3f && distance(q, b) < 1e-3f) || (distance(p, b) < 1e-3f && distance(q, a) < 1e-3f))
        return true;
    return false;
  }
};

TEST(PhysicsDebugDraw, OutlinesShapesAndJointsThroughTheGivenMapping) {
  sbtest::TestWorld w{sbtest::fixtureAssets("physics"), 0.02};
  auto& crate = w.rt().createObject("Crate");
  crate.setPosition({1, 2});
  crate.addComponent<sb::Body>().bodyType = sb::BodyType::Static;
  crate.addComponent<sb::BoxCollider>().size = {2, 1};
  auto& ball = w.rt().createObject("Ball");
  ball.setPosition({5, 2});
  ball.addComponent<sb::Body>().gravityScale = 0;
  ball.addComponent<sb::CircleCollider>().radius = 0.5f;
  ball.addComponent<sb::FixedJoint>().connectedBody = crate.getComponent<sb::Body>();
  w.frames(1);
  LinePainter p;
  const auto toScreen = [](Vec2 v) { return Vec2{v.x * 10, -v.y * 10}; };  // 10 px a unit, y down
  sb::drawPhysicsDebug(p, toScreen);
  // The box's four edges, in pixels.
  EXPECT_TRUE(p.hasLine(toScreen({0, 1.5f}), toScreen({2, 1.5f})));
  EXPECT_TRUE(p.hasLine(toScreen({2, 1.5f}), toScreen({2, 2.5f})));
  EXPECT_TRUE(p.hasLine(toScreen({2, 2.5f}), toScreen({0, 2.5f})));
  EXPECT_TRUE(p.hasLine(toScreen({0, 2.5f}), toScreen({0, 1.5f})));
  ASSERT_EQ(p.circles.size(), 2u);  // the ball, and the joint's anchor mark
  EXPECT_NEAR(distance(p.circles[0].first, toScreen({5, 2})), 0.0f, 1e-3f);
  EXPECT_NEAR(p.circles[0].second, 5.0f, 1e-3f);
  // The joint: from each body to its anchor (both at the ball's centre, the anchor's default).
  EXPECT_TRUE(p.hasLine(toScreen({1, 2}), toScreen({5, 2})));
}

}  // namespace
