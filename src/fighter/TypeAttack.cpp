/*
 * Looks up a blow's written name by using its enum value as an index into one shared list.
 */
#include "fighter/TypeAttack.h"

// Order is the contract: entry i must name the enumerator with value i.
const std::vector<std::string>& sb::EnumNames<TYPE_ATTACK>::names() {
  static const std::vector<std::string> n{"KICK",   "PUNCH",    "STICK",  "SWORD",  "DAGGER",
                                          "BATON",  "GLOVES",   "NUNCHAKU", "SPIKES", "PISTOL",
                                          "BULLET", "MAC10",    "AXE",    "BUTT"};
  return n;
}

const std::string& nameOf(TYPE_ATTACK t) {
  static const std::string none;
  const auto& n = sb::EnumNames<TYPE_ATTACK>::names();
  const auto i = static_cast<std::int32_t>(t);
  // The index is signed so negatives fail the first test; 13 gives "BUTT", 14 the empty string.
  return i >= 0 && i < static_cast<std::int32_t>(n.size()) ? n[i] : none;
}

void TypeAttack::describe(sb::FieldTable<TypeAttack>& t) { t.field("typeAttack", &TypeAttack::typeAttack); }

SB_COMPONENT(TypeAttack);
