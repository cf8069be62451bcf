#include "fight_world.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "camera/CameraScript.h"
#include "camera/HiAManScript.h"
#include "camera/HitBMan.h"
#include "camera/HitCircleBMan.h"
#include "camera/HitCircleManager.h"
#include "camera/HitSmokeManager.h"
#include "camera/SkillTextManager.h"
#include "camera/SlowMotionScript.h"
#include "fighter/HealthScript.h"
#include "fighter/MovementScript.h"
#include "fighter/SwapColorOnHit.h"
#include "match/EndlessModeManager.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "menus/SoundManager.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/log.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace fight_test {
namespace {

std::string fmt(sb::Vec3 v) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "(%g, %g)", v.x, v.y);
  return buf;
}

// Spies: each writes one line a call into the world's log.
#define SPY_BASE(Name, Base) \
  struct Name : Base {       \
    CallLog* log = nullptr;  \
    void note(const std::string& s) const { log->lines.push_back(s); }

SPY_BASE(SlowSpy, SlowMotionScript)
void _SlowOnHit() override { note("SlowOnHit"); }
void _slowOnDeath() override { note("SlowOnDeath"); }
// The real managers have hooks of their own: the spies record calls and nothing else.
void onCreate() override {}
void onFirstFrame() override {}
void onFrame() override {}
};
SPY_BASE(SoundSpy, SoundManager)
void playClipHit() override { note("ClipHit"); }
void playClipDame() override { note("ClipDame"); }
void playClip_Dead() override { note("ClipDead"); }
void onCreate() override {}
void onFirstFrame() override {}
};
SPY_BASE(SmokeSpy, HitSmokeManager)
void playEffect(sb::Vec3 p) override { note("Smoke " + fmt(p)); }
};
SPY_BASE(HiASpy, HiAManScript)
void play(sb::Vec3 p) override { note("HiA " + fmt(p)); }
};
SPY_BASE(CircleSpy, HitCircleManager)
void playHit(sb::Vec3 p) override { note("Circle " + fmt(p)); }
};
SPY_BASE(CircleBSpy, HitCircleBMan)
void play(sb::Vec3 p) override { note("CircleB " + fmt(p)); }
};
SPY_BASE(HitBSpy, HitBMan)
void play(sb::Vec3 p) override { note("HitB " + fmt(p)); }
};
SPY_BASE(TextSpy, SkillTextManager)
void playEffect(sb::Vec3, std::string txt) override { note("Text " + txt); }
};
SPY_BASE(CameraSpy, CameraScript)
void _RemoveTarger(int id) override { note("RemoveTarger " + std::to_string(id)); }
void slowCam() override { note("SlowCam"); }
void onFirstFrame() override {}
void onAfterFrame() override {}
};
SPY_BASE(RosterSpy, EnemiesManager)
void removeEnemy_(sb::Vec3 p) override { note("RemoveEnemy " + fmt(p)); }
void onCreate() override {}
void onEnable() override {}
void onFirstFrame() override {}
};
SPY_BASE(SpawnerSpy, EndlessModeManager)
void _GetEnemy(sb::Vec3 p) override { note("GetEnemy " + fmt(p)); }
void onCreate() override {}
void onFirstFrame() override {}
};
SPY_BASE(MatchSpy, GUIManager)
void OnLose() override { note("OnLose"); }
void onEnable() override {}
void onCreate() override {}
void onFirstFrame() override {}
};
SPY_BASE(HudSpy, GUIScreenSpace)
void setTextSoloMode(std::string player) override { note("SoloText " + player); }
void setTextOnLose() override { note("LoseText"); }
void startCountReady() override { note("CountReady"); }
void onCreate() override {}
void onFirstFrame() override {}
void onFrame() override {}
};
#undef SPY_BASE

template <class Spy, class Instance>
void install(sb::SceneObject& o, CallLog& log, Instance& instance) {
  auto& spy = o.addComponent<Spy>();
  spy.log = &log;
  instance = &spy;
}

json vec(sb::Vec2 v) { return json::array({v.x, v.y, 0}); }

// One body part: a unit-mass box with its sprite, welded to `weldTo` (none: no joint).
json part(const std::string& name, sb::Vec2 at, sb::Vec2 size, json swap, const std::string& weldTo,
          json children = json::array()) {
  json comps = json::array({{{"type", "Body"}, {"mass", 1.0}}, {{"type", "BoxCollider"}, {"size", {size.x, size.y}}}});
  if (!weldTo.empty()) comps.push_back({{"type", "FixedJoint"}, {"connectedBody", weldTo}});
  swap["type"] = "SwapColorOnHit";
  comps.push_back(swap);
  children.push_back({{"name", "Skin"}, {"components", {{{"type", "Sprite"}, {"size", {size.x, size.y}}}}}});
  return {{"name", name}, {"position", vec(at)}, {"components", comps}, {"children", children}};
}

json attackPart(const std::string& name, sb::Vec2 at, sb::Vec2 size, const char* blow, const std::string& weldTo,
                sb::Vec2 pointForce) {
  json p = part(name, at, size, {{"nameTagAttack", "Attack"}}, weldTo,
                json::array({{{"name", "PointForce"}, {"position", vec(pointForce)}}}));
  p["components"].push_back({{"type", "TypeAttack"}, {"typeAttack", blow}});
  return p;
}

json weaponHand(json p) {
  p["components"].push_back({{"type", "PickUpWeapon"}, {"pointWeapon", "2Quad_Hand_Left (1)/PointWeapon"}, {"isLeft", true}});
  return p;
}

json fighterRig(const std::string& side, const std::string& layer) {
  const std::string zone = side == "Player" ? "SLOW_PLAYER" : "SLOWTRIGGER";
  const std::string bot = "1Quad_Nect (1)_2_bot", top = "2Quad_NECT (2)_1_top";
  const sb::Vec2 arm{0.5f, 0.2f}, leg{0.2f, 0.8f}, trunk{0.4f, 0.7f};
  json head = part("HeadPlayer", {0, 2.0f}, {0.6f, 0.6f}, {{"nameTag", "HEAD"}}, top);
  head["children"].push_back({{"name", "Band"}, {"tag", "BLOCKCOLOR"},
                              {"components", {{{"type", "Sprite"}, {"color", "#112233"}, {"sortingOrder", 7}}}}});
  json botPart = part(bot, {0, 0.3f}, trunk, {{"nameTag", "BODY"}}, top,
                      json::array({{{"name", "Zone"}, {"tag", zone},
                                    {"components", {{{"type", "BoxCollider"}, {"size", {1.0, 1.0}}, {"isTrigger", true}}}}}}));
  json children = json::array({
      head,
      part(top, {0, 1.1f}, trunk, {{"nameTag", "BODY"}}, bot),
      botPart,
      part("2Quad_Hand_Left", {-0.6f, 1.3f}, arm, {{"nameTag", "ARM"}}, top),
      weaponHand(part("2Quad_Hand_Left (1)", {-1.2f, 1.3f}, arm,
                      {{"nameTag", "ARM"}, {"isLeg", true}, {"LegLess", "2Quad_Hand_Right(1)"}}, "2Quad_Hand_Left",
                      json::array({{{"name", "PointWeapon"}, {"position", vec({-0.25f, 0})}}}))),
      part("2Quad_Hand_Right", {0.6f, 1.3f}, arm, {{"nameTag", "ARM"}}, top),
      attackPart("2Quad_Hand_Right(1)", {1.2f, 1.3f}, arm, "PUNCH", "2Quad_Hand_Right", {0.25f, 0}),
      part("3Quad_Leg_Left", {-0.5f, -0.6f}, leg, {{"nameTag", "LEG"}}, bot,
           json::array({{{"name", "PointForce"}, {"position", vec({0, 0})}}})),
      part("3Quad_Leg_Right", {0.5f, -0.6f}, leg, {{"nameTag", "LEG"}}, bot,
           json::array({{{"name", "PointForce"}, {"position", vec({0, 0})}}})),
      attackPart("3Quad_Leg_Left (1)", {-0.5f, -1.6f}, leg, "KICK", "3Quad_Leg_Left", {0, -0.4f}),
      attackPart("3Quad_Leg_Right (1)", {0.5f, -1.6f}, leg, "KICK", "3Quad_Leg_Right", {0, -0.4f}),
      {{"name", "FollowPoint"}, {"position", vec({0, 0.5f})}, {"components", {{{"type", "AutoCheckOut"}}}}},
      {{"name", "CenterPoint"}, {"position", vec({0, 0.5f})}, {"components", {{{"type", "AutoCheckOut"}}}}},
      {{"name", "Overlay1"}, {"components", {{{"type", "Sprite"}}}}},
      {{"name", "Overlay2"}, {"components", {{{"type", "Sprite"}}}}},
  });
  for (auto& c : children)
    if (c["name"] != "FollowPoint" && c["name"] != "CenterPoint" && c["name"] != "Overlay1" && c["name"] != "Overlay2")
      c["layer"] = layer;
  json root = {{"name", side},
               {"tag", side == "Player" ? "Player" : "Enemy"},
               {"components",
                {{{"type", "SetupScript"}, {"nameLayer_body", side}, {"fix_nameOfLayer", layer},
                  {"colorNormal", "#FFFFFF"}, {"colorHit", "#FF0000"}, {"coloHitA", "#FFFF00"}, {"timedelay", 0.3},
                  {"autoAttack", true}, {"ratioAttack", 100}},
                 {{"type", "MovementScript"}, {"rigi2d", bot}, {"moveSpeed", 3}, {"power", 100},
                  {"timeLockControl", 0.5}, {"gravity", 0}},
                 {{"type", "HealthScript"}, {"health", 10}, {"SPR_S_C", {"Overlay1", "Overlay2"}}}}},
               {"children", children}};
  return {{"root", root}};
}

json hazardBox(const std::string& kind) {
  return {{"root",
           {{"name", "Hazard_" + kind},
            {"tag", "SPIKES"},
            {"components",
             {{{"type", "Body"}, {"bodyType", "static"}},
              {{"type", "BoxCollider"}, {"size", {0.4, 0.4}}},
              {{"type", "TypeAttack"}, {"typeAttack", kind}}}}}}};
}

void writeJson(const fs::path& p, const json& j) { std::ofstream(p) << j.dump(1); }

struct TestAssets {
  TestAssets() {
    dir = (fs::temp_directory_path() / ("sb-fight-" + std::to_string(::getpid()))).string();
    fs::remove_all(dir);
    const fs::path templates = fs::path(dir) / "templates";
    fs::create_directories(templates / "fight-test");
    const fs::path real(SB_ASSETS_DIR);
    for (const auto& e : fs::directory_iterator(real))
      if (e.path().filename() != "templates") fs::create_symlink(e.path(), fs::path(dir) / e.path().filename());
    for (const auto& e : fs::directory_iterator(real / "templates"))
      fs::create_symlink(e.path(), templates / e.path().filename());
    for (const char* side : {"Player", "Enemy", "Ghost"})
      for (const char* layer : {"Player1", "Enemy1", "Enemy2"})
        writeJson(templates / "fight-test" / (std::string("Fighter_") + side + "_" + layer + ".json"),
                  fighterRig(side, layer));
    for (const char* kind : {"SPIKES", "BULLET"})
      writeJson(templates / "fight-test" / (std::string("Hazard_") + kind + ".json"), hazardBox(kind));
  }
  ~TestAssets() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string dir;
};

}  // namespace

int CallLog::count(const std::string& line) const {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

const std::string& FightWorld::assetsDir() {
  static TestAssets assets;
  return assets.dir;
}

FightWorld::FightWorld() {
  sb::log::setQuiet(true);
  const std::string& dir = assetsDir();
  rt_ = std::make_unique<sb::Runtime>(sb::Project::load(dir + "/project.json"), dir,
                                      std::make_unique<sb::VirtualClock>(kStep));
  if (!rt_->service<sb::PhysicsWorld>()) rt_->addService(std::make_unique<sb::PhysicsWorld>(*rt_));
}

FightWorld::~FightWorld() = default;

void FightWorld::realSeconds(double seconds) {
  const double until = realNow() + seconds - 1e-9;
  while (realNow() < until) rt_->frame();
}

sb::SceneObject& FightWorld::fighter(const std::string& side, float x, const std::string& layer) {
  const std::string l = !layer.empty() ? layer : (side == "Player" ? "Player1" : "Enemy1");
  sb::SceneObject& f = rt_->instantiate("fight-test/Fighter_" + side + "_" + l);
  f.setPosition({x, 0, 0});
  return f;
}

sb::SceneObject& FightWorld::hazard(const std::string& kind, sb::Vec2 at) {
  sb::SceneObject& h = rt_->instantiate("fight-test/Hazard_" + kind);
  h.setPosition(sb::Vec3(at));
  return h;
}

SwapColorOnHit& FightWorld::part(sb::SceneObject& f, const std::string& name) {
  sb::SceneObject* o = f.findChild(name);
  if (!o) o = rt_->findByName(name);  // a detached part of a dead enemy
  return *o->getComponent<SwapColorOnHit>();
}

HealthScript& FightWorld::health(sb::SceneObject& f) { return *f.getComponent<HealthScript>(); }

MovementScript& FightWorld::movement(sb::SceneObject& f) { return *f.getComponent<MovementScript>(); }

void FightWorld::installManagers() {
  managers = &rt_->createObject("Managers");
  install<SlowSpy>(*managers, calls, SlowMotionScript::Instance);
  install<SoundSpy>(*managers, calls, SoundManager::Instance);
  install<SmokeSpy>(*managers, calls, HitSmokeManager::Instance);
  install<HiASpy>(*managers, calls, HiAManScript::Instance);
  install<CircleSpy>(*managers, calls, HitCircleManager::Instance);
  install<CircleBSpy>(*managers, calls, HitCircleBMan::Instance);
  install<HitBSpy>(*managers, calls, HitBMan::Instance);
  install<TextSpy>(*managers, calls, SkillTextManager::Instance);
  install<CameraSpy>(*managers, calls, CameraScript::Instance);
  install<RosterSpy>(*managers, calls, EnemiesManager::Instance);
  install<SpawnerSpy>(*managers, calls, EndlessModeManager::Instance_);
  install<MatchSpy>(*managers, calls, GUIManager::Instance);
  install<HudSpy>(*managers, calls, GUIScreenSpace::Instance);
  GUIScreenSpace::Instance->btnPause.reset(&rt_->createObject("btnPause"));
  GUIScreenSpace::Instance->GUIPlay.reset(&rt_->createObject("GUIPlay"));
}

void FightWorld::setMatchFlags(bool modeBoxer, bool twoPlayerSolo, bool endless) {
  GUIManager::Instance->modeBoxer = modeBoxer;
  GUIManager::Instance->TwoPlayerSolo = twoPlayerSolo;
  GUIManager::Instance->EndlessMode = endless;
}

sb::Contact FightWorld::contactWith(sb::SceneObject& other, sb::Vec2 point, int points) {
  sb::Contact c;
  c.otherObject = &other;
  c.pointCount = points;
  c.point = point;
  return c;
}

}  // namespace fight_test
