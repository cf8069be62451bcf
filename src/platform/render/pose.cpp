#include "platform/render/pose.h"

namespace sb {

DrawPose decompose(const Affine& m) {
  // The y axis carries the rotation; the x axis is projected on it to find a mirror, so a flipped object
  // reads as (-sx, sy) at its own rotation rather than as a half turn.
  const float sy = std::sqrt(m.c * m.c + m.d * m.d);
  const float angle = std::atan2(-m.c, m.d);
  const float sx = m.a * std::cos(angle) + m.b * std::sin(angle);
  return {{m.tx, m.ty}, angle * kRadToDeg, {sx, sy}};
}

}  // namespace sb
