#pragma once
// A small world for weapon tests: the real project and templates plus a few test rigs, on the virtual clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/physics/contact.h"
#include "platform/runtime/runtime.h"

class PickUpWeapon;
class StickWeaponScript;

namespace weapons_test {

// A copy of assets/ made of links to the real files, with the test rigs under templates/test/.
class TestAssets {
 public:
  TestAssets();
  ~TestAssets();
  TestAssets(const TestAssets&) = delete;
  TestAssets& operator=(const TestAssets&) = delete;
  const std::string& dir() const { return dir_; }

 private:
  void writeRig(const std::string& name, const std::string& json) const;
  std::string dir_;
};

// Frames are 1/64 s of real time, so 0.25 s, 0.5 s and 2 s are whole numbers of frames.
constexpr double kStep = 1.0 / 64.0;

class WeaponWorld : public ::testing::Test {
 protected:
  WeaponWorld();
  ~WeaponWorld() override;

  sb::Runtime& rt() { return *rt_; }
  void frames(int n) { rt_->runFrames(n); }
  // Frames until at least `seconds` of real time have passed.
  void realSeconds(double seconds);
  double realNow() const { return rt_->time().realtimeSinceStartup(); }
  double scaledNow() const { return rt_->time().time(); }

  // The test holder: a torso (main body) and two free hands with grip points, on "Player1" unless told.
  sb::SceneObject& holder(const std::string& side = "Player", const std::string& layer = "Player1");
  PickUpWeapon& rightHand(sb::SceneObject& holder);
  PickUpWeapon& leftHand(sb::SceneObject& holder);
  // A weapon template copy ("weapons/Sword") at a world point, left free.
  StickWeaponScript& weapon(const std::string& templatePath, sb::Vec2 at = {0, 6});
  // The hand touches the weapon (as a contact would report it).
  void touch(PickUpWeapon& hand, sb::SceneObject& other, bool begin = true);
  static sb::Contact contactWith(sb::SceneObject& other, sb::Vec2 point, int points = 1);

 private:
  static TestAssets& assets();
  std::unique_ptr<sb::Runtime> rt_;
};

}  // namespace weapons_test
