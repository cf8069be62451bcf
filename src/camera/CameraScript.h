#pragma once
// The fight camera: after every frame's updates it goes to the average of the player and the living
// enemies, gliding there or locked on, and tells the director whether the farthest fighter is framed.
#include <cstdint>
#include <vector>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "camera/OldTVScript.h"
#include "match/EnemiesManager.h"
#include "platform/render/camera.h"
#include "platform/runtime/fields.h"

class CameraScript : public sb::Behavior {
 public:
  static inline CameraScript* Instance = nullptr;
  sb::Ref<sb::SceneObject> player;  // the player's centre point
  sb::Vec3 target{0, 0, -10};
  sb::Ref<EnemiesManager> enemiesManager;
  std::vector<sb::Ref<sb::SceneObject>> enemiesTrans;
  bool styleA = true;
  bool blockStyleA = false;
  sb::Ref<OldTVScript> OldTV;
  float tempDistanceMax = 0;
  sb::Vec3 point_Cam_check{};
  float xMax = 0;
  float yMax = 0;
  std::int32_t countIndex = 0;
  bool contact = true;
  sb::Vec3 pos{};

  static void describe(sb::FieldTable<CameraScript>& t);

  void addNewEnemies(std::int32_t value, std::vector<sb::Ref<sb::SceneObject>> transTemp);
  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void _RemoveTarger(std::int32_t id);
  virtual void slowCam();
  bool check(sb::Vec3 point);
  // The smallest orthographic size at which the living player and every living target stay inside the view,
  // a margin from its edges, seen from where the camera is now; 0 when there is nothing to frame.
  float smallestFramingSize() const;

  void onFirstFrame() override;
  void onAfterFrame() override;
  void onDestroy() override;
  ~CameraScript() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  sb::Routine delay_BlockStyleA();
  sb::Routine delay_addNewEnemies(std::int32_t value, std::vector<sb::Ref<sb::SceneObject>> transTemp);

  void buildTargets();
  void gatherTargets();
  void addPlayer();
  void moveCamera();
  void startGlide();

  sb::Ref<sb::Camera> view_;  // the main camera, looked up once: the search walks every object
};
