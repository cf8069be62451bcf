#pragma once
// The start menu: runs the first-run set-up of the saved state, switches between the menu's panels and starts
// the endless and two-player levels. The menu scene holds one, on an object that stays active.
#include <cstdint>
#include <string>

#include "platform/runtime/scene_object.h"  // before fields.h: its reference codec needs the full type
#include "platform/runtime/fields.h"

class FadeScript;

class StartManager : public sb::Behavior {
 public:
  static inline sb::Ref<StartManager> Instance;  // the last one created
  sb::Ref<sb::SceneObject> GUIStart;
  sb::Ref<sb::SceneObject> GUISelectMode;
  sb::Ref<sb::SceneObject> GUISelect;
  sb::Ref<sb::SceneObject> GUIContinue;
  sb::Ref<sb::SceneObject> GUIComingSoon;
  sb::Ref<sb::SceneObject> GUIExit;
  sb::Ref<sb::SceneObject> GUIOptions;
  sb::Ref<sb::SceneObject> GUIBoosters;
  sb::Ref<FadeScript> fade;
  bool loadLevel = false;          // this start opens the level list at once ("ToLevel")
  bool firstTimePlayGame = false;  // this start ran the first-run set-up
  static inline std::string linkSharegame = "https://stickbrawl.example.org/";

  static void describe(sb::FieldTable<StartManager>& t);

  void one_player();
  void activeSelectMode();
  void activeLevelManager();
  void fade_LoadOut(float duration);
  void levelMan_clickBack();
  void modeMan_back();
  void click_Back_Continue();
  void click_Back_ComingSoon();
  void click_EndlessMode();
  void click_2Player();
  void click_Exit();
  void click_Yes_Exit();
  void click_No_Exit();
  void click_Options();
  void click_Back_Options();
  void click_Boosters();
  void clik_Back_Boosters();
  void offAll();

  // A level, Continue or a scene-loading routine is under way: further taps that would load must wait.
  bool loadPending() const { return loadPending_; }
  // Claims the one pending load; false when another is already under way.
  bool claimLoad();
  // A level scene that is in the build list; one that is not is logged and never loaded (a stored continue
  // key of a mode that is gone would otherwise end the game).
  static bool levelExists(const std::string& sceneName);
  // A level button or Continue asks for level `level` of mode `modeKey`: once the scene exists and no other load
  // is pending, the panels go, the screen fades out and the level loads half a second later, its record in
  // RAMMode filled. The menu runs the wait (a panel switched away meanwhile must not cancel a promised load);
  // without a menu the asker does.
  static void startLevel(sb::Behavior& asker, const std::string& modeKey, std::int32_t level, bool replayed);
  static constexpr double kLevelLoadWait = 0.5;

  void onCreate() override;
  void onFirstFrame() override;

  // The first-run set-up, when "FirstTimePlayGame" is not 1 yet; true when it ran. A level started on its own
  // (--scene) calls it too, so it plays with the same saved state as one entered through the menu.
  static bool firstRunSetup();

  static constexpr std::int32_t kFirstRunCoins = 26200;
  static constexpr std::int32_t kFirstRunBoosters = 10;

 private:
  void loadIn(float duration);
  void swoop(std::int32_t index);
  sb::Routine loadEndlessMode();
  sb::Routine load_2Player();
  static sb::Routine loadLevelAfterWait(std::string modeKey, std::int32_t level, bool replayed);

  bool loadPending_ = false;
};
