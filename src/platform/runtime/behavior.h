#pragma once
// Behavior: the base of every component attached to a scene object.
#include <functional>
#include <string>

#include "platform/runtime/ref.h"
#include "platform/runtime/routine.h"

namespace sb {

class SceneObject;
class Runtime;
struct Contact;  // platform/physics/contact.h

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

  Lifetime& lifetime() { return lifetime_; }
  const Lifetime& lifetime() const { return lifetime_; }
  // The same token under a name no component field can hide (Ref uses it).
  const Lifetime& lifetimeToken() const { return lifetime_; }

 private:
  friend class SceneObject;
  friend class Runtime;
  friend class SceneBuilder;
  SceneObject* object_ = nullptr;
  const std::string* typeName_ = nullptr;
  Lifetime lifetime_;
  bool enabled_ = true;
  bool created_ = false;   // onCreate ran
  bool started_ = false;   // onFirstFrame ran
  bool enabledCalled_ = false;  // onEnable delivered without a matching onDisable
  bool destroyed_ = false;
};

}  // namespace sb
