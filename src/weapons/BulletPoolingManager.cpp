/*
 * Builds the bullets at scene start and hands them out by activity: an inactive bullet is idle, an
 * active one is in use. _ChooseBullet activates one and launches it; BulletPistol deactivates
 * itself when its flight ends, which returns it here. The pool also measures the area around the
 * platforms, and flying bullets query it through Instance.
 */
#include "weapons/BulletPoolingManager.h"

#include <algorithm>

#include "platform/audio/sound.h"
#include "platform/physics/collider.h"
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
  measurePlayArea();
  // go and bulletPistol are parallel: index i must mean the same bullet in both, so they are
  // cleared and filled together.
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
  // Another pool may have taken Instance already; only the current owner clears it.
  if (Instance == this) Instance = nullptr;
}

void BulletPoolingManager::_ChooseBullet(sb::Vec3 pos, sb::Vec3 direction) {
  for (std::size_t i = 0; i < go.size(); ++i) {
    if (!go[i] || go[i]->activeInHierarchy()) continue;
    // Activation comes first, then SetOnStart places the bullet and starts its flight.
    go[i]->setActive(true);
    if (bulletPistol[i]) bulletPistol[i]->SetOnStart(pos, direction);
    return;
  }
}

namespace {
constexpr float kPlayAreaMargin = 4.0f;  // world units beyond the outermost platform
}  // namespace

void BulletPoolingManager::measurePlayArea() {
  hasPlayArea_ = false;
  for (const sb::SceneObject* platform : sb::rt().findAllWithTag("platform"))
    for (const auto* box : platform->getComponentsInChildren<sb::BoxCollider>()) {
      const sb::Vec2 scale = box->object().worldMatrix().scale();
      const sb::Vec2 half{box->size.x * std::abs(scale.x) * 0.5f, box->size.y * std::abs(scale.y) * 0.5f};
      // Half the diagonal covers the box at any rotation: a 6 by 8 box has halves 3 and 4, so
      // reach is 5.
      const float reach = half.length();  // whatever the box's turn
      const sb::Vec2 c = box->object().transformPoint(box->offset);
      const sb::Vec2 lo{c.x - reach, c.y - reach}, hi{c.x + reach, c.y + reach};
      // The first box sets the bounds outright; merging it with the initial zeros would stretch
      // the area to the origin.
      areaMin_ = hasPlayArea_ ? sb::Vec2{std::min(areaMin_.x, lo.x), std::min(areaMin_.y, lo.y)} : lo;
      areaMax_ = hasPlayArea_ ? sb::Vec2{std::max(areaMax_.x, hi.x), std::max(areaMax_.y, hi.y)} : hi;
      hasPlayArea_ = true;
    }
  // Without platforms this only shifts unused values, because outsidePlayArea tests hasPlayArea_
  // first.
  areaMin_ = areaMin_ - sb::Vec2{kPlayAreaMargin, kPlayAreaMargin};
  areaMax_ = areaMax_ + sb::Vec2{kPlayAreaMargin, kPlayAreaMargin};
}

bool BulletPoolingManager::outsidePlayArea(sb::Vec2 p) const {
  return hasPlayArea_ && (p.x < areaMin_.x || p.x > areaMax_.x || p.y < areaMin_.y || p.y > areaMax_.y);
}

void BulletPoolingManager::playSound() {
  if (ad) ad->play();
}

SB_COMPONENT(BulletPoolingManager);
