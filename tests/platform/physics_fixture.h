#pragma once
// A small physics world for the physics tests: one step per frame (frames of 0.02 s), helpers to build bodies,
// and a component that writes down the contacts it is told about.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"
#include "support/test_world.h"

// Counts contact and trigger callbacks, by kind, with the step they came in.
struct ContactProbe : sb::Behavior {
  struct Seen {
    std::string kind;
    std::int64_t step;
    sb::Contact contact;
  };
  std::vector<Seen> seen;
  void note(const char* kind, const sb::Contact& c) {
    seen.push_back({kind, sb::PhysicsWorld::of(object().runtime())->stepCount(), c});
  }
  void onContactBegin(const sb::Contact& c) override { note("begin", c); }
  void onContactStay(const sb::Contact& c) override { note("stay", c); }
  void onTriggerEnter(const sb::Contact& c) override { note("enter", c); }
  void onTriggerStay(const sb::Contact& c) override { note("tstay", c); }
  int count(const std::string& kind) const {
    int n = 0;
    for (auto& s : seen) n += s.kind == kind;
    return n;
  }
  const Seen* last(const std::string& kind) const {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }
  // Kinds seen in one step, in order.
  std::vector<std::string> inStep(std::int64_t step) const {
    std::vector<std::string> out;
    for (auto& s : seen)
      if (s.step == step) out.push_back(s.kind);
    return out;
  }
};

struct PhysicsTest : ::testing::Test {
  sbtest::TestWorld world{sbtest::fixtureAssets("physics"), 0.02};

  sb::Runtime& rt() { return world.rt(); }
  sb::PhysicsWorld& physics() { return *sb::PhysicsWorld::of(rt()); }
  std::int64_t steps() { return physics().stepCount(); }
  void step(int n = 1) { world.frames(n); }
  int layer(const std::string& name) { return rt().project().layerIndex(name); }

  // An object at pos with a body of the given type and a box collider of the given size.
  sb::SceneObject& box(const std::string& name, sb::Vec2 pos, sb::Vec2 size,
                       sb::BodyType type = sb::BodyType::Dynamic, float rotation = 0) {
    auto& o = rt().createObject(name);
    o.setPosition(pos);
    o.setRotation(rotation);
    o.addComponent<sb::Body>().bodyType = type;
    o.addComponent<sb::BoxCollider>().size = size;
    return o;
  }
  sb::SceneObject& floor(float top = 0, float width = 40) {
    return box("Floor", {0, top - 0.5f}, {width, 1}, sb::BodyType::Static);
  }
  static sb::Body& bodyOf(sb::SceneObject& o) { return *o.getComponent<sb::Body>(); }
  static sb::BoxCollider& boxOf(sb::SceneObject& o) { return *o.getComponent<sb::BoxCollider>(); }
};
