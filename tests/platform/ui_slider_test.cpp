// Sliders: dragging the handle sets the value within the range and tells the handlers.
#include "platform/ui/ui_slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/ui_group.h"
#include "support/ui_world.h"

namespace {

using sb::Vec2;

struct SliderWorld : sbtest::UiWorld {
  // 1000 reference pixels wide, centred: from x = 460 to 1460 on the 1920 x 1080 screen.
  SliderWorld() : slider(box("Slider", nullptr, {1000, 60}).addComponent<sb::UiSlider>()) {
    slider.minValue = 0.5f;
    slider.maxValue = 2.5f;
    slider.setValueQuiet(1.5f);
    slider.onValueChanged.add([this](float v) { seen.push_back(v); });
  }
  sb::UiSlider& slider;
  std::vector<float> seen;
};

TEST(UiSlider, DraggingFiresValueChangedWithTheDraggedValueWithinRange) {
  SliderWorld w;
  w.input.pressFinger(1, {460 + 250, 540});  // a quarter along
  w.input.moveFinger(1, {460 + 750, 560});   // three quarters (a little off the line is fine)
  w.input.moveFinger(1, {1900, 540});        // past the right end
  w.input.moveFinger(1, {0, 540});           // past the left end
  w.input.releaseFinger(1);
  w.frames(1);
  ASSERT_EQ(w.seen.size(), 4u);
  EXPECT_FLOAT_EQ(w.seen[0], 1.0f);
  EXPECT_FLOAT_EQ(w.seen[1], 2.0f);
  EXPECT_FLOAT_EQ(w.seen[2], 2.5f);
  EXPECT_FLOAT_EQ(w.seen[3], 0.5f);
  EXPECT_FLOAT_EQ(w.slider.value, 0.5f);
  EXPECT_FALSE(w.slider.dragging());
}

TEST(UiSlider, WholeNumbersRoundAndOnlyChangesAreReported) {
  SliderWorld w;
  w.slider.minValue = 0;
  w.slider.maxValue = 10;
  w.slider.wholeNumbers = true;
  w.slider.setValue(3.4f);
  w.slider.setValue(2.6f);                   // rounds to 3 again: no change, no call
  w.input.pressFinger(1, {460 + 770, 540});  // 7.7
  w.input.moveFinger(1, {460 + 790, 540});   // 7.9: still 8
  w.input.releaseFinger(1);
  w.frames(1);
  EXPECT_EQ(w.seen, (std::vector<float>{3, 8}));
  w.slider.setValueQuiet(5);
  EXPECT_EQ(w.seen.size(), 2u);
  EXPECT_FLOAT_EQ(w.slider.value, 5);
}

TEST(UiSlider, ADisabledSliderDoesNotMove) {
  SliderWorld w;
  auto& group = w.slider.object().addComponent<sb::UiGroup>();
  group.interactable = false;
  w.input.pressFinger(1, {1200, 540});
  w.input.moveFinger(1, {1300, 540});
  w.input.releaseFinger(1);
  w.frames(1);
  EXPECT_TRUE(w.seen.empty());
  EXPECT_FLOAT_EQ(w.slider.value, 1.5f);
}

}  // namespace
