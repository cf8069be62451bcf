/*
 * Paints the widgets by walking them with forEachWidget and handing each drawable component its
 * object's placement, with the renderer's fade multiplied into the alpha. The focus ring comes
 * last so that it lies over the widgets.
 */
#include "platform/ui/ui_draw.h"

#include "platform/render/painter.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_roles.h"
#include "platform/ui/ui_tree.h"

// The renderer's fades (alpha tweens, fading clips) fade widgets too, where the build has them.
#if __has_include("platform/render/alpha_source.h")
#include "platform/render/alpha_source.h"
#define SB_WIDGETS_FOLLOW_ALPHA_SOURCES 1
#endif

namespace sb::ui {
namespace {

float effectAlpha([[maybe_unused]] const SceneObject& obj) {
#ifdef SB_WIDGETS_FOLLOW_ALPHA_SOURCES
  return inheritedAlpha(obj);
#else
  return 1.0f;
#endif
}

// Asked before effectAlpha(), so objects with nothing to paint skip that lookup.
bool drawsAnything(const SceneObject& obj) {
  for (const auto& c : obj.components())
    if ((rolesOf(*c) & kRoleDrawable) && c->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

void drawWidgets(Painter& painter) {
  const Vec2 screen{static_cast<float>(painter.width()), static_cast<float>(painter.height())};
  forEachWidget(screen, [&painter](SceneObject& obj, const UiPlacement& placed) {
    if (placed.alpha <= 0.0f || !drawsAnything(obj)) return;
    // A copy, because placed is const; a group alpha of 0.5 and a fade of 0.5 give 0.25.
    UiPlacement at = placed;
    at.alpha *= effectAlpha(obj);
    for (const auto& c : obj.components())
      if ((rolesOf(*c) & kRoleDrawable) && c->isActiveAndEnabled())
        dynamic_cast<const UiDrawable&>(*c).drawWidget(painter, at);
  });
  drawFocus(painter);
}

}  // namespace sb::ui
