#pragma once
// The launch scene's component: waits a second for the remote configuration, shows the promotion panels it
// switches on (promotion banner, update, app install), and hands over to the start menu six seconds later
// (seven seconds of scaled time after the launch scene starts). It and the update panel outlive the launch
// scene, so the panels stay over the menu until closed.
#include <cstdint>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_group.h"
#include "platform/ui/ui_texture.h"

class Canc : public sb::Behavior {
 public:
  static constexpr double kCheckDelay = 1.0;  // scaled seconds to the promotion check
  static constexpr double kMenuDelay = 6.0;   // scaled seconds from the check to the menu
  static constexpr double kIconDelay = 3.0;   // scaled seconds from the icon's arrival to the panel showing
  static constexpr std::int32_t kReviewSeenOff = 5;
  static constexpr const char* kBannerTexture = "fetched/cpa-banner";
  static constexpr const char* kIconTexture = "fetched/app-icon";

  sb::Ref<sb::SceneObject> up;          // update panel
  sb::Ref<sb::UiGroup> apinstal;        // the app-install panel's visible layer
  sb::Ref<sb::SceneObject> IfNotReview; // visible only while the remote review flag is on
  sb::Ref<sb::SceneObject> appinstall;  // app-install panel
  sb::Ref<sb::UiTexture> cpaimagee;     // the promotion banner's picture
  sb::Ref<sb::UiTexture> appicone;      // the app-install panel's icon
  sb::Ref<sb::SceneObject> cpapannel;   // promotion banner panel
  std::int32_t cheq = 0;                // the stored "Key"

  static void describe(sb::FieldTable<Canc>& t);

  void menuu();
  void url();
  void appinstalllik();
  void desinstall();
  void Cpa();
  void OnClearCacheClicked();
  void closeUpdate();
  void closeCpa();
  static void EnableCG(sb::UiGroup& cg);
  static void DisebleCG(sb::UiGroup& cg);
  void Ensappinstall();

  void onCreate() override;
  void onFirstFrame() override;
  void onDestroy() override;

 private:
  static inline sb::Ref<Canc> kept_;
  sb::Routine startCheck();
  sb::Routine keepReviewMarker();
  void setcpa();
  void setappicone();
};
