#pragma once
// Runtime: owns the scene objects, the clocks, the routines and the services, and runs the frame loop.
//
// Frame order: services' beginFrame (input); physics steps, each = onStep hooks, the step and its contact
// callbacks; onFirstFrame of new components; onFrame; routines whose wait ended; onAfterFrame; render;
// end-of-frame routines; deferred destroys; a pending scene load.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/runtime/fields.h"
#include "platform/runtime/game_time.h"
#include "platform/runtime/project.h"
#include "platform/runtime/random.h"
#include "platform/runtime/scene_object.h"
#include "platform/runtime/service.h"
#include "platform/runtime/type_lists.h"

namespace sb {

class RoutineScheduler;

class Runtime {
 public:
  // assetsDir holds project.json, scenes/ and templates/.
  Runtime(Project project, std::string assetsDir, std::unique_ptr<FrameClock> clock);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The runtime that game code talks to (the most recently constructed live one).
  static Runtime& current();
  static bool hasCurrent();

  GameTime& time() { return time_; }
  const Project& project() const { return project_; }
  Random& random() { return random_; }
  const std::string& assetsDir() const { return assetsDir_; }

  // Objects.
  SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
  // Builds a fresh tree from a template; creation hooks run once the whole tree exists. Throws LoadError.
  SceneObject& instantiate(const TemplateRef& t, SceneObject* parent = nullptr);
  SceneObject& instantiate(const std::string& templatePath, SceneObject* parent = nullptr);
  // Destroyed at the end of this frame, or after delaySeconds of scaled time.
  void destroy(SceneObject& o, double delaySeconds = 0);
  void destroyNow(SceneObject& o);
  void destroy(Behavior& c);  // removes one component at the end of this frame
  void destroyNow(Behavior& c);
  void keepAcrossLoads(SceneObject& o);  // o becomes a root object if it is not one

  // Finding. Only active objects are found, except by findChild and includeInactive variants. Lookups by type
  // read the runtime's per-type lists: they cost what they return, in the order of a scan of the world.
  SceneObject* findWithTag(const std::string& tag) const;
  std::vector<SceneObject*> findAllWithTag(const std::string& tag) const;
  SceneObject* findByName(const std::string& name) const;
  SceneObject* findById(int id) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    const std::vector<Behavior*>& found = componentsOfType<T>(includeInactive);
    return found.empty() ? nullptr : as<T>(found.front());
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    const std::vector<Behavior*>& found = componentsOfType<T>(includeInactive);
    std::vector<T*> out;
    out.reserve(found.size());
    for (Behavior* b : found) out.push_back(as<T>(b));
    return out;
  }
  // The live components that are a T (on active objects only unless includeInactive), without a copy: valid
  // until the next change of the world.
  template <class T>
  const std::vector<Behavior*>& componentsOfType(bool includeInactive = false) const {
    const TypeLists::List& l = typeLists_.list(typeSlot<T>(), &isA<T>, behaviors_);
    return includeInactive ? l.all : l.active;
  }
  std::vector<SceneObject*> rootObjects() const;
  std::size_t objectCount() const;
  int objectsMade() const { return lastId_; }  // objects created so far, destroyed ones too

  // Scenes. A load asked for during a frame takes effect after it.
  void loadScene(int buildIndex);
  void loadScene(const std::string& name);
  // Loads at once (outside a frame): start-up and tests. Throws LoadError / std::runtime_error.
  void loadSceneNow(const std::string& name);
  // Reads the running scene and every template again from disk and loads it afresh (outside a frame). Data
  // that fails to load throws LoadError before anything is touched: the running scene and the templates it
  // instantiates from stay as they were.
  void reloadSceneNow();
  int activeSceneIndex() const { return activeIndex_; }
  const std::string& activeSceneName() const { return activeName_; }
  // Scenes loaded so far; a reload of the same scene counts too.
  std::int64_t sceneLoads() const { return sceneLoads_; }
  const nlohmann::json& activeSceneSettings() const;  // the scene file's "settings" object (may be null)

  // Frame loop.
  void frame();
  void runFrames(int n);
  void runFor(double realSeconds);  // frames until realSeconds of real time have passed
  FrameClock& clock() { return *clock_; }

  // Services.
  void addService(std::unique_ptr<Service> s);
  template <class S>
  S* service() const {
    for (auto& s : services_)
      if (auto* t = dynamic_cast<S*>(s.get())) return t;
    return nullptr;
  }

  RoutineScheduler& routines() { return *routines_; }
  std::int64_t physicsSteps() const { return physicsSteps_; }
  bool inEndOfFramePhase() const { return inEndPhase_; }

  // Loader internals.
  const nlohmann::json& templateData(const std::string& path);  // cached; throws LoadError
  void registerComponent(SceneObject& o, Behavior& c);
  void bringToLife(SceneObject& root);  // runs creation and enable hooks of a freshly built tree
  void onActivated(SceneObject& o);
  void onDeactivated(SceneObject& o);
  void componentEnabledChanged(Behavior& c);
  void activeChanged(SceneObject& o) { typeLists_.activeChanged(o); }  // o's active-in-hierarchy flag flipped
  int nextId() { return ++lastId_; }

 private:
  friend class SceneObject;
  friend class SceneBuilder;
  SceneObject& makeObject(std::string name, SceneObject* parent, bool built);
  void finishTree(SceneObject& root);  // marks a freshly built tree built and computes its active state
  void runPhysicsSteps();
  void runFirstFrames();
  void runHook(const std::vector<Behavior*>& list, void (Behavior::*hook)());
  void flushDestroys();
  void destroyTree(SceneObject& o);
  void retire(Behavior& c);  // its last hooks, and its references go empty
  void unloadScene();
  void checkScene(const std::string& name);  // builds the scene aside and throws it away; throws LoadError
  void eraseDead();
  template <class T>
  static bool isA(const Behavior& b) {
    return dynamic_cast<const T*>(&b) != nullptr;
  }
  template <class T>
  static T* as(Behavior* b) {
    if constexpr (std::is_base_of_v<Behavior, T>)
      return static_cast<T*>(b);
    else
      return dynamic_cast<T*>(b);
  }

  Project project_;
  std::string assetsDir_;
  std::unique_ptr<FrameClock> clock_;
  GameTime time_;
  Random random_;
  std::unique_ptr<RoutineScheduler> routines_;
  std::vector<std::unique_ptr<Service>> services_;

  std::int64_t sceneLoads_ = 0;
  std::map<int, std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> objectOrder_;  // creation order, for finding
  std::vector<Behavior*> behaviors_;       // creation order
  std::vector<Behavior*> frameHooks_, afterHooks_, stepHooks_;  // the components that override each hook
  mutable TypeLists typeLists_;
  std::uint32_t componentsAdded_ = 0;
  std::vector<SceneObject*> pendingDestroy_;
  std::vector<Behavior*> pendingComponentDestroy_;
  struct Delayed {
    Ref<SceneObject> obj;
    double at;
  };
  std::vector<Delayed> delayedDestroy_;
  std::map<std::string, std::unique_ptr<nlohmann::json>> templates_;
  std::unique_ptr<nlohmann::json> sceneSettings_;

  std::vector<Behavior*> pendingStart_;
  std::vector<std::unique_ptr<SceneObject>> graveyard_;
  std::vector<std::unique_ptr<Behavior>> componentGraveyard_;
  std::int64_t physicsSteps_ = 0;
  int lastId_ = 0;
  int activeIndex_ = -1;
  std::string activeName_;
  std::string pendingScene_;
  bool inFrame_ = false;
  bool inEndPhase_ = false;
  bool needsCompaction_ = false;
  Runtime* previous_ = nullptr;
};

// Short ways to the current runtime from game code.
inline Runtime& rt() { return Runtime::current(); }
inline GameTime& gameTime() { return Runtime::current().time(); }

}  // namespace sb
