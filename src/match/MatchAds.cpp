#include "match/MatchAds.h"

#include "platform/runtime/log.h"

namespace match_ads {

void hideBanner() {}

void showInterstitial() { sb::log::info("ads"); }

void showRewardedVideo(std::function<void(bool, const std::string&)> done) {
  sb::log::info("ads");
  if (done) done(true, "");
}

}  // namespace match_ads
