#pragma once
// What the two floating-text managers share: their pool of text copies and how a text is handed out.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace floating_text {

// count idle copies of pref under owner, each named after itself and its slot number.
std::vector<sb::Ref<sb::SceneObject>> buildPool(sb::SceneObject& owner, const sb::TemplateRef& pref,
                                                std::int32_t count);
// Shows txt on the first idle copy, half a world unit lower for every slot before it; dropped when all show.
void show(const std::vector<sb::Ref<sb::SceneObject>>& pool, sb::Vec3 pos, const std::string& txt);

}  // namespace floating_text
