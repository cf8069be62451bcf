/*
 * Moves a vertical list's content toward a target height, a fraction of the way per frame. Near
 * the rest position the target is the rest position itself, unless a drag is going on; far out it
 * is a point just inside the limit that was passed.
 */
#include "menus/ScrolViewByTavo.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/runtime/runtime.h"
#include "platform/ui/ui_actions.h"

void ScrolViewByTavo::describe(sb::FieldTable<ScrolViewByTavo>& t) {
  t.field("rectContainer", &ScrolViewByTavo::rectContainer)
      .field("dragging", &ScrolViewByTavo::dragging)
      .field("maxY", &ScrolViewByTavo::maxY)
      .field("minY", &ScrolViewByTavo::minY)
      .field("distance", &ScrolViewByTavo::distance);
}

void ScrolViewByTavo::onFrame() {
  if (!rectContainer || distance.empty()) return;
  const sb::Vec2 p = rectContainer->anchoredPosition();
  const float rest = distance[0];
  std::optional<float> target;
  if (std::abs(p.y - rest) > kFarOut) {
    // Even during a drag.
    if (p.y < minY) target = minY + 1;
    else if (p.y > maxY) target = maxY - 1;
  } else if (!dragging) {
    target = rest;
  }
  if (!target) return;
  // Capped at 1 so a slow frame cannot overshoot: 0.02 s covers 0.4 of the way, 0.05 s or more
  // covers it fully.
  const float k = std::clamp(sb::gameTime().deltaTime() * 20.0f, 0.0f, 1.0f);
  rectContainer->setAnchoredPosition({p.x, p.y + (*target - p.y) * k});
}

SB_UI_ACTION(ScrolViewByTavo, StartDrag);
SB_UI_ACTION(ScrolViewByTavo, UnDrag);
SB_COMPONENT(ScrolViewByTavo);
