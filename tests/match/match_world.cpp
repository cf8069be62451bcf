/*
 * Builds small match scenes as JSON, writes them with a project file and enemy templates into a
 * temporary assets folder, and lets the real runtime load them, so tests can play a match without
 * the shipped levels. The helpers each return one piece and matchScene joins them. Components
 * refer to objects by slash paths such as HUD/GUIPlay/txtTime, so a name and the paths that use it
 * must change together. The fixture also resets the state that outlives a scene, namely the store,
 * RAMMode, the coins and the BadLogic flags, before and after each test.
 */
#include "match/match_world.h"

#include <fstream>
#include <random>

#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace match_test {
namespace {

// The extra pair of braces round the component makes a list with one object in it; without it the
// component's fields would not form a list entry.
json label(const std::string& name, const std::string& text = "") {
  return {{"name", name}, {"components", {{{"type", "UiLabel"}, {"text", text}}}}};
}

// The path to the text is built from the name, so Banner gives HUD/Banner/Text. It resolves as
// long as the object is a direct child of HUD and keeps its child Text.
json banner(const std::string& name) {
  return {{"name", name},
          {"components", {{{"type", "CountdownReadyEffect"}, {"txtNumber", "HUD/" + name + "/Text"}}}},
          {"children", {label("Text")}}};
}

json object(const std::string& name, json components = json::array(), json children = json::array()) {
  return {{"name", name}, {"components", std::move(components)}, {"children", std::move(children)}};
}

json hud(const Level& level) {
  json comp = {{"type", "GUIScreenSpace"},
               {"txtTime", "HUD/GUIPlay/txtTime"},
               {"txtCoin", "HUD/GUIPlay/txtCoin"},
               {"countdownready", "HUD/Countdown"},
               {"panelWin_Lose", "HUD/Banner"},
               {"GUIPlay", "HUD/GUIPlay"},
               {"btnPause", "HUD/btnPause"}};
  json children = {object("GUIPlay", json::array(), {label("txtTime"), label("txtCoin"), label("txtTitle", "time :")}),
                   object("btnPause", {{{"type", "UiButton"}, {"onClick", {{{"object", "HUD"}, {"call", "GUIScreenSpace.clickPause"}}}}}}),
                   banner("Countdown"), banner("Banner")};
  // The reference and the object it names are added together. With the option off the component
  // has no such key at all, not a path that leads nowhere.
  if (level.joystickButtons) {
    comp["canvasJoyLeft"] = "HUD/JoyLeft";
    comp["canvasJoyRight"] = "HUD/JoyRight";
    children.push_back(object("JoyLeft"));
    children.push_back(object("JoyRight"));
  }
  if (level.twoPlayer) {
    comp["CanvasPlayerSecond"] = "HUD/Player2";
    children.push_back(object("Player2"));
  }
  return object("HUD", {comp}, children);
}

// The same builder serves the fighters placed in a scene and the roots of the enemy templates. The
// tag decides the rest: a Player also gets its setup and movement components, and the endless flag
// goes straight to the health component.
json fighter(const std::string& name, const std::string& tag, int health, bool endless = false) {
  json o = object(name, {{{"type", "HealthScript"}, {"health", health}, {"endlessMode", endless}}}, {object("CenterPoint"), object("FollowPoint")});
  o["tag"] = tag;
  if (tag == "Player") {
    o["components"].push_back({{"type", "SetupScript"}, {"nameLayer_body", "Player"}});
    o["components"].push_back({{"type", "PlayerMovement"}});
  }
  return o;
}

json spawner(const Level& level) {
  json points = json::array();
  json children = json::array();
  const float xs[] = {-8, 8, 8};  // ties on purpose: the lower index wins
  for (int i = 0; i < 3; ++i) {
    // The points come out at (-8, 0), (8, 2) and (8, 4), so the second and third share their x and
    // differ in height alone.
    children.push_back({{"name", "Point" + std::to_string(i)}, {"position", {xs[i], 2.0f * static_cast<float>(i), 0}}});
    points.push_back("Spawner/Point" + std::to_string(i));
  }
  // Both kinds of spawner take the same fields. The endless one gets its own template, whose
  // health component has endlessMode set; with the plain template its enemies would not be marked
  // as endless.
  json comp = {{"type", level.endless ? "EndlessModeManager" : "VikingSpawnEnemy"},
               {"enemies", {level.endless ? "test/EndlessEnemy" : "test/Enemy"}},
               {"maxEnemy", level.poolSize},
               {"posSpawn", points}};
  return object("Spawner", {comp}, children);
}

}  // namespace

json matchScene(const Level& level) {
  json managers = {{"type", "GUIManager"},
                   {"endGameScript", "EndScreen"},
                   {"pauseGameScript", "PauseScreen"},
                   {"MissionPanel", "MissionPanel"},
                   {"fadeScript", "Fade"},
                   {"EndlessMode", level.endless},
                   {"TwoPlayerSolo", level.twoPlayer}};
  if (level.joystickButtons) {
    managers["btnJoyLeft"] = "BtnJoyLeft";
    managers["btnJoyRight"] = "BtnJoyRight";
  }
  // The button itself is part of every end screen built here, but the manager gets its reference
  // in endless levels alone.
  if (level.endless) managers["btnVideoAds"] = "EndScreen/btnVideoAds";
  json objects = {
      object("Main Camera", {{{"type", "Camera"}, {"orthographicSize", 5}}}),
      object("Managers", {managers,
                          {{"type", "EnemiesManager"}, {"SpawnSmooth", level.smooth}},
                          {{"type", "SlowMotionScript"}, {"timeScale", level.timeScale}, {"smooth", 0.05}, {"ortgSizeNormal", 15.9}},
                          {{"type", "MissionManager"}}}),
      hud(level),
      object("Fade", {{{"type", "FadeScript"}, {"blockClick", "Fade/Block"}, {"img", "Fade"}}, {{"type", "UiImage"}}},
             {object("Block")}),
      object("MissionPanel"),
      object("EndScreen",
             {{{"type", "EndGameScript"},
               {"titleLose", "EndScreen/titleLose"},
               {"titleWin", "EndScreen/titleWin"},
               {"btnNextLevel", "EndScreen/btnNextLevel"},
               {"endgameNormal", "EndScreen/endgameNormal"},
               {"endLessModeGo", "EndScreen/endLessModeGo"},
               {"txtBestkill", "EndScreen/txtBestkill"},
               {"txtCurrentkill", "EndScreen/txtCurrentkill"}}},
             {object("titleLose"), object("titleWin"), object("btnNextLevel"), object("endgameNormal"), object("endLessModeGo"),
              label("txtBestkill"), label("txtCurrentkill"), object("btnVideoAds", {{{"type", "UiButton"}}})}),
      object("PauseScreen", {{{"type", "PauseGameScript"}}}),
      object("BtnJoyLeft"),
      object("BtnJoyRight"),
  };
  if (level.player) objects.push_back(fighter("Player", "Player", 3));
  // Names count from 1, so two enemies are Enemy1 and Enemy2, the names the tests look up. Each
  // has 1 health against the player's 3.
  for (int i = 0; i < level.enemies; ++i)
    objects.push_back(fighter("Enemy" + std::to_string(i + 1), "Enemy", 1, level.endless));
  // A pool size of zero leaves the spawner out, so the enemies placed above are the whole roster.
  if (level.poolSize > 0) objects.push_back(spawner(level));
  if (level.twoPlayer)
    objects.push_back(object("SoloScreens", {{{"type", "SoloModeManager"},
                                              {"SoloModeEndgame", "SoloScreens/Result"},
                                              {"SoloModePauseGame", "SoloScreens/Pause"},
                                              {"CanvasPlayer2", "HUD/Player2"},
                                              {"txtTitle", "SoloScreens/Result/Title"}}},
                             {object("Result", json::array(), {label("Title")}), object("Pause")}));
  return {{"objects", objects}};
}

MatchWorld::MatchWorld() {
  std::random_device rd;
  // Two random numbers in the name keep test processes that run at the same time out of each
  // other's folders.
  assets_ = fs::temp_directory_path() / ("sb_match_" + std::to_string(rd()) + std::to_string(rd()));
  fs::create_directories(assets_ / "scenes");
  fs::create_directories(assets_ / "templates" / "test");
  json project;
  // Starts from the game's own project file and replaces just the scene list, so the other
  // settings are those the game runs with.
  std::ifstream(fs::path(sbtest::gameAssets()) / "project.json") >> project;
  project["scenes"] = {"Launch", "Menu", "Classic_1", "Classic_2", "Classic_3", "Hard_1", "EndlessMode", "2 Player"};
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // disk before the world below reads it.
  std::ofstream(assets_ / "project.json") << project.dump(1);
  std::ofstream(assets_ / "templates" / "test" / "Enemy.json") << json{{"root", fighter("Enemy", "Enemy", 1)}}.dump(1);
  std::ofstream(assets_ / "templates" / "test" / "EndlessEnemy.json")
      << json{{"root", fighter("Enemy", "Enemy", 1, true)}}.dump(1);
  writeScene("Launch");
  writeScene("Menu");

  // Drops whatever store an earlier test left open. It has to come before the setInt below, or the
  // flag would be written to the old store and lost with it.
  sb::closeStore();
  RAMMode::reset();
  CoinManager::coin = 0;
  BadLogic::win = BadLogic::lose = BadLogic::pause = false;
  sb::store().setInt("NEVERSHOWAGAIN", 1);  // no tutorial unless a test asks for it
  // Comes last, when the files are on disk and the shared state is clean. It runs with a fixed
  // frame length of kStep, which the tests count on when they expect something on an exact frame.
  world_ = std::make_unique<sbtest::TestWorld>(assets_.string(), kStep);
}

MatchWorld::~MatchWorld() {
  // The world goes first, so anything its objects still change while they are destroyed is wiped
  // by the resets that follow.
  world_.reset();
  sb::closeStore();
  RAMMode::reset();
  CoinManager::coin = 0;
  BadLogic::win = BadLogic::lose = BadLogic::pause = false;
  std::error_code ec;
  // Passing an error code keeps a failed removal from throwing, which would end the whole test run
  // when it happens in a destructor. A folder that cannot be removed is left behind.
  fs::remove_all(assets_, ec);
}

void MatchWorld::writeScene(const std::string& name, const json& scene) {
  std::ofstream(assets_ / "scenes" / (name + ".json")) << scene.dump(1);
}

// Rewrites the scene file on each call, so the same name can be played again with other options.
// It runs no frames itself; the caller moves time on.
void MatchWorld::play(const std::string& name, const Level& level) {
  writeScene(name, matchScene(level));
  rt().loadScene(name);
}

namespace {
// Searches depth first, a parent before its children, and returns the first object with exactly
// this name. Countdown and Banner both have a child called Text, so a test finds the parent first
// and asks it for the child.
sb::SceneObject* findIn(sb::SceneObject& o, const std::string& name) {
  if (o.name() == name) return &o;
  for (sb::SceneObject* c : o.children())
    if (sb::SceneObject* hit = findIn(*c, name)) return hit;
  return nullptr;
}
}  // namespace

// Does not look at whether an object is active, so hidden panels are found too, which the checks
// for hidden ones need. An unknown name throws and so fails the test with that name in the
// message.
sb::SceneObject& MatchWorld::find(const std::string& name) {
  for (sb::SceneObject* root : rt().rootObjects())
    if (sb::SceneObject* hit = findIn(*root, name)) return *hit;
  throw std::runtime_error("no object " + name);
}

std::vector<sb::SceneObject*> MatchWorld::livingEnemies() {
  std::vector<sb::SceneObject*> out;
  for (sb::SceneObject* o : rt().findAllWithTag("Enemy")) {
    // Dead enemies keep their tag and stay in the scene, so the tag alone is not enough. An object
    // without a health component is left out as well.
    const HealthScript* h = o->getComponent<HealthScript>();
    if (h && !h->deathed) out.push_back(o);
  }
  return out;
}

// Calls death directly, so the health left does not matter and no hit is needed. The object must
// have a HealthScript, as the result is used without a check.
void MatchWorld::kill(sb::SceneObject& enemy) { enemy.getComponent<HealthScript>()->death(); }

void MatchWorld::killPlayer() { find("Player").getComponent<HealthScript>()->death(); }

// Half a second until the countdown, four seconds of 3, 2, 1 and GO!, and one frame for play to
// begin. This holds when the level goes straight to its countdown; a fresh start of a normal level
// would still be waiting at the mission panel.
void MatchWorld::skipToPlay() { seconds(0.5 + 4.0 + kStep); }

}  // namespace match_test
