/*
 * Holds the per-part rig settings as a constant table and finds a row by a linear search on the
 * object name.
 */
#include "fighter/rig_table.h"

#include <cstring>

namespace rig {

namespace {
// Keep the size equal to the number of rows: a spare row would have a null name, which strcmp must
// not receive.
constexpr std::array<Row, 11> kRows{{
    {"1Quad_Nect ", 18, nullptr, nullptr, {nullptr, nullptr}, false},
    {kNeckBottom, 9, nullptr, nullptr, {nullptr, nullptr}, false},
    {"2Quad_NECT (2)_1_top", 9, "Fixleg/BoxCollider_Body", kNeckBottom, {nullptr, nullptr}, false},
    {"2Quad_Hand_Left", 4, "Fixleg/BoxCollider_HandLeft", "2Quad_Hand_Left (1)", {nullptr, nullptr}, false},
    {"2Quad_Hand_Right", 4, "Fixleg/BoxCollider_HandRight", "2Quad_Hand_Right(1)", {nullptr, nullptr}, false},
    {"2Quad_Hand_Left (1)", 9, nullptr, nullptr, {nullptr, nullptr}, true},
    {"2Quad_Hand_Right(1)", 9, nullptr, nullptr, {nullptr, nullptr}, true},
    {kLeftUpperLeg, 8, "Fixleg/BoxCollider", kLeftLowerLeg, {kNeckBottom, kLeftLowerLeg}, false},
    {kRightUpperLeg, 8, "Fixleg/BoxCollider", kRightLowerLeg, {kNeckBottom, kRightLowerLeg}, false},
    {kLeftLowerLeg, 6, nullptr, nullptr, {nullptr, nullptr}, false},
    {kRightLowerLeg, 6, nullptr, nullptr, {nullptr, nullptr}, false},
}};
}  // namespace

const Row* rowFor(const char* objectName) {
  // Whole names are compared because "3Quad_Leg_Left" is also the start of "3Quad_Leg_Left (1)", a
  // different row; the returned pointer stays valid for the whole run.
  for (const auto& row : kRows)
    if (std::strcmp(objectName, row.name) == 0) return &row;
  return nullptr;
}

}  // namespace rig
