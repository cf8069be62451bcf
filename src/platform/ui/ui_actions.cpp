/*
 * Runs the actions that widgets name as "Type.operation" strings. Component operations are
 * registered in a shared table through UiActions::add, while the SceneObject calls are built in.
 * Reading an action from JSON rejects names that are not known at that moment, so registration
 * must come before loading. invoke() then picks its receiver: the named target, or, when no object
 * was given, the first live component of the type in the scene. A missing receiver is logged and
 * the action does nothing.
 */
#include "platform/ui/ui_actions.h"

#include <map>

#include "platform/runtime/json_brief.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/scene_object.h"

namespace sb {
namespace {

std::map<std::string, UiActions::Fn>& table() {
  // A function-local static is built on first use, so add() works even from static initializers in
  // other source files.
  static std::map<std::string, UiActions::Fn> t;
  return t;
}

constexpr const char* kObjectPrefix = "SceneObject.";

bool isObjectCall(const std::string& call) { return call.rfind(kObjectPrefix, 0) == 0; }

bool objectCallKnown(const std::string& call) {
  // Keep this list in step with invokeObjectCall: a name accepted only here would load and then
  // silently do nothing.
  return call == "SceneObject.show" || call == "SceneObject.hide" || call == "SceneObject.toggle";
}

void invokeObjectCall(SceneObject& o, const std::string& call) {
  if (call == "SceneObject.show")
    o.setActive(true);
  else if (call == "SceneObject.hide")
    o.setActive(false);
  else if (call == "SceneObject.toggle")
    o.setActive(!o.activeSelf());
}

Behavior* firstLiveOfType(const SceneObject& o, const std::string& type) {
  // An inactive or destroyed object hides its whole subtree from the search. A disabled component
  // does not: the children are still searched, depth first and in order.
  if (o.destroyed() || !o.activeInHierarchy()) return nullptr;
  if (Behavior* c = o.componentByTypeName(type); c && c->enabled()) return c;
  for (const SceneObject* child : o.children())
    if (Behavior* c = firstLiveOfType(*child, type)) return c;
  return nullptr;
}

Behavior* findLiveOfType(const std::string& type) {
  if (!Runtime::hasCurrent()) return nullptr;
  for (const SceneObject* root : rt().rootObjects())
    if (Behavior* c = firstLiveOfType(*root, type)) return c;
  return nullptr;
}

}  // namespace

void UiActions::add(const std::string& type, const std::string& operation, Fn fn) {
  // Adding the same type and operation again replaces the earlier function.
  table()[type + "." + operation] = std::move(fn);
}

bool UiActions::known(const std::string& call) {
  return isObjectCall(call) ? objectCallKnown(call) : table().count(call) > 0;
}

void UiAction::invoke() const {
  // "Door.open" gives "Door".
  const std::string type = call.substr(0, call.find('.'));
  if (byType) {
    const auto it = table().find(call);
    Behavior* c = findLiveOfType(type);
    if (it == table().end() || !c) {
      log::warn("widget action " + call + ": no live " + type + " in the scene");
      return;
    }
    return it->second(*c);
  }
  SceneObject* o = target.get();
  if (!o) {
    log::warn("widget action " + call + ": its object is gone");
    return;
  }
  // Object calls act on the object itself and have no table entry, so they must branch off before
  // the lookup.
  if (isObjectCall(call)) return invokeObjectCall(*o, call);
  const auto it = table().find(call);
  // Unlike the search by type, this does not ask whether the component is enabled.
  Behavior* c = o->componentByTypeName(type);
  if (it == table().end() || !c) {
    log::warn("widget action " + call + ": object \"" + o->name() + "\" has no " + type);
    return;
  }
  it->second(*c);
}

void FieldCodec<UiAction>::read(UiAction& v, const nlohmann::json& j, LoadContext& ctx) {
  // contains() has to come before j["call"], because indexing a const JSON object with an absent
  // key is undefined.
  if (!j.is_object() || !j.contains("call") || !j["call"].is_string())
    throw LoadError("expected {\"object\": path, \"call\": \"Type.operation\"}, got " + briefJson(j));
  const std::string call = j["call"].get<std::string>();
  if (!UiActions::known(call)) throw LoadError("unknown widget action \"" + call + "\"");
  v.call = call;
  if (!j.contains("object")) {
    // Without an object the receiver is looked up by component type, which cannot tell a show or
    // hide call which object is meant.
    if (call.rfind("SceneObject.", 0) == 0) throw LoadError("widget action \"" + call + "\" needs an object");
    v.byType = true;
    return;
  }
  FieldCodec<Ref<SceneObject>>::read(v.target, j["object"], ctx);
  if (!v.target) throw LoadError("widget action \"" + call + "\" has no object");
  v.call = call;
}

}  // namespace sb
