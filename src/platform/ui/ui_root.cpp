/*
 * Keeps one process-wide list of enabled roots and works out how many screen pixels a reference
 * pixel covers. Enabling adds a root and disabling removes it; live() filters that list by runtime
 * and sorts it into draw order.
 */
#include "platform/ui/ui_root.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/scene_object.h"

namespace sb {
namespace {
// Every enabled root, so drawing does not have to search all objects for them each frame.
std::vector<Ref<UiRoot>>& registry() {
  static std::vector<Ref<UiRoot>> roots;
  return roots;
}
}  // namespace

void UiRoot::describe(FieldTable<UiRoot>& t) {
  t.field("referenceResolution", &UiRoot::referenceResolution)
      .field("matchHeight", &UiRoot::matchHeight)
      .field("order", &UiRoot::order);
}

float UiRoot::pixelsPerUnit(Vec2 screen) const {
  // One for an empty size avoids a division by zero here and in sizeOn.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
  const float byWidth = std::log2(screen.x / referenceResolution.x);
  const float byHeight = std::log2(screen.y / referenceResolution.y);
  // With a 1920x1080 reference on a 3840x1080 screen the logs are 1 and 0, so matchHeight 0.5
  // gives 2^0.5, about 1.41.
  return std::exp2(lerp(byWidth, byHeight, clamp01(matchHeight)));
}

void UiRoot::onEnable() {
  auto& roots = registry();
  if (std::find(roots.begin(), roots.end(), this) == roots.end()) roots.emplace_back(this);
}

void UiRoot::onDisable() {
  auto& roots = registry();
  roots.erase(std::remove(roots.begin(), roots.end(), this), roots.end());
}

std::vector<UiRoot*> UiRoot::live(const Runtime& rt) {
  auto& roots = registry();
  // Dead references must go first, as the loop below dereferences each one.
  roots.erase(std::remove_if(roots.begin(), roots.end(), [](const Ref<UiRoot>& r) { return !r; }),
              roots.end());
  std::vector<UiRoot*> out;
  for (const auto& r : roots)
    if (&r->object().runtime() == &rt && r->isActiveAndEnabled()) out.push_back(r.get());
  std::stable_sort(out.begin(), out.end(), [](const UiRoot* a, const UiRoot* b) {
    return a->order != b->order ? a->order < b->order : a->object().id() < b->object().id();
  });
  return out;
}

}  // namespace sb

using sb::UiRoot;
SB_COMPONENT(UiRoot);
