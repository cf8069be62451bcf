#pragma once
// A pool of ready-made copies of one particle effect, built when the scene starts. A request shows the
// first idle copy at a point; a copy goes idle again by deactivating itself.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class CreateObjectPooling : public sb::Behavior {
 public:
  sb::TemplateRef pref;
  std::vector<sb::Ref<sb::SceneObject>> objectsPool;
  std::int32_t maxnumOb = 0;

  static void describe(sb::FieldTable<CreateObjectPooling>& t);

  void khoitao();
  void _ChooseEffect(sb::Vec3 pos);

  void onCreate() override;
};
