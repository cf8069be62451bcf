/*
 * Plain value arithmetic with no shared state: apart from the compound assignments, operations
 * return new values and leave their operands alone. Vectors compare exactly, component by
 * component, with no tolerance. Colours convert between floats and bytes through to32() and
 * toFloat().
 */
#pragma once
// Small value types shared by the whole game: 2D/3D vectors in world units and colours.
#include <cmath>
#include <cstdint>

namespace sb {

constexpr float kRadToDeg = 57.29578f;
constexpr float kDegToRad = 1.0f / 57.29578f;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when comparing distances; the limit must then be squared too, so 25
  // stands for a length of 5.
  float lengthSquared() const { return x * x + y * y; }
  // Unit vector; a (near) zero vector stays zero rather than becoming NaN.
  Vec2 normalized() const {
    const float len = length();
    return len > 1e-5f ? Vec2{x / len, y / len} : Vec2{};
  }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  // The z is always 0, so a 2D point mixed into 3D arithmetic lies on the z = 0 plane.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}  // NOLINT: 2D points widen implicitly, as in scene data
  constexpr Vec2 xy() const { return {x, y}; }
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  constexpr bool operator==(const Vec3&) const = default;
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    const float len = length();
    // Uses the 2D version's cut-off: (3, 0, 4) has length 5 and becomes (0.6, 0, 0.8), while a
    // length of 0.00001 or less gives zero.
    return len > 1e-5f ? Vec3{x / len, y / len, z / len} : Vec3{};
  }
};
inline float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
// Two Vec2 arguments match this overload exactly; a Vec2 paired with a Vec3 widens and takes the
// one above.
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }

// Declared early because Color::to32() returns it before it is defined; the body of to32() has to
// follow both types.
struct Color32;

// Colour as four floats from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  Color32 to32() const;
};

// Colour as four bytes.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr bool operator==(const Color32&) const = default;
  Color toFloat() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

inline Color32 Color::to32() const {
  auto byte = [](float v) {
    // Clamping comes before the narrowing to a byte, which would otherwise wrap: 1.2 gives 255,
    // not 306 - 256 = 50. In range, 0.5 gives 127.5, which rounds to 128.
    const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<std::uint8_t>(std::lround(c * 255.0f));
  };
  return {byte(r), byte(g), byte(b), byte(a)};
}

// The factor t is not clamped: from 10 to 20, 0.5 gives 15 and 1.5 gives 25. Pass it through
// clamp01() to stay between the ends.
inline float lerp(float a, float b, float t) { return a + (b - a) * t; }
inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

}  // namespace sb
