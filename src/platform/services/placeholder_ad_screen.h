#pragma once
// The screen of one placeholder advertisement (a template under templates/services/). An interstitial shows
// its close button after closeDelay seconds of real time; a rewarded video counts rewardSeconds of real time
// down and then ends as completed, while closing it before that ends it as not completed.
#include <string>

#include "platform/runtime/fields.h"
#include "platform/ui/ui_label.h"

namespace sb {

class PlaceholderAdScreen : public Behavior {
 public:
  Ref<SceneObject> closeButton;
  Ref<UiLabel> unitLabel;
  Ref<UiLabel> countdownLabel;
  float closeDelay = 0;     // seconds of real time before the close button shows
  float rewardSeconds = 0;  // 0: not a rewarded video

  static void describe(FieldTable<PlaceholderAdScreen>& t);

  void setUnit(const std::string& unit);
  // The close button.
  void close();
  float elapsed() const { return elapsed_; }

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void finish(bool completed);
  float elapsed_ = 0;
  bool finished_ = false;
};

}  // namespace sb
