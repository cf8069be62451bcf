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
  // The play area: every platform of the scene (floors, walls, ceilings) and a margin around them. A bullet
  // outside it has left the arena. Empty (nothing to leave) in a scene without platforms.
  bool outsidePlayArea(sb::Vec2 p) const;

  void onFirstFrame() override;
  void onDestroy() override;

 private:
  void measurePlayArea();
  bool hasPlayArea_ = false;
  sb::Vec2 areaMin_{}, areaMax_{};
};
