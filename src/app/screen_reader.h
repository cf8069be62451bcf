#pragma once
// What a player sees and can press: the buttons on screen that a press at their centre would really reach
// (topmost, not behind a blocking panel or a fade), by object name, with their rectangles in screen pixels.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/ui_layout.h"

namespace sb {
class SceneObject;
}

namespace sb::app {

struct ScreenButton {
  std::string name;
  UiBox rect;   // screen pixels, min = top left
  Vec2 centre;  // where a finger presses it
};

class ScreenView {
 public:
  ScreenView() = default;
  explicit ScreenView(std::vector<ScreenButton> buttons) : buttons_(std::move(buttons)) {}
  // Reads the current runtime's widgets on the current screen.
  static ScreenView read();

  const std::vector<ScreenButton>& buttons() const { return buttons_; }
  const ScreenButton* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  // "btnA, btnB" (logs, reports).
  std::string names() const;

 private:
  std::vector<ScreenButton> buttons_;
};

}  // namespace sb::app
