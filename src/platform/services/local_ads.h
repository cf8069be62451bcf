#pragma once
// The local ad service: every ad is one of the game's placeholder advertisements. Interstitials are
// available once the service is initialised; rewarded videos and the banner always.
#include <functional>
#include <vector>

#include "platform/services/ad_service.h"

namespace sb {

class Runtime;
class PlaceholderAds;

class LocalAdService : public AdService {
 public:
  explicit LocalAdService(Runtime& rt) : rt_(rt) {}
  void initialize(const AdNetworkIds& ids) override;
  bool initialized() const override { return initialized_; }
  bool isInterstitialAvailable() const override;
  void showInterstitial() override;
  bool isRewardedVideoAvailable() const override;
  void showRewardedVideo(RewardedDone done) override;
  bool isBannerReady() const override { return true; }
  void showBanner(bool top, bool smart) override;
  void hideBanner() override;
  void beginFrame() override;

  static constexpr const char* kAdvertiser = "Stick Brawl placeholder";

 private:
  PlaceholderAds* screens() const;
  Runtime& rt_;
  AdNetworkIds ids_;
  bool initialized_ = false;
  std::vector<std::function<void()>> later_;  // answers that must not come inside the call
};

}  // namespace sb
