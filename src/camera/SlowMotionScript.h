#pragma once
// The slow-motion and zoom director of a level: owns the time scale, the physics step and the camera's
// size during a match. Frozen until the ready countdown ends, then slows time on hits and deaths and
// zooms by the fight camera's framing check.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/runtime/scene_object.h"
#include "platform/render/camera.h"
#include "platform/runtime/fields.h"

class SlowMotionScript : public sb::Behavior {
 public:
  sb::Ref<sb::Camera> cam;
  static inline SlowMotionScript* Instance = nullptr;
  float ortgSizeMin = 9.0f;
  float ortgSizeMax = 14.0f;
  float ortgSizeNormal = 12.0f;
  float timeScale = 1.0f;
  bool zoomIn = false;
  bool zoomOUT = false;
  float smooth = 0.015f;
  bool camstart = true;
  float speedZoomOut = 3.0f;
  bool lookedPlayer = false;
  float timeSacleOnHit = 0.05f;
  float realtimeCDOnHit = 0.2f;
  bool outslow = false;
  bool stopcam = false;
  bool delaySwitchZoomIn = false;
  bool delaySwitchZoomOut = false;
  bool slowOnHit = false;
  std::int32_t countSlowOnHit = 0;
  std::int32_t countSlowOnHitLate = 0;
  bool slowDeath = false;

  static void describe(sb::FieldTable<SlowMotionScript>& t);

  void startCamZoom();
  // Virtual only while the fight tests' spies override them (see NOTES.md).
  virtual void _SlowOnHit();
  virtual void _slowOnDeath();
  void SetCamNormal();
  void DelaySwitchZoomIN();
  void DelaySwitchZoomOut();
  void _zoomIn();

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;
  void onDestroy() override;
  ~SlowMotionScript() override {
    if (Instance == this) Instance = nullptr;
  }

 private:
  sb::Routine delayCamZoomIn_Ready();
  sb::Routine delay_SwitchSizeCam(std::string zoom);
  sb::Routine delay_SlowOnHit(float time);
  sb::Routine delay_slowOnDeath();

  float camSize() const;
  void setCamSize(float size);
  // Zoom in by step per 1/60 s of this frame's real time, down to `floor` and never so far that a framed living
  // fighter leaves the view.
  void zoomInTowards(float step, float floor);
  void keepFramedFightersInView();
  void steerTimeScale();
  void zoomStep();
  void beginPlayWithoutCountdown();

  bool countdownSkipped_ = false;  // no HUD ran the countdown: play begins when the glide ends
};
