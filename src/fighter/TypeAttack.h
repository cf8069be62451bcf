#pragma once
// The kind of blow carried by everything that can hit a body part. The names are shown in hit texts.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

enum class TYPE_ATTACK : std::int32_t {
  KICK = 0,
  PUNCH = 1,
  STICK = 2,
  SWORD = 3,
  DAGGER = 4,
  BATON = 5,
  GLOVES = 6,
  NUNCHAKU = 7,
  SPIKES = 8,
  PISTOL = 9,
  BULLET = 10,
  MAC10 = 11,
  AXE = 12,
  BUTT = 13,
};

template <>
struct sb::EnumNames<TYPE_ATTACK> {
  static const std::vector<std::string>& names();  // "KICK" ... "BUTT", by value
};

// The value's name exactly as written ("KICK"); an out-of-range value gives "".
const std::string& nameOf(TYPE_ATTACK t);

class TypeAttack : public sb::Behavior {
 public:
  TYPE_ATTACK typeAttack = TYPE_ATTACK::KICK;

  static void describe(sb::FieldTable<TypeAttack>& t);
};
