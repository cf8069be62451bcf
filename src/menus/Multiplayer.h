#pragma once
// The two-player menu: the versus choice between the classic and the boxer level.
#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class Multiplayer : public sb::Behavior {
 public:
  static inline sb::Ref<Multiplayer> Instance;  // set before its first frame
  sb::Ref<sb::SceneObject> GUIMultiplayer;
  sb::Ref<sb::SceneObject> GUIVersus;
  sb::Ref<sb::SceneObject> panelBlock;  // input blocker while a scene loads

  static void describe(sb::FieldTable<Multiplayer>& t);

  void clickMultiplayer();
  void clickVersus();
  void back_versus();
  void back_multiplayer();
  void click_classic();
  void click_Boxer();

  void onFirstFrame() override;

  static constexpr double kLoadWait = 0.5;

 private:
  void loadOnce(const char* scene);
  static sb::Routine load(const char* scene);
};
