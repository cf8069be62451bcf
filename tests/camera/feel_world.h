#pragma once
// A bare world for the combat-feel tests: the game's project and templates on a virtual clock of 1/100 s
// frames (every wait of the director and the camera, 0.2, 0.25, 0.5 and 0.8 s, is a whole number of frames),
// with the match flags cleared before and after each test.
#include <gtest/gtest.h>

#include <string>

#include "fighter/BadLogic.h"
#include "platform/render/camera.h"
#include "platform/runtime/runtime.h"
#include "support/test_world.h"

namespace feel_test {

constexpr double kStep = 0.01;

class FeelWorld : public ::testing::Test {
 protected:
  FeelWorld() : world_(sbtest::gameAssets(), kStep) { clearFlags(); }
  ~FeelWorld() override { clearFlags(); }

  sb::Runtime& rt() { return world_.rt(); }
  void frames(int n) { world_.frames(n); }
  double realNow() const { return world_.now(); }
  sb::GameTime& time() { return world_.rt().time(); }

  // An object that gets its hooks only once `configure` has filled the component's fields, as scene data would.
  template <class T, class Fill>
  T& placed(const std::string& name, Fill configure, sb::SceneObject* parent = nullptr) {
    sb::SceneObject& o = rt().createObject(name, parent);
    o.setActive(false);
    T& c = o.addComponent<T>();
    configure(c);
    o.setActive(true);
    return c;
  }

  // The main camera, at (x, y, -10).
  sb::Camera& mainCamera(float orthographicSize = 5.0f, sb::Vec2 at = {}) {
    sb::SceneObject& o = rt().createObject("Main Camera");
    o.setPosition({at.x, at.y, -10});
    sb::Camera& cam = o.addComponent<sb::Camera>();
    cam.orthographicSize = orthographicSize;
    return cam;
  }

 private:
  static void clearFlags() {
    BadLogic::pause = false;
    BadLogic::win = false;
    BadLogic::lose = false;
  }
  sbtest::TestWorld world_;
};

}  // namespace feel_test
