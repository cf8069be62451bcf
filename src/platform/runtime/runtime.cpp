/*
 * Owns the scene objects and drives their hooks, routines and services through each frame.
 * Building has stages: SceneBuilder makes the objects, finishTree() settles their active flags,
 * and bringToLife() then runs the creation and enable hooks, so a hook finds its tree complete.
 * Destruction has two: destroyTree() and retire() run the closing hooks and mark things destroyed,
 * while the memory waits for eraseDead(), because the hook lists hold raw pointers. Scene changes
 * asked for during a frame wait until its end, after that clean-up.
 */
#include "platform/runtime/runtime.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/runtime/log.h"
#include "platform/runtime/routine_scheduler.h"
#include "platform/runtime/scene_builder.h"

namespace sb {

namespace {
// Runtimes nest: creating B while A is current makes B current, and destroying B brings A back
// through previous_.
Runtime* g_current = nullptr;

// Keeps asset names inside the assets folder: "levels/cave 2" passes, while a leading slash, a
// backslash or ".." anywhere is refused. The cast matters because isalnum is undefined for
// negative char values.
bool safeAssetPath(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find("..") != std::string::npos || p.find('\\') != std::string::npos)
    return false;
  return std::all_of(p.begin(), p.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_' || c == '-' || c == ' ' || c == '.' ||
           c == '(' || c == ')';
  });
}

std::string readFile(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  // The flag tells a file that cannot be opened from one that is merely empty; both give an empty
  // string.
  ok = static_cast<bool>(in);
  if (!ok) return {};
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}
// assets/<folder>/<name>.json, parsed; errors name the file.
std::unique_ptr<nlohmann::json> readAssetJson(const std::string& assetsDir, const char* folder, const std::string& name,
                                              const char* what) {
  const std::string file = std::string(folder) + "/" + name + ".json";
  if (!safeAssetPath(name)) throw LoadError(file + ": not a valid " + what + " name");
  bool ok = false;
  const std::string text = readFile(assetsDir + "/" + file, ok);
  if (!ok) throw LoadError(file + ": no such " + what);
  auto data = std::make_unique<nlohmann::json>();
  try {
    *data = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw LoadError(file + ": not valid JSON: " + e.what());
  }
  return data;
}
}  // namespace

Runtime::Runtime(Project project, std::string assetsDir, std::unique_ptr<FrameClock> clock)
    : project_(std::move(project)),
      assetsDir_(std::move(assetsDir)),
      clock_(std::move(clock)),
      routines_(std::make_unique<RoutineScheduler>()),
      previous_(g_current) {
  g_current = this;
}

Runtime::~Runtime() {
  // This runtime need not be the current one when it dies; if another is, that one is put back at
  // the end.
  Runtime* const outer = g_current;
  g_current = this;  // hooks that run on the way out still reach this runtime
  pendingDestroy_.clear();
  for (auto* o : rootObjects()) destroyTree(*o);
  eraseDead();
  // Goes after the trees, since destroyTree() uses the scheduler to stop each object's routines.
  routines_.reset();
  services_.clear();
  g_current = outer == this ? previous_ : outer;
}

Runtime& Runtime::current() { return *g_current; }
bool Runtime::hasCurrent() { return g_current != nullptr; }

// ---- objects ---------------------------------------------------------------------------------------------

SceneObject& Runtime::makeObject(std::string name, SceneObject* parent, bool built) {
  const int id = nextId();
  std::unique_ptr<SceneObject> owned(new SceneObject(*this, id, std::move(name)));  // private constructor
  SceneObject& o = *owned;
  o.built_ = built;
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
    // A new object's own active flag is not consulted here; finishTree() combines it with the
    // parent's later.
    o.activeInHierarchy_ = parent->activeInHierarchy_;
  }
  // objects_ owns the object and finds it by id; objectOrder_ keeps creation order, which decides
  // the match the find functions return first.
  objects_.emplace(id, std::move(owned));
  objectOrder_.push_back(&o);
  return o;
}

SceneObject& Runtime::createObject(std::string name, SceneObject* parent) {
  return makeObject(std::move(name), parent, true);
}

SceneObject& Runtime::instantiate(const TemplateRef& t, SceneObject* parent) { return instantiate(t.path, parent); }

SceneObject& Runtime::instantiate(const std::string& templatePath, SceneObject* parent) {
  SceneBuilder builder(*this, "templates/" + templatePath + ".json");
  const nlohmann::json instance = {{"template", templatePath}};
  SceneObject* root = nullptr;
  try {
    root = &builder.build(instance, parent);
    builder.finish();
  } catch (...) {
    // Tears down whatever was built before the failure. These components were not yet created or
    // enabled, so retire() skips their disable and destroy hooks.
    for (auto* r : builder.roots()) destroyTree(*r);
    throw;
  }
  finishTree(*root);
  bringToLife(*root);
  return *root;
}

// Works from parent to children because a child's state depends on its parent's: under an inactive
// parent, a child whose own flag is on still ends up inactive.
void Runtime::finishTree(SceneObject& o) {
  o.built_ = true;
  const bool active = (o.parent_ ? o.parent_->activeInHierarchy_ : true) && o.activeSelf_;
  if (active != o.activeInHierarchy_) {
    o.activeInHierarchy_ = active;
    typeLists_.activeChanged(o);
  }
  for (auto* ch : o.children_) finishTree(*ch);
}

void Runtime::bringToLife(SceneObject& root) {
  if (root.destroyed_ || !root.activeInHierarchy_) return;
  // The children as built: a creation hook may move one away (to the scene root, say), and it comes to life
  // all the same; the hooks' own guards keep a child that is met twice from running them twice.
  const auto kids = root.children_;
  onActivated(root);
  for (auto* ch : kids) bringToLife(*ch);
}

// Enters the component in just the hook lists its mask names, so the frame loop need not visit
// components without that hook. Everything goes to pendingStart_, as its first frame is still to
// come.
void Runtime::registerComponent(SceneObject&, Behavior& c) {
  behaviors_.push_back(&c);
  c.addedOrder_ = ++componentsAdded_;
  typeLists_.added(c);
  if (c.hooks_ & kHookFrame) frameHooks_.push_back(&c);
  if (c.hooks_ & kHookAfterFrame) afterHooks_.push_back(&c);
  if (c.hooks_ & kHookStep) stepHooks_.push_back(&c);
  pendingStart_.push_back(&c);
}

void Runtime::onActivated(SceneObject& o) {
  // Walks by index because a hook may add components to this object, which can move the vector's
  // storage.
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behavior* c = o.components_[i].get();
    if (c->destroyed_) continue;
    if (!c->created_) {
      // The flag is set before the call, so a hook that leads back here does not run onCreate
      // twice.
      c->created_ = true;
      c->onCreate();
    }
    // Tested afresh after onCreate, which may have disabled or destroyed the component or
    // deactivated the object.
    if (c->enabled_ && !c->destroyed_ && !c->enabledCalled_ && o.activeInHierarchy_) {
      c->enabledCalled_ = true;
      c->onEnable();
    }
  }
}

void Runtime::onDeactivated(SceneObject& o) {
  routines_->stopObject(o);
  for (std::size_t i = 0; i < o.components_.size(); ++i) {
    Behavior* c = o.components_[i].get();
    if (c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = false;
      c->onDisable();
    }
  }
}

// A component not yet created is left alone: onActivated() reads enabled_ when its turn comes.
// enabledCalled_ keeps the enable and disable hooks strictly alternating.
void Runtime::componentEnabledChanged(Behavior& c) {
  SceneObject& o = *c.object_;
  if (!o.built_ || !o.activeInHierarchy_ || !c.created_ || c.destroyed_) return;
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnable();
  } else if (!c.enabled_ && c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
}

// A positive delay counts scaled time and is held through a Ref, so an object that dies sooner
// just drops out. Otherwise the object is queued for the next flushDestroys(), normally at the end
// of the frame.
void Runtime::destroy(SceneObject& o, double delaySeconds) {
  if (o.destroyed_) return;
  if (delaySeconds > 0)
    delayedDestroy_.push_back({Ref<SceneObject>(&o), time_.time() + delaySeconds});
  else
    pendingDestroy_.push_back(&o);
}

void Runtime::destroyNow(SceneObject& o) { destroyTree(o); }

void Runtime::destroy(Behavior& c) {
  if (!c.destroyed_) pendingComponentDestroy_.push_back(&c);
}

void Runtime::destroyNow(Behavior& c) {
  if (c.destroyed_) return;
  retire(c);
  routines_->stopOwner(c);
  needsCompaction_ = true;
}

void Runtime::retire(Behavior& c) {
  // onDisable comes before onDestroy, each just for a component that had the matching opening
  // hook. The lifetime ends last, so references to the component still resolve inside both.
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
  if (c.created_) c.onDestroy();
  typeLists_.removed(c);
  c.destroyed_ = true;
  c.lifetime_.end();
}

void Runtime::destroyTree(SceneObject& o) {
  if (o.destroyed_) return;
  // Marked before any hook runs, so a hook that destroys this object again returns at once instead
  // of recursing.
  o.destroyed_ = true;
  // A copy, because hooks run by the children may change the list.
  const auto kids = o.children_;
  for (auto* ch : kids) destroyTree(*ch);
  routines_->stopObject(o);
  // Components are retired in reverse order of their addition, after the children have gone.
  for (auto it = o.components_.rbegin(); it != o.components_.rend(); ++it)
    if (!(*it)->destroyed_) retire(**it);
  o.lifetime_.end();
  // A parent that is itself being destroyed keeps its list; a surviving one must forget the child
  // before its memory goes.
  if (o.parent_ && !o.parent_->destroyed_) {
    auto& sib = o.parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), &o), sib.end());
  }
  auto it = objects_.find(o.id_);
  if (it != objects_.end()) {
    // Ownership moves to the graveyard rather than ending here: callers, the ordering list and the
    // hook lists may still hold the pointer until eraseDead().
    graveyard_.push_back(std::move(it->second));
    objects_.erase(it);
  }
  needsCompaction_ = true;
}

void Runtime::keepAcrossLoads(SceneObject& o) {
  // unloadScene() looks at kept_ on root objects alone, so a child has to be detached to survive.
  if (o.parent_) o.setParent(nullptr, true);
  o.kept_ = true;
}

void Runtime::flushDestroys() {
  // The index advances just when nothing is erased, as erasing moves the next entry into the same
  // place.
  for (std::size_t i = 0; i < delayedDestroy_.size();) {
    auto& d = delayedDestroy_[i];
    if (!d.obj) {
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else if (time_.time() >= d.at - 1e-7) {
      // The small slack absorbs rounding: a delay of 0.5 asked for at time 2.0 is due from
      // 2.4999999.
      pendingDestroy_.push_back(d.obj.get());
      delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // Destroy hooks may ask for more destroys.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    // The queues are moved out before the walk so that hooks can append to fresh ones, which the
    // next round takes. An entry queued twice is harmless: the second visit finds it destroyed,
    // with its memory still held.
    auto comps = std::move(pendingComponentDestroy_);
    pendingComponentDestroy_.clear();
    for (auto* c : comps) destroyNow(*c);
    auto objs = std::move(pendingDestroy_);
    pendingDestroy_.clear();
    for (auto* o : objs) destroyTree(*o);
  }
}

// Call this when no hook list is being walked, as it shrinks them. Pointers to the dead are
// removed before the graveyards are cleared, since each test reads destroyed_ through the pointer.
void Runtime::eraseDead() {
  if (!needsCompaction_) return;
  needsCompaction_ = false;
  auto dead = [](Behavior* b) { return b->destroyed_; };
  for (auto* list : {&behaviors_, &frameHooks_, &afterHooks_, &stepHooks_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  objectOrder_.erase(
      std::remove_if(objectOrder_.begin(), objectOrder_.end(), [](SceneObject* o) { return o->destroyed_; }),
      objectOrder_.end());
  for (auto* o : objectOrder_) {
    auto& cs = o->components_;
    bool removed = false;
    for (auto it = cs.begin(); it != cs.end();) {
      if ((*it)->destroyed_) {
        componentGraveyard_.push_back(std::move(*it));
        it = cs.erase(it);
        removed = true;
      } else {
        ++it;
      }
    }
    if (removed) {
      // Rebuilt from the survivors: a removed component's bit cannot simply be cleared, because
      // another component here may use the same hook.
      o->hooksHere_ = 0;
      for (auto& c : cs) o->hooksHere_ |= c->hooks_;
    }
  }
  componentGraveyard_.clear();
  graveyard_.clear();
}

// ---- finding ---------------------------------------------------------------------------------------------

SceneObject* Runtime::findWithTag(const std::string& tag) const {
  for (auto* o : objectOrder_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) return o;
  return nullptr;
}

std::vector<SceneObject*> Runtime::findAllWithTag(const std::string& tag) const {
  std::vector<SceneObject*> out;
  for (auto* o : objectOrder_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o);
  return out;
}

SceneObject* Runtime::findByName(const std::string& name) const {
  for (auto* o : objectOrder_)
    if (!o->destroyed_ && o->activeInHierarchy_ && o->name_ == name) return o;
  return nullptr;
}

SceneObject* Runtime::findById(int id) const {
  auto it = objects_.find(id);
  // An object is marked destroyed before it leaves the map, so its own closing hooks already get
  // null for its id.
  return it == objects_.end() || it->second->destroyed_ ? nullptr : it->second.get();
}

// Returns a fresh list, which lets callers destroy roots while walking it.
std::vector<SceneObject*> Runtime::rootObjects() const {
  std::vector<SceneObject*> out;
  for (auto* o : objectOrder_)
    if (!o->destroyed_ && !o->parent_) out.push_back(o);
  return out;
}

std::size_t Runtime::objectCount() const { return objects_.size(); }

// ---- scenes ----------------------------------------------------------------------------------------------

void Runtime::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(project_.scenes().size())) {
    log::error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
    return;
  }
  loadScene(project_.scenes()[static_cast<std::size_t>(buildIndex)]);
}

void Runtime::loadScene(const std::string& name) {
  // Replacing objects in mid-frame would pull them from under the running hooks. The name waits
  // for the end of frame(), and a later request in the same frame replaces it.
  if (inFrame_)
    pendingScene_ = name;
  else
    loadSceneNow(name);
}

const nlohmann::json& Runtime::activeSceneSettings() const {
  static const nlohmann::json none;
  return sceneSettings_ ? *sceneSettings_ : none;
}

void Runtime::unloadScene() {
  // Runs queued destroys first: the queue holds raw pointers that eraseDead() would leave
  // dangling, and a kept object already due to go must not survive the load.
  flushDestroys();
  for (auto* o : rootObjects())
    if (!o->kept_) destroyTree(*o);
  delayedDestroy_.erase(std::remove_if(delayedDestroy_.begin(), delayedDestroy_.end(),
                                       [](const Delayed& d) { return !d.obj; }),
                        delayedDestroy_.end());
  eraseDead();
}

void Runtime::loadSceneNow(const std::string& name) {
  const std::string file = "scenes/" + name + ".json";
  // Read and checked before unloading, so a missing or malformed file throws with the running
  // scene untouched.
  auto data = readAssetJson(assetsDir_, "scenes", name, "scene");
  if (!data->is_object() || !data->contains("objects")) throw LoadError(file + ": needs an \"objects\" list");

  unloadScene();
  SceneBuilder builder(*this, file);
  std::vector<SceneObject*> roots;
  try {
    roots = builder.buildScene((*data)["objects"]);
    builder.finish();
  } catch (...) {
    for (auto* r : builder.roots()) destroyTree(*r);
    eraseDead();
    // The old scene is already gone when building fails, so no scene counts as active and
    // reloadSceneNow() will refuse to run.
    activeIndex_ = -1;
    activeName_.clear();
    throw;
  }
  activeIndex_ = project_.sceneIndex(name);
  activeName_ = name;
  ++sceneLoads_;
  sceneSettings_ = std::make_unique<nlohmann::json>(data->contains("settings") ? (*data)["settings"] : nlohmann::json());
  // Three passes over the roots and services: all flags are settled first, then the services learn
  // of the change, and just then do creation hooks run, which may look up any object in the scene.
  for (auto* r : roots) finishTree(*r);
  for (auto& s : services_) s->sceneChanged();
  for (auto* r : roots) bringToLife(*r);
}

const nlohmann::json& Runtime::templateData(const std::string& path) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return *it->second;
  const std::string file = "templates/" + path + ".json";
  auto data = readAssetJson(assetsDir_, "templates", path, "template");
  if (!data->is_object() || !data->contains("root") || !(*data)["root"].is_object())
    throw LoadError(file + ": needs a \"root\" object");
  // Cached by path after the checks pass, so a bad file is read again on the next request.
  return *templates_.emplace(path, std::move(data)).first->second;
}

// Proves that a scene builds by making a copy beside the running one and discarding it, so errors
// surface before anything is unloaded.
void Runtime::checkScene(const std::string& name) {
  const std::string file = "scenes/" + name + ".json";
  auto data = readAssetJson(assetsDir_, "scenes", name, "scene");
  if (!data->is_object() || !data->contains("objects")) throw LoadError(file + ": needs an \"objects\" list");
  SceneBuilder builder(*this, file);
  auto throwAway = [&] {
    for (auto* r : builder.roots()) destroyTree(*r);
    eraseDead();
  };
  try {
    builder.buildScene((*data)["objects"]);
    builder.finish();
  } catch (...) {
    throwAway();
    throw;
  }
  throwAway();  // never brought to life: no hook of the copy has run
}

void Runtime::reloadSceneNow() {
  if (activeName_.empty()) throw LoadError("no scene is running");
  const std::string name = activeName_;
  // Emptying the cache makes the check read the templates from disk again. On failure the old
  // cache returns and the scene runs on; on success the load reuses the templates just read.
  auto old = std::move(templates_);
  templates_.clear();
  try {
    checkScene(name);
  } catch (...) {
    templates_ = std::move(old);
    throw;
  }
  loadSceneNow(name);
}

// ---- frame loop ------------------------------------------------------------------------------------------

void Runtime::addService(std::unique_ptr<Service> s) { services_.push_back(std::move(s)); }

void Runtime::runHook(const std::vector<Behavior*>& list, void (Behavior::*hook)()) {
  // The count is taken once, so components added by a hook are not called in this pass. Indexing
  // stays valid if the vector grows, and the dead remain listed until eraseDead().
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behavior* b = list[i];
    if (b->started_ && b->enabledCalled_ && !b->destroyed_ && b->object_->activeInHierarchy_) (b->*hook)();
  }
}

void Runtime::runPhysicsSteps() {
  // At scale 1 a step is 0.02 s. A frame of 1/60 s adds about 0.83 of a step: the first frame runs
  // none, the second reaches 1.67, runs one and carries 0.67 over.
  for (double step = time_.takePhysicsSteps(); step > 0; step = time_.takePhysicsSteps()) {
    time_.setInStep(true);
    runHook(stepHooks_, &Behavior::onStep);
    for (auto& s : services_) s->physicsStep(static_cast<float>(step));
    ++physicsSteps_;
    time_.setInStep(false);
  }
}

void Runtime::runFirstFrames() {
  // Components that start here may create more; they start in this pass too.
  std::vector<Behavior*> waiting;
  for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
    Behavior* b = pendingStart_[i];
    if (b->destroyed_ || b->started_) continue;
    if (b->created_ && b->enabledCalled_ && b->object_->activeInHierarchy_) {
      b->started_ = true;
      b->onFirstFrame();
    } else {
      // Inactive or disabled components are kept and tried again each frame until they can start;
      // destroyed ones are dropped.
      waiting.push_back(b);
    }
  }
  pendingStart_ = std::move(waiting);
}

void Runtime::frame() {
  inFrame_ = true;
  time_.beginFrame(clock_->nextFrameSeconds());
  for (auto& s : services_) s->beginFrame();
  runPhysicsSteps();
  // Comes after the physics steps, and runHook() skips components that have not started, so a new
  // component's first step falls in a later frame.
  runFirstFrames();
  runHook(frameHooks_, &Behavior::onFrame);
  routines_->resumeTimed(time_.realtimeSinceStartup(), time_.time(), time_.frameCount());
  runHook(afterHooks_, &Behavior::onAfterFrame);
  for (auto& s : services_) s->render();
  // While this is set, a new EndOfFrame wait aims at the next frame instead of this one.
  inEndPhase_ = true;
  routines_->resumeEndOfFrame(time_.frameCount());
  inEndPhase_ = false;
  flushDestroys();
  for (auto& s : services_) s->endFrame();
  eraseDead();
  if (!pendingScene_.empty()) {
    // The request is cleared before loading because creation hooks in the new scene may ask for
    // another. inFrame_ is still set, so that one waits for the end of the next frame.
    const std::string next = std::move(pendingScene_);
    pendingScene_.clear();
    loadSceneNow(next);
  }
  inFrame_ = false;
}

void Runtime::runFrames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void Runtime::runFor(double realSeconds) {
  // The small margin stops rounding from adding a frame: one second at a fixed 1/60 s step takes
  // 60 frames even if their sum falls just short of 1.
  const double end = time_.realtimeSinceStartup() + realSeconds - 1e-9;
  while (time_.realtimeSinceStartup() < end) frame();
}

}  // namespace sb
