#pragma once
// Field tables and how scene data fills each kind of field.
//
// A codec turns one JSON value into a field value. Modules add codecs for their own types by
// specialising FieldCodec (see platform/audio/audio_clip.h for an example).
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"
#include "platform/runtime/behavior.h"
#include "platform/runtime/component_registry.h"
#include "platform/runtime/ref.h"
#include "platform/runtime/scene_object.h"

namespace sb {

// A bad value in scene data; the loader adds file, object path and field to the message.
class LoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A named resource template, by path under assets/templates without ".json" ("Fixleg/BoxCollider").
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
  bool operator==(const TemplateRef&) const = default;
};

// What a codec may ask while a tree is being loaded.
class LoadContext {
 public:
  virtual ~LoadContext() = default;
  // Object by path: in a template relative to its root ("" or "." is the root), in a scene from a root
  // object's name ("Managers/Pool"). Throws LoadError when nothing is there.
  virtual SceneObject* resolveObject(const std::string& path) = 0;
};

template <class V, class = void>
struct FieldCodec;  // read(V&, const json&, LoadContext&)

namespace detail {
[[noreturn]] void badValue(const char* expected, const nlohmann::json& j);
// Every number in data is finite and at most this large: beyond it sums and squares (inertia, distances)
// lose all precision, and the physics engine aborts on what comes out.
inline constexpr double kMaxMagnitude = 1e6;
float number(const nlohmann::json& j);  // finite, within kMaxMagnitude
int integer(const nlohmann::json& j);   // a whole number that fits 32 bits
}  // namespace detail

template <>
struct FieldCodec<bool> {
  static void read(bool& v, const nlohmann::json& j, LoadContext&) {
    if (!j.is_boolean()) detail::badValue("true or false", j);
    v = j.get<bool>();
  }
};
template <>
struct FieldCodec<float> {
  static void read(float& v, const nlohmann::json& j, LoadContext&) { v = detail::number(j); }
};
template <>
struct FieldCodec<int> {
  static void read(int& v, const nlohmann::json& j, LoadContext&) { v = detail::integer(j); }
};
template <>
struct FieldCodec<std::string> {
  static void read(std::string& v, const nlohmann::json& j, LoadContext&) {
    if (!j.is_string()) detail::badValue("a string", j);
    v = j.get<std::string>();
  }
};
template <>
struct FieldCodec<Vec2> {
  static void read(Vec2& v, const nlohmann::json& j, LoadContext&);
};
template <>
struct FieldCodec<Vec3> {
  static void read(Vec3& v, const nlohmann::json& j, LoadContext&);
};
// [r, g, b, a] floats 0..1, or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
  static void read(Color& v, const nlohmann::json& j, LoadContext&);
};
template <>
struct FieldCodec<Color32> {
  static void read(Color32& v, const nlohmann::json& j, LoadContext& ctx) {
    Color c;
    FieldCodec<Color>::read(c, j, ctx);
    v = c.to32();
  }
};
template <>
struct FieldCodec<TemplateRef> {
  static void read(TemplateRef& v, const nlohmann::json& j, LoadContext&) {
    if (j.is_null()) return void(v.path.clear());
    if (!j.is_string()) detail::badValue("a template path", j);
    v.path = j.get<std::string>();
  }
};
// An object reference: a path, or null.
template <>
struct FieldCodec<Ref<SceneObject>> {
  static void read(Ref<SceneObject>& v, const nlohmann::json& j, LoadContext& ctx);
};
// A component reference: the path of the object that carries it ("HeadPlayer"), or null.
template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Behavior, T>>> {
  static void read(Ref<T>& v, const nlohmann::json& j, LoadContext& ctx) {
    Ref<SceneObject> o;
    FieldCodec<Ref<SceneObject>>::read(o, j, ctx);
    if (!o) return v.reset();
    T* c = o->template getComponent<T>();
    if (!c) throw LoadError("object \"" + j.get<std::string>() + "\" has no " + ComponentRegistry::nameOf<T>());
    v.reset(c);
  }
};
template <class V>
struct FieldCodec<std::vector<V>> {
  static void read(std::vector<V>& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) detail::badValue("a list", j);
    v.clear();
    v.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) FieldCodec<V>::read(v[i], j[i], ctx);
  }
};
// Enumerations: specialise EnumNames<E> with a names() list to read them by name or by number.
template <class E>
struct EnumNames;
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void read(E& v, const nlohmann::json& j, LoadContext&) {
    const auto& names = EnumNames<E>::names();
    if (j.is_number_integer()) {
      const int n = detail::integer(j);
      if (n < 0 || n >= static_cast<int>(names.size())) detail::badValue("a known value", j);
      v = static_cast<E>(n);
      return;
    }
    if (j.is_string())
      for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == j.get<std::string>()) return void(v = static_cast<E>(i));
    detail::badValue("a known value", j);
  }
};

// The values a number field (or each part of a vector field) may take, on top of the general bound.
struct NumberRange {
  double lo, hi;
};
namespace detail {
void inRange(double v, NumberRange r);  // throws LoadError
inline void inRange(Vec2 v, NumberRange r) { inRange(v.x, r), inRange(v.y, r); }
inline void inRange(Vec3 v, NumberRange r) { inRange(v.x, r), inRange(v.y, r), inRange(v.z, r); }
}  // namespace detail

template <class T>
class FieldTable {
 public:
  explicit FieldTable(std::vector<FieldEntry>& out) : out_(out) {}
  template <class V>
  FieldTable& field(const char* name, V T::*member) {
    out_.push_back({name, [member](Behavior& b, const nlohmann::json& j, LoadContext& ctx) {
                      FieldCodec<V>::read(static_cast<T&>(b).*member, j, ctx);
                    }});
    return *this;
  }
  // A number or vector field whose values must lie in range.
  template <class V>
  FieldTable& field(const char* name, V T::*member, NumberRange range) {
    out_.push_back({name, [member, range](Behavior& b, const nlohmann::json& j, LoadContext& ctx) {
                      V v{};
                      FieldCodec<V>::read(v, j, ctx);
                      detail::inRange(v, range);
                      static_cast<T&>(b).*member = v;
                    }});
    return *this;
  }

 private:
  std::vector<FieldEntry>& out_;
};

template <class T>
ComponentRegistration<T>::ComponentRegistration(const char* name) {
  ComponentType type;
  type.name = name;
  type.make = [] {
    auto c = std::make_unique<T>();
    c->setHookMask(hookMaskOf<T>());
    return std::unique_ptr<Behavior>(std::move(c));
  };
  FieldTable<T> table(type.fields);
  if constexpr (requires { T::describe(table); }) T::describe(table);
  ComponentRegistry::get().add(std::type_index(typeid(T)), std::move(type));
}

}  // namespace sb
