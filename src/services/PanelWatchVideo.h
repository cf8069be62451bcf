#pragma once
// The three-digit slot roll after a rewarded video: 21 ticks of real time, then the digits read as one
// number are the coins won.
#include <array>
#include <cstdint>
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"

class WatchVideoGetCoin;

class PanelWatchVideo : public sb::Behavior {
 public:
  static inline sb::Ref<PanelWatchVideo> Instance;
  std::vector<sb::Ref<sb::UiLabel>> txtNumber = std::vector<sb::Ref<sb::UiLabel>>(3);
  std::array<std::int32_t, 3> number{0, 0, 0};
  float timer = 0;
  float durationFrame = 0.05f;  // seconds of real time between ticks
  bool play = false;
  std::int32_t count = 0;
  sb::Ref<sb::UiImage> imgBlockOnRandomCoin;
  sb::Ref<WatchVideoGetCoin> wvds;
  std::string s;

  static constexpr std::int32_t kTicks = 21;

  static void describe(sb::FieldTable<PanelWatchVideo>& t);

  void StartAnim();
  // One tick: new digits on the labels; the last one stops the roll and pays.
  void tick();
  // The coins three digits pay: the digits read as one decimal number.
  static std::int32_t payout(const std::array<std::int32_t, 3>& digits);

  void onFirstFrame() override { Instance.reset(this); }
  void onFrame() override;

 private:
  void setBlocker(bool on);
};
