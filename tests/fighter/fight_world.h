#pragma once
// A small world for the fight tests: the real project and templates plus two test fighters (a full rig of
// simple boxes, no gravity) and hazard boxes, on a virtual clock of 1/100 s frames, with spies standing in
// for the managers that the fight calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/physics/contact.h"
#include "platform/runtime/runtime.h"

class SwapColorOnHit;
class HealthScript;
class MovementScript;

namespace fight_test {

// Frames of 1/100 s: every window of the fight (0.1, 0.2, 0.25, 0.3, 0.5, 1, 6.25 s) is a whole number of frames.
constexpr double kStep = 0.01;

// Every call the fight makes into a manager, as one line ("SlowOnHit", "Text HEAD KICK", ...).
struct CallLog {
  std::vector<std::string> lines;
  int count(const std::string& line) const;
  bool has(const std::string& line) const { return count(line) > 0; }
  void clear() { lines.clear(); }
};

class FightWorld : public ::testing::Test {
 protected:
  FightWorld();
  ~FightWorld() override;

  sb::Runtime& rt() { return *rt_; }
  void frames(int n) { rt_->runFrames(n); }
  // Frames until at least `seconds` of real time have passed since now.
  void realSeconds(double seconds);
  double realNow() const { return rt_->time().realtimeSinceStartup(); }

  // A test fighter at x; side "Player" (layer Player1) or "Enemy" (layer Enemy1, or as told).
  sb::SceneObject& fighter(const std::string& side, float x, const std::string& layer = "");
  // A box tagged "SPIKES" carrying a TypeAttack of the given kind ("SPIKES", "BULLET").
  sb::SceneObject& hazard(const std::string& kind, sb::Vec2 at = {0, 8});
  SwapColorOnHit& part(sb::SceneObject& fighter, const std::string& name);
  HealthScript& health(sb::SceneObject& fighter);
  MovementScript& movement(sb::SceneObject& fighter);

  // Installs the manager spies (all of them, or none): calls land in `calls`.
  void installManagers();
  // The GUIManager spy's flags; installManagers() must have run.
  void setMatchFlags(bool modeBoxer, bool twoPlayerSolo, bool endless);

  static sb::Contact contactWith(sb::SceneObject& other, sb::Vec2 point, int points = 1);

  CallLog calls;
  sb::SceneObject* managers = nullptr;

 private:
  static const std::string& assetsDir();
  std::unique_ptr<sb::Runtime> rt_;
};

}  // namespace fight_test
