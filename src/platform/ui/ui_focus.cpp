/*
 * Moves one shared focus between buttons and presses them from keys. navigate() rebuilds the list
 * of reachable buttons for each key, picks a target with first() or neighbour() and stores it in
 * the state that drawFocus() reads. The list holds raw pointers, so it must not be used after a
 * click handler has run.
 */
#include "platform/ui/ui_focus.h"

#include <cmath>
#include <limits>

#include "platform/render/painter.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_button.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_roles.h"
#include "platform/ui/ui_tree.h"

namespace sb::ui {
namespace {

struct FocusState {
  Ref<UiButton> button;
  bool visible = false;
};
FocusState& state() {
  static FocusState s;
  return s;
}

struct Spot {
  UiButton* button;
  Vec2 centre;  // screen pixels
};

std::vector<Spot> spots() {
  const Vec2 screen = screenSize();
  std::vector<Spot> out;
  forEachWidget(screen, [&out](SceneObject& obj, const UiPlacement& at) {
    if (!at.reachable || !at.interactable || at.alpha <= 0.0f) return;
    auto* b = const_cast<UiButton*>(firstAs<UiButton>(obj, kRoleButton));
    if (b && b->isInteractable()) out.push_back({b, at.screenBox().center()});
  });
  // Only what a finger would press at its centre: a panel on top hides the buttons under it.
  std::vector<Spot> reachable;
  for (const Spot& s : out)
    if (pressableAt(s.centre, screen) == s.button) reachable.push_back(s);
  return reachable;
}

// Returns a pointer into all, so the list must outlive the result; null when b is not in it.
const Spot* find(const std::vector<Spot>& all, const UiButton* b) {
  for (const Spot& s : all)
    if (s.button == b) return &s;
  return nullptr;
}

// Reading order: the highest row first, then from the left.
const Spot* first(const std::vector<Spot>& all) {
  // Centres within one pixel count as one row: (300, 100.5) comes before (400, 100).
  const Spot* best = nullptr;
  for (const Spot& s : all)
    if (!best || s.centre.y < best->centre.y - 1.0f ||
        (std::fabs(s.centre.y - best->centre.y) <= 1.0f && s.centre.x < best->centre.x))
      best = &s;
  return best;
}

// dir has length 1, so along is the distance in that direction and across the distance to the
// side. Going right, a button 100 ahead in the row scores 100 and beats one 60 ahead and 30 aside,
// which scores 60 + 2 * 30 = 120.
const Spot* neighbour(const std::vector<Spot>& all, const Spot& from, Vec2 dir) {
  const Spot* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  for (const Spot& s : all) {
    if (s.button == from.button) continue;
    const Vec2 d = s.centre - from.centre;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 1.0f) continue;
    const float across = std::fabs(d.x * dir.y - d.y * dir.x);
    const float score = along + 2.0f * across;  // stay in the row or column before jumping across
    if (score < bestScore) bestScore = score, best = &s;
  }
  return best;
}

// Goes backwards through the draw order, so the topmost back button wins. It must return right
// after click(), since a handler may destroy buttons in the list.
void pressBack(const std::vector<Spot>& all) {
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->button->backKey) return it->button->click();
}

}  // namespace

std::vector<UiButton*> focusableButtons() {
  std::vector<UiButton*> out;
  for (const Spot& s : spots()) out.push_back(s.button);
  return out;
}

void navigate(NavKey key) {
  FocusState& st = state();
  const std::vector<Spot> all = spots();
  if (key == NavKey::Back) return pressBack(all);
  // A hidden focus counts as none, so after hideFocus() the next arrow starts again at first(),
  // not at the old button.
  const Spot* current = st.visible ? find(all, st.button.get()) : nullptr;
  if (!current) {
    // The first key shows the focus (or brings it back after the screen changed) without acting yet.
    const Spot* f = first(all);
    st.button = f ? f->button : nullptr;
    st.visible = f != nullptr;
    return;
  }
  if (key == NavKey::Press) return current->button->click();
  const Vec2 dir = key == NavKey::Up ? Vec2{0, -1} : key == NavKey::Down ? Vec2{0, 1} : key == NavKey::Left ? Vec2{-1, 0} : Vec2{1, 0};
  if (const Spot* next = neighbour(all, *current, dir)) st.button = next->button;
}

void hideFocus() { state().visible = false; }

UiButton* focusedButton() {
  const FocusState& st = state();
  return st.visible ? st.button.get() : nullptr;
}

void drawFocus(Painter& painter) {
  UiButton* b = focusedButton();
  if (!b || !b->object().activeInHierarchy()) return;
  const Vec2 screen{static_cast<float>(painter.width()), static_cast<float>(painter.height())};
  const auto at = placementOf(b->object(), screen);
  if (!at) return;
  const UiBox box = at->screenBox();
  const float pad = 10.0f * at->pixelsPerUnit;
  // At 0.2 pixels per unit the line would be 1.6 pixels thick, so it is raised to 2.
  const float thick = std::max(2.0f, 8.0f * at->pixelsPerUnit);
  painter.strokeRect(box.center(), box.size() + Vec2{2 * pad, 2 * pad}, 0, Color{1, 1, 1, 1}, thick);
}

}  // namespace sb::ui
