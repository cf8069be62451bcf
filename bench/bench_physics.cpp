// Stepping worlds of ragdoll rigs through the physics layer (runtime frames with real scene objects and
// components) against the same worlds built on Box2D alone. Prints both costs per step and their ratio.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "platform/physics/joints.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/runtime.h"

namespace {

constexpr int kStepsPerRun = 100;  // from a fresh world: the rigs drop, land and fold up
constexpr float kSpacing = 3.0f;

// One rig: 13 boxes in a tree, each welded to its parent; the knees have a soft weld and a limited hinge.
struct Part {
  const char* name;
  int parent;  // index into the rig, -1 for the root part
  float x, y, w, h;
  bool knee;
  float lower, upper;  // knee limits, degrees
};
const std::vector<Part>& rig() {
  static const std::vector<Part> parts{
      {"Pelvis", -1, 0, 2.0f, 0.5f, 0.3f, false, 0, 0},
      {"Belly", 0, 0, 2.375f, 0.5f, 0.4f, false, 0, 0},
      {"Chest", 1, 0, 2.85f, 0.6f, 0.5f, false, 0, 0},
      {"Neck", 2, 0, 3.2f, 0.2f, 0.15f, false, 0, 0},
      {"Head", 3, 0, 3.5f, 0.4f, 0.4f, false, 0, 0},
      {"ArmUpperL", 2, -0.58f, 2.95f, 0.5f, 0.15f, false, 0, 0},
      {"ArmLowerL", 5, -1.11f, 2.95f, 0.5f, 0.15f, false, 0, 0},
      {"ArmUpperR", 2, 0.58f, 2.95f, 0.5f, 0.15f, false, 0, 0},
      {"ArmLowerR", 7, 1.11f, 2.95f, 0.5f, 0.15f, false, 0, 0},
      {"LegUpperL", 0, -0.15f, 1.42f, 0.18f, 0.8f, false, 0, 0},
      {"LegLowerL", 9, -0.15f, 0.59f, 0.16f, 0.8f, true, -10, 43},
      {"LegUpperR", 0, 0.15f, 1.42f, 0.18f, 0.8f, false, 0, 0},
      {"LegLowerR", 11, 0.15f, 0.59f, 0.16f, 0.8f, true, -43, 10},
  };
  return parts;
}
constexpr float kKneeFrequency = 6.0f;

float floorWidth(int rigs) { return kSpacing * static_cast<float>(rigs) + 10.0f; }

// ---- through the layer -----------------------------------------------------------------------------------

std::unique_ptr<sb::Runtime> layerWorld(int rigs) {
  auto rt = std::make_unique<sb::Runtime>(
      sb::Project::parse(R"({"tags": ["Untagged"], "layers": ["Default"], "scenes": []})", "bench"), ".",
      std::make_unique<sb::VirtualClock>(0.02));
  rt->addService(std::make_unique<sb::PhysicsWorld>(*rt));
  auto& floor = rt->createObject("Floor");
  floor.setPosition({floorWidth(rigs) / 2 - 5, -0.5f});
  floor.addComponent<sb::Body>().bodyType = sb::BodyType::Static;
  floor.addComponent<sb::BoxCollider>().size = {floorWidth(rigs), 1};
  for (int r = 0; r < rigs; ++r) {
    auto& root = rt->createObject("Fighter" + std::to_string(r));
    root.setPosition({kSpacing * static_cast<float>(r), 0});
    std::vector<sb::Body*> bodies;
    for (const Part& p : rig()) {
      auto& o = rt->createObject(p.name, &root);
      o.setLocalPosition({p.x, p.y, 0});
      bodies.push_back(&o.addComponent<sb::Body>());
      o.addComponent<sb::BoxCollider>().size = {p.w, p.h};
      if (p.parent < 0) continue;
      auto& weld = o.addComponent<sb::FixedJoint>();
      weld.connectedBody = bodies[static_cast<std::size_t>(p.parent)];
      weld.dampingRatio = 1;
      if (!p.knee) continue;
      weld.frequency = kKneeFrequency;
      auto& knee = o.addComponent<sb::HingeJoint>();
      knee.connectedBody = bodies[static_cast<std::size_t>(p.parent)];
      knee.anchor = {0, p.h / 2 + 0.015f};
      knee.setLimits(p.lower, p.upper);
      knee.setUseLimits(true);
    }
  }
  return rt;
}

// ---- on Box2D alone --------------------------------------------------------------------------------------

b2Body* boxBody(b2World& w, b2BodyType type, b2Vec2 pos, float width, float height) {
  b2BodyDef def;
  def.type = type;
  def.position = pos;
  def.angularDamping = 0.05f;
  b2Body* b = w.CreateBody(&def);
  b2PolygonShape shape;
  shape.SetAsBox(width / 2, height / 2);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = 1.0f / (width * height);  // mass 1, as the layer's default
  fd.friction = 0.4f;
  b->CreateFixture(&fd);
  return b;
}

std::unique_ptr<b2World> directWorld(int rigs) {
  auto w = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  boxBody(*w, b2_staticBody, {floorWidth(rigs) / 2 - 5, -0.5f}, floorWidth(rigs), 1);
  for (int r = 0; r < rigs; ++r) {
    const float x0 = kSpacing * static_cast<float>(r);
    std::vector<b2Body*> bodies;
    for (const Part& p : rig()) {
      b2Body* b = boxBody(*w, b2_dynamicBody, {x0 + p.x, p.y}, p.w, p.h);
      bodies.push_back(b);
      if (p.parent < 0) continue;
      b2Body* parent = bodies[static_cast<std::size_t>(p.parent)];
      b2WeldJointDef weld;
      weld.bodyA = parent;
      weld.bodyB = b;
      weld.localAnchorA = parent->GetLocalPoint(b->GetPosition());
      weld.localAnchorB.SetZero();
      weld.referenceAngle = 0;
      if (p.knee) b2AngularStiffness(weld.stiffness, weld.damping, kKneeFrequency, 1, parent, b);
      w->CreateJoint(&weld);
      if (!p.knee) continue;
      b2RevoluteJointDef hinge;
      hinge.bodyA = parent;
      hinge.bodyB = b;
      hinge.localAnchorB.Set(0, p.h / 2 + 0.015f);
      hinge.localAnchorA = parent->GetLocalPoint(b->GetWorldPoint(hinge.localAnchorB));
      hinge.enableLimit = true;
      hinge.lowerAngle = p.lower * b2_pi / 180;
      hinge.upperAngle = p.upper * b2_pi / 180;
      w->CreateJoint(&hinge);
    }
  }
  return w;
}

// ---- the benchmarks --------------------------------------------------------------------------------------

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

template <class F>
double secondsOf(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Each iteration steps a fresh layer world and a fresh Box2D world of the same rigs, one right after the other
// (in alternating order), so that both meet the same load on a shared machine; the ratio is the median of the
// iterations' ratios. The time shown is the layer's.
void BM_Rigs(benchmark::State& state) {
  const int rigs = static_cast<int>(state.range(0));
  std::vector<double> layer, direct, ratio;
  for (auto _ : state) {
    auto rt = layerWorld(rigs);
    rt->frame();  // the first step builds the joints: part of making the world
    auto w = directWorld(rigs);
    w->Step(0.02f, 8, 3);  // the same first step
    const auto runLayer = [&] { rt->runFrames(kStepsPerRun); };  // one step a frame
    const auto runDirect = [&] {
      for (int i = 0; i < kStepsPerRun; ++i) w->Step(0.02f, 8, 3);
    };
    double l, d;
    if (layer.size() % 2 == 0) {
      l = secondsOf(runLayer);
      d = secondsOf(runDirect);
    } else {
      d = secondsOf(runDirect);
      l = secondsOf(runLayer);
    }
    state.SetIterationTime(l);
    layer.push_back(l * 1e6 / kStepsPerRun);
    direct.push_back(d * 1e6 / kStepsPerRun);
    ratio.push_back(l / d);
    // The same bodies (the layer's world has one more: the ground for colliders without a body) and joints.
    const b2World& lw = sb::PhysicsWorld::of(*rt)->native();
    if (lw.GetBodyCount() != w->GetBodyCount() + 1 || lw.GetJointCount() != w->GetJointCount())
      state.SkipWithError("the two worlds differ");
  }
  state.counters["layer_us"] = median(layer);
  state.counters["box2d_us"] = median(direct);
  state.counters["ratio"] = median(ratio);
  state.SetItemsProcessed(state.iterations() * kStepsPerRun);
}
BENCHMARK(BM_Rigs)->Arg(10)->Arg(40)->UseManualTime()->Iterations(25)->Unit(benchmark::kMillisecond);

// Writes the usual table, then per rig count the cost of one step of each world and their ratio.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs)
      if (r.counters.count("ratio")) rows_.push_back({r.run_name.args, r.counters.at("layer_us").value,
                                                       r.counters.at("box2d_us").value, r.counters.at("ratio").value});
  }
  void printRatios() const {
    std::printf("\nper physics step, medians (us)      layer      Box2D    ratio\n");
    for (const auto& row : rows_)
      std::printf("%3s rigs                        %9.1f  %9.1f    %.3f\n", row.args.c_str(), row.layer, row.direct,
                  row.ratio);
  }

 private:
  struct Row {
    std::string args;
    double layer, direct, ratio;
  };
  std::vector<Row> rows_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatios();
  benchmark::Shutdown();
  return 0;
}
