#pragma once
// The game's own placeholder advertisements, standing in for an ad network: an interstitial with a close
// button, a rewarded video with a countdown, a banner strip. One full-screen ad at a time. Every ad shown
// writes a log line with its kind and unit ("interstitial unit-50").
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime/ref.h"
#include "platform/runtime/service.h"
#include "platform/services/online_settings.h"

namespace sb {

class Runtime;
class SceneObject;

class PlaceholderAds : public Service {
 public:
  explicit PlaceholderAds(Runtime& rt) : rt_(rt) {}

  // False (and nothing shown) while another full-screen ad is up.
  bool showInterstitial(const std::string& unit, std::function<void()> closed);
  bool showRewarded(const std::string& unit, std::function<void(bool completed)> done);
  void showBanner(const std::string& unit, bool top);
  void hideBanner();

  bool showing() const { return showing_; }
  bool bannerShown() const { return bannerShown_; }
  const std::string& showingUnit() const { return unit_; }

  // The full-screen ad on screen ends (its close button, or the instant presentation).
  void finishShowing(bool completed);

  AdPresentation presentation() const { return presentation_; }
  void setPresentation(AdPresentation p) { presentation_ = p; }

  void beginFrame() override;

  // The screens' templates.
  static constexpr const char* kInterstitialTemplate = "services/AdInterstitial";
  static constexpr const char* kRewardedTemplate = "services/AdRewarded";
  static constexpr const char* kBannerTemplate = "services/AdBanner";

 private:
  bool begin(const std::string& kind, const std::string& unit, std::function<void(bool)> done);
  SceneObject* build(const char* templatePath);  // a kept root, or nullptr (logged)
  Runtime& rt_;
  AdPresentation presentation_ = onlineSettings().adPresentation;
  bool showing_ = false;
  bool closeNextFrame_ = false;
  bool bannerShown_ = false;
  std::string unit_;
  std::function<void(bool)> done_;
  Ref<SceneObject> screen_;
  Ref<SceneObject> banner_;
};

}  // namespace sb
