#pragma once
// Singleton<T>: the one live T of the run, found in the loaded scenes or made on first use and kept across
// loads. Derive as `class Foo : public Singleton<Foo>`; a T that overrides onDestroy calls
// Singleton<T>::onDestroy.
//
// Once any T has been destroyed (a scene unload, the end of the run) Instance() refuses for the rest of the
// run and answers null, so nothing is made again while the game shuts down. Every caller checks for null.
#include <mutex>
#include <string>

#include "platform/runtime/component_registry.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

template <class T>
class Singleton : public sb::Behavior {
 public:
  static T* Instance() {
    if (applicationIsQuitting) {
      sb::log::warn("[Singleton] Instance '" + typeName() +
                    "' already destroyed on application quit. Won't create again - returning null.");
      return nullptr;
    }
    const std::lock_guard<std::mutex> held(_lock);
    if (T* cached = _instance.get()) return cached;
    sb::Runtime& rt = sb::rt();
    _instance = rt.findObjectOfType<T>();
    if (rt.findObjectsOfType<T>().size() > 1) {
      sb::log::error(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
          "scene might fix it.");
      return _instance.get();
    }
    if (!_instance) {
      sb::SceneObject& made = rt.createObject("(singleton) " + typeName());
      _instance = &made.addComponent<T>();
      rt.keepAcrossLoads(made);
      sb::log::info("[Singleton] An instance of " + typeName() + " is needed in the scene, so '" + describe(made) +
                    "' was created with StayAcrossScenes.");
    } else {
      sb::log::info("[Singleton] Using instance already created: " + _instance->object().name());
    }
    return _instance.get();
  }

  void onDestroy() override { applicationIsQuitting = true; }

 private:
  static const std::string& typeName() { return sb::ComponentRegistry::nameOf<T>(); }
  static std::string describe(const sb::SceneObject& o) {
    return o.name() + " (object " + std::to_string(o.id()) + ")";
  }

  static inline sb::Ref<T> _instance;
  static inline std::mutex _lock;
  static inline bool applicationIsQuitting = false;
};
