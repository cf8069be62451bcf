#include "weapons/BulletPoolingManager.h"

#include "platform/audio/sound.h"
#include "platform/runtime/runtime.h"
#include "weapons/BulletPistol.h"
#include "weapons/SoundSetting.h"

void BulletPoolingManager::describe(sb::FieldTable<BulletPoolingManager>& t) {
  t.field("prefBullet", &BulletPoolingManager::prefBullet)
      .field("numberBullet", &BulletPoolingManager::numberBullet)
      .field("ad", &BulletPoolingManager::ad);
}

void BulletPoolingManager::onFirstFrame() {
  if (ad && !soundEffectsOn()) ad->setMute(true);
  Instance = this;
  go.clear();
  bulletPistol.clear();
  for (int i = 0; i < numberBullet; ++i) {
    sb::SceneObject& bullet = sb::rt().instantiate(prefBullet);
    bullet.setActive(false);
    go.emplace_back(&bullet);
    bulletPistol.emplace_back(bullet.getComponent<BulletPistol>());
  }
}

void BulletPoolingManager::onDestroy() {
  if (Instance == this) Instance = nullptr;
}

void BulletPoolingManager::_ChooseBullet(sb::Vec3 pos, sb::Vec3 direction) {
  for (std::size_t i = 0; i < go.size(); ++i) {
    if (!go[i] || go[i]->activeInHierarchy()) continue;
    go[i]->setActive(true);
    if (bulletPistol[i]) bulletPistol[i]->SetOnStart(pos, direction);
    return;
  }
}

void BulletPoolingManager::playSound() {
  if (ad) ad->play();
}

SB_COMPONENT(BulletPoolingManager);
