/*
 * Keeps two maps, from C++ type to name and from name to component description, so a lookup by
 * type goes through the name.
 */
#include "platform/runtime/component_registry.h"

#include <cxxabi.h>

#include <cstdlib>

namespace sb {

// Built on first use, so registrations during static initialisation find it ready in whatever
// order they run.
ComponentRegistry& ComponentRegistry::get() {
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(std::type_index t, ComponentType type) {
  names_[t] = type.name;
  // The key is copied first because the next line moves type, its name included.
  const std::string name = type.name;
  byName_[name] = std::move(type);
}

const ComponentType* ComponentRegistry::find(const std::string& name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : &it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index t) const {
  auto it = names_.find(t);
  return it == names_.end() ? nullptr : find(it->second);
}

const std::string& ComponentRegistry::nameFor(std::type_index t) {
  auto it = names_.find(t);
  if (it != names_.end()) return it->second;
  // Unregistered (test doubles, internal helpers): the demangled C++ name.
  int status = 0;
  // The returned buffer comes from malloc, hence the free() below, which also accepts null.
  char* demangled = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : t.name();
  std::free(demangled);
  return names_.emplace(t, name).first->second;
}

}  // namespace sb
