/*
 * Turns JSON values into field values and throws LoadError on the first one that does not fit. The
 * vector and colour codecs read their numeric parts through number(), which applies the shared
 * magnitude limit. The codecs here assign only once the whole value has been read, so a failed
 * read leaves the field as it was.
 */
#include "platform/runtime/fields.h"

#include <cmath>
#include <limits>
#include <sstream>

#include "platform/runtime/json_brief.h"

#include "platform/runtime/scene_object.h"

namespace sb {

namespace detail {
void badValue(const char* expected, const nlohmann::json& j) {
  throw LoadError(std::string("expected ") + expected + ", got " + briefJson(j));
}
float number(const nlohmann::json& j) {
  if (!j.is_number()) badValue("a number", j);
  const double v = j.get<double>();
  if (!std::isfinite(v) || std::fabs(v) > kMaxMagnitude) badValue("a finite number within +-1e6", j);
  return static_cast<float>(v);
}
// The JSON library counts unsigned values as integers too, so they are tested first and kept out
// of the signed branch. 3000000000 fails both tests and is rejected, as is 2.0, which is stored as
// a float.
int integer(const nlohmann::json& j) {
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (j.is_number_unsigned() && j.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi)) return j.get<int>();
  if (j.is_number_integer() && !j.is_number_unsigned() && j.get<std::int64_t>() >= lo && j.get<std::int64_t>() <= hi)
    return j.get<int>();
  badValue("a 32-bit integer", j);
}
void inRange(double v, NumberRange r) {
  // Both ends are allowed.
  if (v < r.lo || v > r.hi) {
    std::ostringstream m;
    m << "expected a number from " << r.lo << " to " << r.hi << ", got " << v;
    throw LoadError(m.str());
  }
}
}  // namespace detail

void FieldCodec<Vec2>::read(Vec2& v, const nlohmann::json& j, LoadContext&) {
  // A third element is accepted but not read: [1, 2, 5] gives (1, 2).
  if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::badValue("[x, y]", j);
  v = {detail::number(j[0]), detail::number(j[1])};
}

void FieldCodec<Vec3>::read(Vec3& v, const nlohmann::json& j, LoadContext&) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) detail::badValue("[x, y, z]", j);
  v = {detail::number(j[0]), detail::number(j[1]), j.size() == 3 ? detail::number(j[2]) : 0.0f};
}

namespace {
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

void FieldCodec<Color>::read(Color& v, const nlohmann::json& j, LoadContext&) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') detail::badValue("\"#RRGGBB\" or \"#RRGGBBAA\"", j);
    // Alpha keeps its 1 when the string has only six digits.
    float c[4] = {1, 1, 1, 1};
    // i counts digits after the '#', two per channel. In "#FF8000", i = 2 reads "80", which is
    // 128, and stores 128 / 255, about 0.5, in c[1].
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
      const int hi = hexDigit(s[i + 1]), lo = i + 2 < s.size() ? hexDigit(s[i + 2]) : -1;
      if (hi < 0 || lo < 0) detail::badValue("a hex colour", j);
      c[i / 2] = (hi * 16 + lo) / 255.0f;
    }
    v = {c[0], c[1], c[2], c[3]};
    return;
  }
  if (!j.is_array() || j.size() < 3 || j.size() > 4) detail::badValue("[r, g, b, a] from 0 to 1", j);
  v = {detail::number(j[0]), detail::number(j[1]), detail::number(j[2]), j.size() == 4 ? detail::number(j[3]) : 1.0f};
}

void FieldCodec<Ref<SceneObject>>::read(Ref<SceneObject>& v, const nlohmann::json& j, LoadContext& ctx) {
  // Null clears the reference, while a path that leads nowhere throws from resolveObject() before
  // v is touched.
  if (j.is_null()) return v.reset();
  if (!j.is_string()) detail::badValue("an object path or null", j);
  v.reset(ctx.resolveObject(j.get<std::string>()));
}

}  // namespace sb
