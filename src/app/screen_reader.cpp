#include "app/screen_reader.h"

#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_tree.h"

namespace sb::app {

namespace {
constexpr float kInvisibleAlpha = 0.02f;  // a group faded this far shows nothing a player could aim at
}

ScreenView ScreenView::read() {
  const Vec2 screen = ui::screenSize();
  std::vector<ScreenButton> found;
  ui::forEachWidget(screen, [&](SceneObject& obj, const UiPlacement& at) {
    if (!at.reachable || !at.interactable || at.alpha < kInvisibleAlpha) return;
    auto* button = obj.getComponent<UiButton>();
    if (!button || !button->isActiveAndEnabled() || !button->isInteractable()) return;
    const UiBox rect = at.screenBox();
    const Vec2 centre = rect.center();
    // Off the screen (a list's cards beyond its visible part) nobody can press it.
    if (centre.x < 0 || centre.y < 0 || centre.x >= screen.x || centre.y >= screen.y) return;
    // Another widget, a blocking panel or a fade may lie over the centre: then a finger there misses it.
    if (ui::pressableAt(centre, screen) != button) return;
    found.push_back({obj.name(), rect, centre});
  });
  return ScreenView(std::move(found));
}

const ScreenButton* ScreenView::find(std::string_view name) const {
  for (const auto& b : buttons_)
    if (b.name == name) return &b;
  return nullptr;
}

std::string ScreenView::names() const {
  std::string out;
  for (const auto& b : buttons_) out += (out.empty() ? "" : ", ") + b.name;
  return out;
}

}  // namespace sb::app
