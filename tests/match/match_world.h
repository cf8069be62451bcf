#pragma once
// A small match on the virtual clock (1/100 s frames, so every wait of the match flow is a whole number of
// frames): a throw-away assets folder with the game's tags and layers and scenes made of the match pieces
// (controller, roster, director, HUD, fade, end and pause screens), bare enemies and a player.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/runtime.h"
#include "support/test_world.h"

namespace match_test {

constexpr double kStep = 0.01;

// What a fixture level holds.
struct Level {
  int enemies = 2;
  bool player = true;
  bool endless = false;
  bool twoPlayer = false;
  bool smooth = false;       // smooth spawning with a wave spawner
  int poolSize = 0;          // the spawner's maxEnemy (endless or smooth)
  bool joystickButtons = true;
  float timeScale = 1.0f;    // the director's normal time scale
};

nlohmann::json matchScene(const Level& level);

class MatchWorld : public ::testing::Test {
 protected:
  MatchWorld();
  ~MatchWorld() override;

  // Writes scenes/NAME.json into the fixture's assets; an empty scene unless given.
  void writeScene(const std::string& name, const nlohmann::json& scene = nlohmann::json{{"objects", nlohmann::json::array()}});
  // Writes the level and loads it, as the level list would: RAMMode names it first.
  void play(const std::string& name, const Level& level = {});

  sb::Runtime& rt() { return world_->rt(); }
  void frames(int n) { world_->frames(n); }
  void seconds(double s) { frames(static_cast<int>(s / kStep + 0.5)); }
  double realNow() const { return world_->now(); }
  sb::SceneObject& find(const std::string& name);
  std::vector<sb::SceneObject*> livingEnemies();
  // Kills an enemy through its own death path.
  void kill(sb::SceneObject& enemy);
  void killPlayer();
  // Runs the match start: 0.5 s to the countdown (with the panels skipped), 4 s of countdown.
  void skipToPlay();

  std::filesystem::path assets_;

 private:
  std::unique_ptr<sbtest::TestWorld> world_;
};

}  // namespace match_test
