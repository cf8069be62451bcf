#pragma once
// The scene's bullet pool: a fixed set of bullets made up front, the first idle one taken for each shot.
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
class SceneObject;
class SoundSource;
}  // namespace sb
class BulletPistol;

class BulletPoolingManager : public sb::Behavior {
 public:
  static inline BulletPoolingManager* Instance = nullptr;
  sb::TemplateRef prefBullet;
  std::vector<sb::Ref<sb::SceneObject>> go;
  std::vector<sb::Ref<BulletPistol>> bulletPistol;
  int numberBullet = 0;
  sb::Ref<sb::SoundSource> ad;  // the shot sound

  static void describe(sb::FieldTable<BulletPoolingManager>& t);

  // Fire the first idle bullet; with none idle the shot is lost.
  void _ChooseBullet(sb::Vec3 pos, sb::Vec3 direction);
  void playSound();

  void onFirstFrame() override;
  void onDestroy() override;
};
