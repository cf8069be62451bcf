#pragma once
// The game's menu scenes over a small catalogue of their own: a copy of the game's assets folder (links to its
// templates, sounds and scenes) with a modes.json and a build list of stand-in levels, so taps can start levels.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "menus/CoinManager.h"
#include "menus/GameSpeed.h"
#include "menus/RAMMode.h"
#include "platform/input/input_service.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "platform/ui/ui_layout.h"
#include "support/temp_dir.h"
#include "support/test_world.h"

namespace sbtest {

inline const char* kMenuModes = R"({"modes": [
  {"keyMode": "Classic", "nameUI": "Classic", "maxLevel": 3, "price": 0, "imageMode": "", "keyNext": ""},
  {"keyMode": "Ninja", "nameUI": "Ninja Road", "maxLevel": 2, "price": 1000, "imageMode": "", "keyNext": "Classic"}]})";

class MenuAssets {
 public:
  MenuAssets() {
    namespace fs = std::filesystem;
    const fs::path game = gameAssets();
    const fs::path out = dir_.path();
    fs::create_directory_symlink(game / "templates", out / "templates");
    fs::create_directory_symlink(game / "sounds", out / "sounds");
    fs::create_directory(out / "scenes");
    for (const char* s : {"Launch", "Menu"})
      fs::create_symlink(game / "scenes" / (std::string(s) + ".json"), out / "scenes" / (std::string(s) + ".json"));
    const std::vector<std::string> levels{"Classic_1", "Classic_2", "Classic_3", "Ninja_1", "Ninja_2",
                                          "EndlessMode", "2 Player", "2PlayerBoxer"};
    for (const auto& l : levels)
      std::ofstream(out / "scenes" / (l + ".json")) << R"({"objects": [{"name": "Level"}]})";
    std::ifstream in(game / "project.json");
    nlohmann::json project = nlohmann::json::parse(in);
    project["scenes"] = {"Launch", "Menu"};
    for (const auto& l : levels) project["scenes"].push_back(l);
    std::ofstream(out / "project.json") << project.dump();
    std::ofstream(out / "modes.json") << kMenuModes;
  }
  const std::string& path() const { return dir_.path(); }

 private:
  TempDir dir_;
};

// Fresh saved state and records, the menu assets, and taps on widgets by object name through the finger path.
struct MenuWorld {
  MenuWorld() : world(assets.path()) {
    sb::closeStore();
    RAMMode::reset();
    CoinManager::coin = CoinManager::totalStar = 0;
    game_speed::pin(std::nullopt);
    sb::Screen::setSize(1920, 1080);
  }
  ~MenuWorld() {
    world.runtime.reset();
    RAMMode::reset();
    sb::closeStore();
    sb::Screen::setSize(1280, 720);
  }
  sb::Runtime& rt() { return world.rt(); }
  // The daily-reward window shows on the first start of each day; tests of the other panels close it as a
  // player would before going on, unless asked to leave it.
  void load(const std::string& scene, bool leaveDailyWindow = false) {
    rt().loadSceneNow(scene);
    world.frames(2);
    if (!leaveDailyWindow && shown("btnCloseDaily")) tap("btnCloseDaily");
  }
  void seconds(double s) { world.seconds(s); }
  sb::InputService& input() { return *rt().service<sb::InputService>(); }

  // Any object by exact name, active or not.
  sb::SceneObject* find(const std::string& name) {
    for (sb::SceneObject* r : rt().rootObjects())
      if (sb::SceneObject* o = r->name() == name ? r : findUnder(*r, name)) return o;
    return nullptr;
  }
  bool shown(const std::string& name) {
    sb::SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  // A finger down and up at the widget's centre, one frame apart.
  void tap(const std::string& name) {
    sb::SceneObject* o = find(name);
    ASSERT_NE(o, nullptr) << name;
    const auto at = sb::ui::placementOf(*o);
    ASSERT_TRUE(at.has_value()) << name;
    const sb::Vec2 c = at->screenBox().center();
    input().pressFinger(1, c);
    world.frames(1);
    input().releaseFinger(1, c);
    world.frames(1);
  }
  template <class T>
  T* component(const std::string& name) {
    sb::SceneObject* o = find(name);
    return o ? o->getComponent<T>() : nullptr;
  }

  MenuAssets assets;
  TestWorld world;

 private:
  static sb::SceneObject* findUnder(sb::SceneObject& o, const std::string& name) {
    for (sb::SceneObject* c : o.children()) {
      if (c->name() == name) return c;
      if (sb::SceneObject* f = findUnder(*c, name)) return f;
    }
    return nullptr;
  }
};

}  // namespace sbtest
