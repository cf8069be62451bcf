#pragma once
// The gift button of the start menu and its panel: a limited offer of rewarded videos, each completed one
// rolling a coin payout (PanelWatchVideo). The offer opens again whenever the daily window closes.
#include <cstdint>
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

class EventAnimBuyCompleted;

class WatchVideoGetCoin : public sb::Behavior {
 public:
  static inline sb::Ref<WatchVideoGetCoin> Instance;
  std::int32_t countVideo = 0;
  sb::Ref<sb::SceneObject> goPanel;
  sb::Ref<sb::UiLabel> txtCoin;
  sb::Ref<sb::SceneObject> blockClick;
  sb::Ref<sb::SceneObject> blockQua;
  sb::Ref<sb::SceneObject> effetQua;
  bool watchVideo = false;
  sb::Ref<EventAnimBuyCompleted> buy;
  sb::Ref<sb::UiLabel> txtCount;
  std::int32_t videoTime = 3;

  static void describe(sb::FieldTable<WatchVideoGetCoin>& t);

  void choxemvideo();
  void OnCLickQua();
  void clickBack();
  void click_ButtonGet();
  void ShowAd(const std::string& zone);
  void CompleteMethod(bool completed, const std::string& advertiser);
  void OnFinishVideo();
  void randomCoin(std::int32_t coin);
  void setCoinText();

  void onCreate() override;
  void onFirstFrame() override;

 private:
  void showOfferState();
  void showCount();
  bool videoShowing_ = false;
};
