#pragma once
// The general ad service: interstitials, rewarded videos and the banner. The local one shows the game's
// own placeholder advertisements (placeholder_ads.h); an ad network's SDK would sit behind the same calls.
#include <functional>
#include <string>

#include "platform/runtime/service.h"

namespace sb {

// Called once when a rewarded video ends: completed is false when it was closed early or failed.
using RewardedDone = std::function<void(bool completed, const std::string& advertiser)>;

// Identifiers of the networks behind the service (remote values); empty ones get local names.
struct AdNetworkIds {
  std::string rewarded;
  std::string interstitial;
  std::string extra;
};

class AdService : public Service {
 public:
  virtual void initialize(const AdNetworkIds& ids) = 0;
  virtual bool initialized() const = 0;
  virtual bool isInterstitialAvailable() const = 0;
  virtual void showInterstitial() = 0;
  virtual bool isRewardedVideoAvailable() const = 0;
  virtual void showRewardedVideo(RewardedDone done) = 0;
  virtual bool isBannerReady() const = 0;
  virtual void showBanner(bool top, bool smart) = 0;
  virtual void hideBanner() = 0;
};

// The current runtime's ad service; throws std::logic_error when it has none.
AdService& ads();

}  // namespace sb
