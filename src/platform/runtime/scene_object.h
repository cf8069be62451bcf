#pragma once
// SceneObject: a named, tagged, layered node of a scene with a 2D placement and owned components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/behavior.h"
#include "platform/runtime/component_registry.h"
#include "platform/runtime/ref.h"

namespace sb {

// 2D affine placement: p' = M p + t.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1;  // column-major 2x2: [a c; b d]
  float tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  Affine operator*(const Affine& o) const;
  Affine inverse() const;
  float rotationDegrees() const;
  Vec2 scale() const;  // lengths of the axes; x negative when mirrored
  static Affine make(Vec2 pos, float rotDeg, Vec2 scale);
};

class SceneObject {
 public:
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;
  ~SceneObject();

  int id() const { return id_; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  const std::string& tag() const { return tag_; }
  // Refused (returns false, logs, keeps the old tag) when the tag is not in the project's list.
  bool setTag(const std::string& tag);
  bool compareTag(const std::string& tag) const { return tag_ == tag; }

  int layer() const { return layer_; }
  void setLayer(int layer);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool on);

  SceneObject* parent() const { return parent_; }
  const std::vector<SceneObject*>& children() const { return children_; }
  SceneObject* root();
  // keepWorld: the world pose stays where it is (the local pose is recomputed).
  void setParent(SceneObject* parent, bool keepWorld = true);
  // Child by exact name; "a/b" walks down. Inactive children are found too.
  SceneObject* findChild(const std::string& path) const;
  bool isDescendantOf(const SceneObject* other) const;

  // Placement. Rotation is about z in degrees.
  Vec3 localPosition() const { return localPos_; }
  float localRotation() const { return localRot_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(float deg);
  void setLocalScale(Vec3 s);
  Vec3 position() const;
  float rotation() const;
  void setPosition(Vec3 p);
  void setRotation(float deg);
  Affine worldMatrix() const;
  Vec2 transformPoint(Vec2 local) const { return worldMatrix().apply(local); }
  Vec2 inverseTransformPoint(Vec2 world) const { return worldMatrix().inverse().apply(world); }
  Vec2 right() const;  // world direction of the local x axis

  // The physics write-back: sets the world pose without telling the object's components.
  void setWorldPoseQuiet(Vec2 pos, float rotDeg);

  // Components.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    c->setHookMask(hookMaskOf<T>());
    T& ref = *c;
    attach(std::move(c), ComponentRegistry::nameOf<T>());
    return ref;
  }
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth first, this object first. Inactive objects are skipped unless asked for.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = getComponent<T>()) return t;
    for (auto* ch : children_)
      if (auto* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then up the parents.
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (auto* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Behavior>>& components() const { return components_; }
  // The hooks that some component here overrides (HookBits); may still name one that was removed this frame.
  std::uint8_t hooksHere() const { return hooksHere_; }
  Behavior* componentByTypeName(const std::string& type) const;

  Runtime& runtime() const { return *runtime_; }
  bool keptAcrossLoads() const { return kept_; }
  bool destroyed() const { return destroyed_; }
  Lifetime& lifetime() { return lifetime_; }
  const Lifetime& lifetime() const { return lifetime_; }
  // The same token under a name no component field can hide (Ref uses it).
  const Lifetime& lifetimeToken() const { return lifetime_; }

 private:
  friend class Runtime;
  friend class SceneBuilder;
  SceneObject(Runtime& rt, int id, std::string name);

  void attach(std::unique_ptr<Behavior> c, const std::string& typeName);
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto* ch : children_) ch->collectInChildren<T>(out, includeInactive);
  }
  void refreshActive(bool parentActive);
  void collectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed);
  void notifyPoseSet();

  Runtime* runtime_;
  int id_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool kept_ = false;
  bool destroyed_ = false;
  bool built_ = false;  // false while the loader is still building this tree: no hooks yet
  std::uint8_t hooksHere_ = 0;
  SceneObject* parent_ = nullptr;
  std::vector<SceneObject*> children_;
  Vec3 localPos_{};
  float localRot_ = 0;
  Vec3 localScale_{1, 1, 1};
  std::vector<std::unique_ptr<Behavior>> components_;
  Lifetime lifetime_;
};

}  // namespace sb
