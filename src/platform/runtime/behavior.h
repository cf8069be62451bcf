#pragma once
// Behavior: the base of every component attached to a scene object.
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace sb {

class SceneObject;
class Runtime;
struct Contact;  // platform/physics/contact.h

// Which hooks a class overrides, so the runtime calls only those and tells contacts only to their listeners.
enum HookBits : std::uint8_t {
  kHookFrame = 1,
  kHookAfterFrame = 2,
  kHookStep = 4,
  kHookContactBegin = 8,
  kHookContactStay = 16,
  kHookTriggerEnter = 32,
  kHookTriggerStay = 64,
  kHookContacts = kHookContactBegin | kHookContactStay | kHookTriggerEnter | kHookTriggerStay,
  kHookAll = 127
};

class Behavior {
 public:
  Behavior() = default;
  Behavior(const Behavior&) = delete;
  Behavior& operator=(const Behavior&) = delete;
  virtual ~Behavior() = default;

  // Hooks, in the order the runtime calls them. See docs/ARCHITECTURE.md for the frame order.
  virtual void onCreate() {}       // once, when the object is first active and its whole tree exists
  virtual void onEnable() {}       // each time the component becomes active and enabled
  virtual void onFirstFrame() {}   // once, before the component's first onFrame
  virtual void onFrame() {}        // every frame
  virtual void onAfterFrame() {}   // every frame, after all onFrame hooks and due routines
  virtual void onStep() {}         // before every physics step
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onContactBegin(const Contact&) {}
  virtual void onContactStay(const Contact&) {}
  virtual void onTriggerEnter(const Contact&) {}
  virtual void onTriggerStay(const Contact&) {}
  // The object's pose (or a parent's) was set by code rather than by the physics write-back.
  virtual void onPoseSet() {}
  // The object's layer was set.
  virtual void onLayerSet() {}

  SceneObject& object() const { return *object_; }
  // Registered component type name (as written in scene data).
  const std::string& typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  // Routines: run at once until the first wait; stopped with the object (destroy or deactivate).
  void start(Routine r);
  void stopRoutines();
  // Scheduled calls on scaled time.
  void invokeAfter(double delaySeconds, std::function<void()> fn);
  void invokeRepeating(double delaySeconds, double periodSeconds, std::function<void()> fn);

  // Set by whoever creates the component (addComponent, the loader); unknown classes get every hook.
  void setHookMask(std::uint8_t m) { hooks_ = m; }
  std::uint8_t hookMask() const { return hooks_; }

  Lifetime& lifetime() { return lifetime_; }
  const Lifetime& lifetime() const { return lifetime_; }
  // The same token under a name no component field can hide (Ref uses it).
  const Lifetime& lifetimeToken() const { return lifetime_; }

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class SceneBuilder;
  friend class TypeLists;
  SceneObject* object_ = nullptr;
  const std::string* typeName_ = nullptr;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool created_ = false;   // onCreate ran
  bool started_ = false;   // onFirstFrame ran
  bool enabledCalled_ = false;  // onEnable delivered without a matching onDisable
  bool destroyed_ = false;
  std::uint8_t hooks_ = kHookAll;
  std::uint32_t addedOrder_ = 0;  // when it was added, among all components of the runtime
};

template <class T>
constexpr std::uint8_t hookMaskOf() {
  using Plain = void (Behavior::*)();
  std::uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::onFrame), Plain>) m |= kHookFrame;
  if constexpr (!std::is_same_v<decltype(&T::onAfterFrame), Plain>) m |= kHookAfterFrame;
  if constexpr (!std::is_same_v<decltype(&T::onStep), Plain>) m |= kHookStep;
  using OnContact = void (Behavior::*)(const Contact&);
  if constexpr (!std::is_same_v<decltype(&T::onContactBegin), OnContact>) m |= kHookContactBegin;
  if constexpr (!std::is_same_v<decltype(&T::onContactStay), OnContact>) m |= kHookContactStay;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerEnter), OnContact>) m |= kHookTriggerEnter;
  if constexpr (!std::is_same_v<decltype(&T::onTriggerStay), OnContact>) m |= kHookTriggerStay;
  return m;
}

}  // namespace sb
