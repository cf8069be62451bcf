#pragma once
// The ad service as the match sees it: one seam, so the match code does not care which service stands behind
// it. Until the platform's ad interface is in, every request completes at once and logs "ads".
#include <functional>
#include <string>

namespace match_ads {

void hideBanner();
void showInterstitial();
// `done(completed, advertiser)` runs on the main thread once the video has ended, been skipped or failed.
void showRewardedVideo(std::function<void(bool, const std::string&)> done);

}  // namespace match_ads
