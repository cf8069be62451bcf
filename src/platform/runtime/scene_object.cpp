/*
 * Placement and active state both depend on the chain of parents. World poses are not stored:
 * worldMatrix() multiplies the local poses up the chain at each call, and the world setters go
 * back to local values through the parent's inverse. Setters then call notifyPoseSet() so that the
 * subtree's components hear of the move, which setWorldPoseQuiet() leaves out. Hooks are started
 * from here only once built_ is set, so a tree under construction can be changed without running
 * them.
 */
#include "platform/runtime/scene_object.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"

namespace sb {

// The product applies o first and this second, so a parent stands on the left: parent * local.
Affine Affine::operator*(const Affine& o) const {
  Affine r;
  r.a = a * o.a + c * o.b;
  r.b = b * o.a + d * o.b;
  r.c = a * o.c + c * o.d;
  r.d = b * o.c + d * o.d;
  r.tx = a * o.tx + c * o.ty + tx;
  r.ty = b * o.tx + d * o.ty + ty;
  return r;
}

Affine Affine::inverse() const {
  const float det = a * d - b * c;
  // A scale of 0 on either axis makes det 0. The inverse then collapses to zeros and maps every
  // point to (0, 0), instead of spreading infinities or NaN.
  const float inv = std::fabs(det) > 1e-12f ? 1.0f / det : 0.0f;
  Affine r;
  r.a = d * inv;
  r.b = -b * inv;
  r.c = -c * inv;
  r.d = a * inv;
  r.tx = -(r.a * tx + r.c * ty);
  r.ty = -(r.b * tx + r.d * ty);
  return r;
}

float Affine::rotationDegrees() const { return std::atan2(b, a) * kRadToDeg; }

Vec2 Affine::scale() const {
  const float sx = std::sqrt(a * a + b * b);
  const float sy = std::sqrt(c * c + d * d);
  // A negative determinant means mirrored, and the sign is put on x whichever axis was flipped: a
  // scale of (1, -1) comes back as (-1, 1).
  return {(a * d - b * c) < 0 ? -sx : sx, sy};
}

Affine Affine::make(Vec2 pos, float rotDeg, Vec2 s) {
  const float r = rotDeg * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, pos.x, pos.y};
}

SceneObject::SceneObject(Runtime& rt, int id, std::string name) : runtime_(&rt), id_(id), name_(std::move(name)) {}

// Components go newest first, an order that the vector's own destructor does not promise.
SceneObject::~SceneObject() {
  while (!components_.empty()) components_.pop_back();
}

bool SceneObject::setTag(const std::string& tag) {
  if (!runtime_->project().hasTag(tag)) {
    log::warn("Tag: " + tag + " is not defined.");
    return false;
  }
  tag_ = tag;
  return true;
}

void SceneObject::setLayer(int layer) {
  if (layer < 0 || layer >= Project::kLayerCount || layer == layer_) return;
  layer_ = layer;
  if (!built_) return;
  // A hook may attach a component and make the vector reallocate, so this goes by index and reads
  // the size each time.
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_) components_[i]->onLayerSet();
}

void SceneObject::setActive(bool on) {
  if (activeSelf_ == on || destroyed_) return;
  activeSelf_ = on;
  // Under an inactive parent only activeSelf_ changes; the effective state follows when the parent
  // is switched on.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActive(bool parentActive) {
  // Flags first, for the whole subtree, so a component switched on with its object already sees its children
  // active (as after a load); then the hooks, top down.
  std::vector<SceneObject*> changed;
  collectActiveChanges(parentActive, changed);
  for (auto* o : changed) {
    // An earlier hook in this loop may have destroyed or switched this object, so its present
    // flags decide.
    if (!o->built_ || o->destroyed_) continue;
    if (o->activeInHierarchy_)
      runtime_->onActivated(*o);
    else
      runtime_->onDeactivated(*o);
  }
}

void SceneObject::collectActiveChanges(bool parentActive, std::vector<SceneObject*>& changed) {
  const bool now = parentActive && activeSelf_;
  // Descendants depend on this object only through this flag, so if it stays the same the whole
  // branch can be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  runtime_->activeChanged(*this);
  changed.push_back(this);
  for (auto* ch : children_) ch->collectActiveChanges(now, changed);
}

SceneObject* SceneObject::root() {
  SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool SceneObject::isDescendantOf(const SceneObject* other) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == other) return true;
  return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorld) {
  // Moving under itself or a descendant would close a loop, and the walks up parent_ would never
  // end.
  if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(this))) return;
  // The world pose has to be read before parent_ changes, because it is computed through the old
  // parent.
  const Affine world = worldMatrix();
  const float worldZ = position().z;
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    const Affine local = parent_ ? parent_->worldMatrix().inverse() * world : world;
    localPos_ = {local.tx, local.ty, worldZ - (parent_ ? parent_->position().z : 0.0f)};
    // A mirrored placement is a rotation of the negated x axis with x scale negative.
    const Vec2 s = local.scale();
    // For a pure y flip (a = 1, d = -1), s is (-1, 1) and the angle is a half turn, which together
    // give the same flip.
    localRot_ = s.x < 0 ? std::atan2(-local.b, -local.a) * kRadToDeg : local.rotationDegrees();
    localScale_ = {s.x, s.y, localScale_.z};
  }
  // The local pose is already recomputed here, so activation hooks see the final placement.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
  notifyPoseSet();
}

// For "a/b" the first pass takes "a" and sets start to 2, and the second takes "b" and stops. The
// first live child with a matching name wins without backtracking, and a missing part gives null.
SceneObject* SceneObject::findChild(const std::string& path) const {
  const SceneObject* cur = this;
  std::size_t start = 0;
  while (cur) {
    const std::size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const SceneObject* next = nullptr;
    for (auto* ch : cur->children_)
      if (!ch->destroyed_ && ch->name_ == part) {
        next = ch;
        break;
      }
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(cur);
}

void SceneObject::setLocalPosition(Vec3 p) {
  localPos_ = p;
  notifyPoseSet();
}
void SceneObject::setLocalRotation(float deg) {
  localRot_ = deg;
  notifyPoseSet();
}
void SceneObject::setLocalScale(Vec3 s) {
  localScale_ = s;
  notifyPoseSet();
}

Affine SceneObject::worldMatrix() const {
  const Affine local = Affine::make(localPos_.xy(), localRot_, localScale_.xy());
  return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 SceneObject::position() const {
  const Affine m = worldMatrix();
  float z = 0;
  // Depth bypasses the matrix: the z offsets simply add up, unaffected by scale, which is why
  // setPosition() subtracts the parent's z.
  for (const SceneObject* o = this; o; o = o->parent_) z += o->localPos_.z;
  return {m.tx, m.ty, z};
}

float SceneObject::rotation() const { return worldMatrix().rotationDegrees(); }

Vec2 SceneObject::right() const { return worldMatrix().applyVector({1, 0}).normalized(); }

void SceneObject::setPosition(Vec3 p) {
  if (parent_) {
    const Vec2 local = parent_->worldMatrix().inverse().apply(p.xy());
    localPos_ = {local.x, local.y, p.z - parent_->position().z};
  } else {
    localPos_ = p;
  }
  notifyPoseSet();
}

void SceneObject::setRotation(float deg) {
  setWorldPoseQuiet(position().xy(), deg);
  notifyPoseSet();
}

void SceneObject::setWorldPoseQuiet(Vec2 pos, float rotDeg) {
  if (!parent_) {
    localPos_.x = pos.x;
    localPos_.y = pos.y;
    localRot_ = rotDeg;
    return;
  }
  const Affine pm = parent_->worldMatrix();
  const Affine inv = pm.inverse();
  const Vec2 local = inv.apply(pos);
  localPos_.x = local.x;
  localPos_.y = local.y;
  // The common case, a parent that only turns and scales evenly: angles just subtract.
  if (localScale_.x > 0 && std::fabs(pm.a - pm.d) < 1e-6f && std::fabs(pm.b + pm.c) < 1e-6f) {
    // The remainder keeps the angle within -180 to 180: 170 under a parent at -30 gives 200,
    // stored as -160.
    localRot_ = std::remainder(rotDeg - std::atan2(pm.b, pm.a) * kRadToDeg, 360.0f);
    return;
  }
  // The local x axis is the world direction seen from the parent (handles mirrored parents too).
  const float r = rotDeg * kDegToRad;
  Vec2 axis = inv.applyVector({std::cos(r), std::sin(r)});
  if (localScale_.x < 0) axis = -axis;  // our own mirror turns the x axis round
  // Only the direction matters to atan2, so the length that the parent's scale gives the axis
  // needs no normalizing.
  localRot_ = std::atan2(axis.y, axis.x) * kRadToDeg;
}

void SceneObject::notifyPoseSet() {
  // An unbuilt or destroyed object also cuts off its whole branch.
  if (!built_ || destroyed_) return;
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroyed_) components_[i]->onPoseSet();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->notifyPoseSet();
}

void SceneObject::attach(std::unique_ptr<Behavior> c, const std::string& typeName) {
  Behavior& b = *c;
  b.object_ = this;
  // Only the address is kept, so the string must outlive the component.
  b.typeName_ = &typeName;
  components_.push_back(std::move(c));
  hooksHere_ |= b.hookMask();
  runtime_->registerComponent(*this, b);
  if (built_ && activeInHierarchy_ && !destroyed_) {
    b.created_ = true;
    b.onCreate();
    // onCreate may have disabled or destroyed the component, or led to its onEnable already, so
    // the state is read again. The flag is set before the call so that a nested check finds it.
    if (b.enabled_ && !b.destroyed_ && !b.enabledCalled_) {
      b.enabledCalled_ = true;
      b.onEnable();
    }
  }
}

Behavior* SceneObject::componentByTypeName(const std::string& type) const {
  for (auto& c : components_)
    if (!c->destroyed_ && c->typeName() == type) return c.get();
  return nullptr;
}

}  // namespace sb
