#pragma once
// A pooled bullet: flies straight along its own x axis until a platform or a body part stops it.
#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

namespace sb {
struct Contact;
}

class BulletPistol : public sb::Behavior {
 public:
  float moveSpeed = 0.0f;  // world units per second of game time
  bool shooted = false;
  float maxFlightSeconds = 3.0f;  // game time; a bullet that flies longer goes back to the pool

  static void describe(sb::FieldTable<BulletPistol>& t) {
    t.field("moveSpeed", &BulletPistol::moveSpeed).field("maxFlightSeconds", &BulletPistol::maxFlightSeconds);
  }

  // Place and aim the bullet and set it flying.
  void SetOnStart(sb::Vec3 pos, sb::Vec3 direction);

  void onFrame() override;
  void onTriggerEnter(const sb::Contact& c) override;
  void onDisable() override;

 private:
  float flight_ = 0;  // game seconds since it was fired
};
