#pragma once
// The social window: one-time rewards of 50 coins for sharing and for inviting, each claimable once after
// it has been made available.
#include "platform/runtime/fields.h"

class EventAnimBuyCompleted;

class FacebookManager : public sb::Behavior {
 public:
  static inline sb::Ref<FacebookManager> Instance;
  sb::Ref<EventAnimBuyCompleted> buyComplete;
  sb::Ref<sb::SceneObject> faceWindow;
  static inline bool invite = false;
  static inline bool share = false;
  sb::Ref<sb::SceneObject> blockShare;
  sb::Ref<sb::SceneObject> blockInvite;

  static constexpr int kReward = 50;

  static void describe(sb::FieldTable<FacebookManager>& t);

  void activeFaceWindow(bool state);
  void resetInvite_Share(bool state);
  void AddCoinOnShare();
  void AddCoinOnInvite();
  // The scene's buttons (a widget action takes no argument). The first opening on a fresh install makes
  // both rewards claimable; once claimed, their keys say so and they never come back.
  void openFaceWindow();
  void closeFaceWindow() { activeFaceWindow(false); }

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void claim(bool& flag, sb::Ref<sb::SceneObject>& block, const char* key);
  void showBlocks();
};
