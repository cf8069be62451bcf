#pragma once
// Component types known to the scene loader: each class declares its field table once.
//
//   class MovementScript : public sb::Behavior {
//    public:
//     float moveSpeed = 0;
//     static void describe(sb::FieldTable<MovementScript>& t) { t.field("moveSpeed", &MovementScript::moveSpeed); }
//   };
//   SB_COMPONENT(MovementScript);   // in the .cpp
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sb {

class Behavior;
class LoadContext;

// One named field: how to fill it from scene data.
struct FieldEntry {
  std::string name;
  std::function<void(Behavior&, const nlohmann::json&, LoadContext&)> read;
};

template <class T>
class FieldTable;

struct ComponentType {
  std::string name;
  std::function<std::unique_ptr<Behavior>()> make;
  std::vector<FieldEntry> fields;
  const FieldEntry* field(const std::string& n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

class ComponentRegistry {
 public:
  static ComponentRegistry& get();
  void add(std::type_index t, ComponentType type);
  const ComponentType* find(const std::string& name) const;
  const ComponentType* find(std::type_index t) const;
  template <class T>
  static const std::string& nameOf() {
    static const std::string& n = get().nameFor(std::type_index(typeid(T)));
    return n;
  }
  const std::string& nameFor(std::type_index t);

 private:
  std::map<std::string, ComponentType> byName_;
  std::map<std::type_index, std::string> names_;
};

template <class T>
struct ComponentRegistration {
  explicit ComponentRegistration(const char* name);
};

}  // namespace sb

#define SB_COMPONENT(Type) \
  static const ::sb::ComponentRegistration<Type> sb_component_registration_##Type { #Type }
