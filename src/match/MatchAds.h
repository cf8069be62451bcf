#pragma once
// The ad service as the match sees it: one seam over the platform's ad service and the interstitial wrapper.
#include <functional>
#include <string>

namespace match_ads {

void hideBanner();
// Through the interstitial wrapper when the scene has one (it follows the remote switch), else the ad service.
void showInterstitial();
// `done(completed, advertiser)` runs on the main thread once the video has ended, been closed or failed; at once,
// as not completed, when the runtime has no ad service.
void showRewardedVideo(std::function<void(bool, const std::string&)> done);

}  // namespace match_ads
