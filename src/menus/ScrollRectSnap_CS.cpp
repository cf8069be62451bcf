/*
 * Snaps a horizontal list to one of its items. The first frame measures the item spacing; later
 * frames find the item nearest to center and, unless a drag is going on, glide the panel to that
 * item's multiple of the spacing. StartDrag and EndDrag switch the glide off and on.
 */
#include "menus/ScrollRectSnap_CS.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace {
sb::UiRect* rectOf(const sb::Ref<sb::UiButton>& b) { return b ? b->object().getComponent<sb::UiRect>() : nullptr; }
}  // namespace

void ScrollRectSnap_CS::describe(sb::FieldTable<ScrollRectSnap_CS>& t) {
  t.field("panel", &ScrollRectSnap_CS::panel)
      .field("bttn", &ScrollRectSnap_CS::bttn)
      .field("center", &ScrollRectSnap_CS::center);
}

void ScrollRectSnap_CS::onFirstFrame() {
  distance.assign(bttn.size(), 0.0f);
  const sb::UiRect* first = bttn.size() >= 2 ? rectOf(bttn[0]) : nullptr;
  const sb::UiRect* second = bttn.size() >= 2 ? rectOf(bttn[1]) : nullptr;
  if (!first || !second) {
    sb::log::warn("ScrollRectSnap_CS on " + object().name() + ": needs two items with rectangles to measure the spacing");
    return;
  }
  bttnDistance = static_cast<std::int32_t>(std::abs(second->anchoredPosition().x - first->anchoredPosition().x));
  sb::log::info("ScrollRectSnap_CS: bttnDistance " + std::to_string(bttnDistance));
}

void ScrollRectSnap_CS::onFrame() {
  if (!center || !panel || bttn.empty()) return;
  distance.resize(bttn.size(), 0.0f);
  const float cx = center->screenPosition().x;
  float nearest = 0;
  for (std::size_t i = 0; i < bttn.size(); ++i) {
    const sb::UiRect* r = rectOf(bttn[i]);
    // An item without a rectangle gets an infinite distance, so one with a rectangle wins over it.
    distance[i] = r ? std::abs(cx - r->screenPosition().x) * 100.0f : INFINITY;
    if (i == 0 || distance[i] <= nearest) {  // a tie goes to the later item
      nearest = distance[i];
      minButtonNum = static_cast<std::int32_t>(i);
    }
  }
  if (dragging) return;
  // Assumes evenly spaced items with item 0 centred at panel x 0: with a spacing of 300, item 2
  // needs x = -600. If no spacing was measured, the target stays 0.
  const float target = -static_cast<float>(bttnDistance * minButtonNum);
  // Capped at 1, so a frame longer than 0.1 s lands on the target instead of passing it.
  const float k = std::clamp(sb::gameTime().deltaTime() * 10.0f, 0.0f, 1.0f);
  const sb::Vec2 p = panel->anchoredPosition();
  panel->setAnchoredPosition({p.x + (target - p.x) * k, p.y});
}

SB_UI_ACTION(ScrollRectSnap_CS, StartDrag);
SB_UI_ACTION(ScrollRectSnap_CS, EndDrag);
SB_COMPONENT(ScrollRectSnap_CS);
