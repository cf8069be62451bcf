#pragma once
// Calls that scene data binds to widget events (a click, a slider change, a drag):
//
//   "onClick": [{"object": "Managers", "call": "GUIManager.click_Pause"}]
//
// "call" names a component type and one of its operations that takes no arguments, registered in the
// component's .cpp with SB_UI_ACTION(GUIManager, click_Pause). The object's own "SceneObject.show",
// "SceneObject.hide" and "SceneObject.toggle" need no registration.
//
// Without "object" the call goes to the first live component of that type in the loaded scenes, found when
// it runs: a template's buttons can reach the scene's manager ({"call": "StartManager.one_player"}).
#include <functional>
#include <string>

#include "platform/runtime/fields.h"

namespace sb {

struct UiAction {
  Ref<SceneObject> target;  // empty with byType: found when the call runs
  bool byType = false;
  std::string call;  // "Type.operation"
  // Runs the call; a target that is gone or lacks the component is logged and skipped.
  void invoke() const;
};

class UiActions {
 public:
  using Fn = std::function<void(Behavior&)>;
  static void add(const std::string& type, const std::string& operation, Fn fn);
  static bool known(const std::string& call);
};

template <>
struct FieldCodec<UiAction> {
  static void read(UiAction& v, const nlohmann::json& j, LoadContext& ctx);
};

struct UiActionRegistration {
  UiActionRegistration(const char* type, const char* operation, UiActions::Fn fn) {
    UiActions::add(type, operation, std::move(fn));
  }
};

}  // namespace sb

#define SB_UI_ACTION(Type, operation)                                                \
  static const ::sb::UiActionRegistration sb_ui_action_##Type##_##operation {        \
#Type, #operation, [](::sb::Behavior & b) { static_cast<Type&>(b).operation(); } \
  }
