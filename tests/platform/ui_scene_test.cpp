// Widgets built from scene data: fields, bound actions, loader errors, and what gets drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/input/axes.h"
#include "platform/ui/touch_stick.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_draw.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_scroll.h"
#include "platform/ui/ui_slider.h"
#include "platform/ui/ui_texture.h"
#include "support/ui_world.h"
#include "ui_recording_painter.h"

struct ClickCounter : sb::Behavior {
  int hits = 0;
  void hit() { ++hits; }
};
SB_COMPONENT(ClickCounter);
SB_UI_ACTION(ClickCounter, hit);

namespace {

using sb::Vec2;

struct SceneWorld : sbtest::UiWorld {
  SceneWorld() {
    rt().destroyNow(*rootObj);  // the scene brings its own root
    rt().loadSceneNow("Widgets");
    counter = rt().findByName("Managers")->getComponent<ClickCounter>();
  }
  sb::SceneObject& find(const std::string& path) { return *rt().findByName("Root")->findChild(path); }
  ClickCounter* counter = nullptr;
};

TEST(UiScene, ButtonsCallTheOperationsTheSceneBindsThemTo) {
  SceneWorld w;
  auto& popup = w.find("Popup");
  w.tap(1, {960, 640});  // Close: 100 reference pixels below the popup's centre
  EXPECT_EQ(w.counter->hits, 1);
  EXPECT_FALSE(popup.activeSelf());
  w.tap(2, {960, 640});  // the popup is gone: nothing there now
  EXPECT_EQ(w.counter->hits, 1);
}

TEST(UiScene, FieldsComeFromTheData) {
  SceneWorld w;
  auto* slider = w.find("Speed").getComponent<sb::UiSlider>();
  EXPECT_FLOAT_EQ(slider->value, 1.5f);  // the data's 3 is out of range: clamped
  auto* scroll = w.find("List").getComponent<sb::UiScroll>();
  EXPECT_EQ(scroll->content.get(), w.find("List/Content").getComponent<sb::UiRect>());
  EXPECT_FALSE(scroll->vertical);
  auto* label = w.find("Popup/Title").getComponent<sb::UiLabel>();
  EXPECT_EQ(label->color, (sb::Color{1, 0.8f, 0, 1}));
  EXPECT_TRUE(label->bold);
  // The stick drives the second pair of axes, with its own radius.
  w.input.pressFinger(1, {200, 800});
  w.input.moveFinger(1, {275, 800});
  w.frames(1);
  EXPECT_FLOAT_EQ(sb::input::axis("Horizontal2"), 0.5f);
  // A slider change calls its bound operation.
  w.input.pressFinger(2, {960 + 400, 940});
  w.frames(1);
  EXPECT_EQ(w.counter->hits, 0);  // already at its maximum
  w.input.moveFinger(2, {960, 940});
  w.frames(1);
  EXPECT_EQ(w.counter->hits, 1);
  EXPECT_FLOAT_EQ(slider->value, 1.0f);
}

TEST(UiScene, BadWidgetDataNamesTheFileTheObjectAndTheField) {
  for (const auto& [scene, field] :
       {std::pair{"BadAction", "onClick"}, std::pair{"BadAlignment", "alignment"}}) {
    sbtest::UiWorld w;
    try {
      w.rt().loadSceneNow(scene);
      ADD_FAILURE() << scene << " loaded";
    } catch (const sb::LoadError& e) {
      const std::string m = e.what();
      EXPECT_NE(m.find(std::string(scene) + ".json"), std::string::npos) << m;
      EXPECT_NE(m.find("Root/"), std::string::npos) << m;
      EXPECT_NE(m.find(field), std::string::npos) << m;
    }
  }
}

std::vector<PaintCall> draw(int w, int h) {
  RecordingPainter p(w, h);
  sb::ui::drawWidgets(p);
  return p.calls;
}

TEST(UiDraw, WidgetsDrawParentsFirstWithTheirGroupsAlphaAndTheirButtonsTint) {
  SceneWorld w;
  const auto calls = draw(1920, 1080);
  auto first = [&](const std::string& kind, const std::string& what = "") {
    return std::find_if(calls.begin(), calls.end(), [&](const PaintCall& c) {
      return c.kind == kind && (what.empty() || c.what == what);
    });
  };
  // The popup's rounded panel (rows), then its title over it, at 0.8 x the group's 0.5 alpha.
  const auto panel = first("rect");
  const auto title = first("text", "PAUSE");
  ASSERT_NE(panel, calls.end());
  ASSERT_NE(title, calls.end());
  EXPECT_LT(panel - calls.begin(), title - calls.begin());
  EXPECT_FLOAT_EQ(panel->color.a, 0.4f);
  EXPECT_FLOAT_EQ(title->pixelSize, 64.0f);
  EXPECT_EQ(title->centre, (Vec2{960, 540 - 120}));
  EXPECT_FLOAT_EQ(title->color.a, 0.5f);
  // The raw image at the bottom right, by the name it was given at run time.
  const auto picture = first("image", "fetched/promo-1");
  ASSERT_NE(picture, calls.end());
  EXPECT_EQ(picture->centre, (Vec2{1920 - 128, 1080 - 128}));
  // The idle stick sits in the middle of its zone.
  const auto stick = first("circle");
  ASSERT_NE(stick, calls.end());
  EXPECT_EQ(stick->centre, (Vec2{480, 540}));
  EXPECT_FLOAT_EQ(stick->size.x, 150.0f);

  // A disabled button looks dimmed; a hidden popup draws nothing.
  auto* close = w.find("Popup/Close").getComponent<sb::UiButton>();
  close->interactable = false;
  auto closeImage = [](const std::vector<PaintCall>& cs) {
    return std::find_if(cs.begin(), cs.end(), [](const PaintCall& c) {
      return c.kind == "rect" && c.centre == Vec2{960, 640} && c.size == Vec2{240, 90};
    });
  };
  auto dimmed = draw(1920, 1080);
  ASSERT_NE(closeImage(dimmed), dimmed.end());
  EXPECT_FLOAT_EQ(closeImage(dimmed)->color.r, 0.2f * close->disabledTint.r);
  w.find("Popup").setActive(false);
  const auto hidden = draw(1920, 1080);
  EXPECT_EQ(closeImage(hidden), hidden.end());
  EXPECT_TRUE(
      std::none_of(hidden.begin(), hidden.end(), [](const PaintCall& c) { return c.what == "PAUSE"; }));
}

TEST(UiDraw, RoundedCornersAreRowsThatNeverOverlap) {
  RecordingPainter p(400, 400);
  const sb::UiBox box{{100, 100}, {300, 200}};
  sb::ui::fillRoundedRect(p, box, 20, {1, 1, 1, 0.5f});
  float area = 0;
  for (const auto& c : p.calls) area += c.size.x * c.size.y;
  const float expected = 200 * 100 - (4 - 3.14159265f) * 20 * 20;  // the box less its four corners
  EXPECT_NEAR(area, expected, 0.01f * expected);
  for (std::size_t i = 0; i < p.calls.size(); ++i)
    for (std::size_t j = i + 1; j < p.calls.size(); ++j) {
      const auto& a = p.calls[i];
      const auto& b = p.calls[j];
      const float overlapY = std::min(a.centre.y + a.size.y / 2, b.centre.y + b.size.y / 2) -
                             std::max(a.centre.y - a.size.y / 2, b.centre.y - b.size.y / 2);
      EXPECT_LE(overlapY, 1e-4f) << i << " and " << j;
    }
}

}  // namespace
