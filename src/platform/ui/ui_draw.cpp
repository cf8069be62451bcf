#include "platform/ui/ui_draw.h"

#include "platform/render/painter.h"
#include "platform/runtime/scene_object.h"
#include "platform/ui/ui_pressable.h"
#include "platform/ui/ui_roles.h"
#include "platform/ui/ui_tree.h"

namespace sb::ui {

void drawWidgets(Painter& painter) {
  const Vec2 screen{static_cast<float>(painter.width()), static_cast<float>(painter.height())};
  forEachWidget(screen, [&painter](SceneObject& obj, const UiPlacement& at) {
    if (at.alpha <= 0.0f) return;
    for (const auto& c : obj.components())
      if ((rolesOf(*c) & kRoleDrawable) && c->isActiveAndEnabled())
        dynamic_cast<const UiDrawable&>(*c).drawWidget(painter, at);
  });
}

}  // namespace sb::ui
