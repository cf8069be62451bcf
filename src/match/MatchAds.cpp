/*
 * Forwards the match's ad requests to the ad service, which is looked up on each call.
 */
#include "match/MatchAds.h"

#include "platform/runtime/runtime.h"
#include "platform/services/ad_service.h"
#include "services/max.h"

namespace match_ads {
namespace {
sb::AdService* service() { return sb::Runtime::hasCurrent() ? sb::rt().service<sb::AdService>() : nullptr; }
}  // namespace

void hideBanner() {
  if (auto* ads = service()) ads->hideBanner();
}

// The max wrapper comes first; the plain service is used only without it.
void showInterstitial() {
  if (auto* wrapper = max::Instance())
    wrapper->ShowInterstitial100();
  else if (auto* ads = service())
    ads->showInterstitial();
}

// Without a service, done is called before this returns, so the caller still gets an answer.
void showRewardedVideo(std::function<void(bool, const std::string&)> done) {
  if (auto* ads = service())
    ads->showRewardedVideo(std::move(done));
  else if (done)
    done(false, "");
}

}  // namespace match_ads
