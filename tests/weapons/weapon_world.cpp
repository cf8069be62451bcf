/*
 * Builds the world that weapon tests run in: a temporary asset folder of links to the real project
 * plus generated holder templates, and a headless runtime that loads from it. The folder is made
 * once per process, when the first fixture asks for it, and later fixtures share it, while each
 * fixture gets a runtime of its own. A test spawns a holder and a weapon from templates, then
 * reports contacts by calling a hand's handlers directly, so the bodies need not overlap.
 */
#include "weapon_world.h"

#include <fstream>
#include <unistd.h>

#include "app/services.h"
#include "platform/runtime/log.h"
#include "weapons/PickUpWeapon.h"
#include "weapons/StickWeaponScript.h"

namespace fs = std::filesystem;

namespace weapons_test {
namespace {

const char* kHolder = R"({"root": {"name": "Holder", "components": [
  {"type": "SetupScript", "nameLayer_body": "$SIDE", "fix_nameOfLayer": "$LAYER", "colorNormal": "#FFFFFF",
   "colorHit": "#FF0000", "coloHitA": "#FFFF00", "timedelay": 0.3},
  {"type": "MovementScript", "rigi2d": "Torso", "moveSpeed": 0, "power": 50, "timeLockControl": 0.5, "gravity": 0}],
 "children": [
  {"name": "Torso", "layer": "$LAYER", "components": [{"type": "Body", "mass": 5}, {"type": "BoxCollider", "size": [0.6, 1.2]}]},
  {"name": "HandRight", "layer": "$LAYER", "position": [1.5, 0, 0],
   "components": [{"type": "Body", "mass": 4}, {"type": "BoxCollider", "size": [0.2, 0.6]},
                  {"type": "PickUpWeapon", "pointWeapon": "HandRight/Grip", "isLeft": false}],
   "children": [{"name": "Grip", "position": [0, -0.35, 0]}]},
  {"name": "HandLeft", "layer": "$LAYER", "position": [-1.5, 0, 0],
   "components": [{"type": "Body", "mass": 4}, {"type": "BoxCollider", "size": [0.2, 0.6]},
                  {"type": "PickUpWeapon", "pointWeapon": "HandLeft/Grip", "isLeft": true}],
   "children": [{"name": "Grip", "position": [0, -0.35, 0]}]}]}})";

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, since an empty string is found at any position.
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

}  // namespace

TestAssets::TestAssets() {
  // The process id keeps test programs that run at the same time out of each other's folder.
  dir_ = (fs::temp_directory_path() / ("sb-weapons-" + std::to_string(::getpid()))).string();
  fs::remove_all(dir_);
  fs::create_directories(fs::path(dir_) / "templates" / "test");
  const fs::path real(SB_ASSETS_DIR);
  // "templates" is not linked as a whole: it has to be a real folder, or the test rigs would be
  // written through the link into the real assets.
  for (const auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "templates") fs::create_symlink(e.path(), fs::path(dir_) / e.path().filename());
  for (const auto& e : fs::directory_iterator(real / "templates"))
    fs::create_symlink(e.path(), fs::path(dir_) / "templates" / e.path().filename());
  // Two sides times three layers give six files, such as Holder_Enemy_Enemy2.json. holder() can
  // spawn just these combinations.
  for (const char* side : {"Player", "Enemy"})
    for (const char* layer : {"Player1", "Enemy1", "Enemy2"})
      writeRig(std::string("Holder_") + side + "_" + layer,
               replaceAll(replaceAll(kHolder, "$SIDE", side), "$LAYER", layer));
}

TestAssets::~TestAssets() {
  std::error_code ec;
  // Links are removed, not the files they point to. The error code overload keeps the destructor
  // from throwing.
  fs::remove_all(dir_, ec);
}

void TestAssets::writeRig(const std::string& name, const std::string& json) const {
  std::ofstream(fs::path(dir_) / "templates" / "test" / (name + ".json")) << json;
}

TestAssets& WeaponWorld::assets() {
  // Built on first use and destroyed at process exit, so the folder outlives the fixtures that use
  // it.
  static TestAssets a;
  return a;
}

WeaponWorld::WeaponWorld() {
  sb::log::setQuiet(true);
  const std::string dir = assets().dir();
  rt_ = sb::app::makeHeadlessRuntime(dir, kStep);
}

WeaponWorld::~WeaponWorld() = default;

void WeaponWorld::realSeconds(double seconds) {
  // The small slack keeps a rounding error from costing an extra frame: 0.25 s is 16 frames of
  // 1/64 s, not 17.
  const double until = realNow() + seconds - 1e-9;
  while (realNow() < until) rt_->frame();
}

sb::SceneObject& WeaponWorld::holder(const std::string& side, const std::string& layer) {
  sb::SceneObject& h = rt_->instantiate("test/Holder_" + side + "_" + layer);
  frames(1);  // the hands set themselves up before their first frame
  return h;
}

PickUpWeapon& WeaponWorld::rightHand(sb::SceneObject& h) { return *h.findChild("HandRight")->getComponent<PickUpWeapon>(); }

PickUpWeapon& WeaponWorld::leftHand(sb::SceneObject& h) { return *h.findChild("HandLeft")->getComponent<PickUpWeapon>(); }

StickWeaponScript& WeaponWorld::weapon(const std::string& templatePath, sb::Vec2 at) {
  sb::SceneObject& w = rt_->instantiate(templatePath);
  w.setPosition(sb::Vec3(at));
  return *w.getComponent<StickWeaponScript>();
}

sb::Contact WeaponWorld::contactWith(sb::SceneObject& other, sb::Vec2 point, int points) {
  sb::Contact c;
  c.otherObject = &other;
  c.pointCount = points;
  c.point = point;
  return c;
}

void WeaponWorld::touch(PickUpWeapon& hand, sb::SceneObject& other, bool begin) {
  const sb::Contact c = contactWith(other, hand.object().position().xy());
  if (begin)
    hand.onContactBegin(c);
  else
    hand.onContactStay(c);
}

}  // namespace weapons_test
