/*
 * Appends "label:hook" entries to one list common to all probes, so a test can read hook order
 * across objects; describe lets scene and template data set label and other by name.
 */
#pragma once
// A component that writes down every hook it receives, for the runtime's tests.
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"

struct HookProbe : sb::Behavior {
  std::string label;
  sb::Ref<sb::SceneObject> other;
  static void describe(sb::FieldTable<HookProbe>& t) {
    t.field("label", &HookProbe::label).field("other", &HookProbe::other);
  }
  // Lives as long as the process and is not emptied here: clear it before counting.
  static std::vector<std::string>& events() {
    static std::vector<std::string> e;
    return e;
  }
  void note(const char* hook) { events().push_back(label + ":" + hook); }
  void onCreate() override { note("create"); }
  void onEnable() override { note("enable"); }
  void onFirstFrame() override { note("first"); }
  void onFrame() override { note("frame"); }
  void onAfterFrame() override { note("after"); }
  void onStep() override { note("step"); }
  void onDisable() override { note("disable"); }
  void onDestroy() override { note("destroy"); }
};
