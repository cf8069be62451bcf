#pragma once
// The rig table: what each body part, found by its object name, sets up on itself when it is created (its weld's
// frequency, its label, an extra collider and the collider pairs that must not touch). Names are matched exactly,
// blanks and all.
#include <array>

namespace rig {

inline constexpr const char* kLeftUpperLeg = "3Quad_Leg_Left";
inline constexpr const char* kRightUpperLeg = "3Quad_Leg_Right";
inline constexpr const char* kLeftLowerLeg = "3Quad_Leg_Left (1)";
inline constexpr const char* kRightLowerLeg = "3Quad_Leg_Right (1)";
inline constexpr const char* kNeckBottom = "1Quad_Nect (1)_2_bot";

// The knee hinge's anchor in the lower leg's local space, and its angle limits in degrees.
inline constexpr float kKneeAnchorX = 0.0f;
inline constexpr float kKneeAnchorY = 0.9678017f;
struct KneeLimits {
  float min;
  float max;
};
inline constexpr KneeLimits kLeftKnee{-10.0f, 43.0f};
inline constexpr KneeLimits kRightKnee{-43.0f, 10.0f};

struct Row {
  const char* name;
  float frequency;            // of the part's own fixed joint, in hertz
  const char* extraCollider;  // resource template of an extra collider, or null
  const char* extraPair;      // the sibling the extra collider must not touch
  std::array<const char*, 2> ownIgnores;  // siblings the part's own box collider must not touch
  bool handLabel;             // the hit label becomes "HAND"
};

// The row of a part of this object name, or null: such a part gets only the settings every part gets.
const Row* rowFor(const char* objectName);

}  // namespace rig
