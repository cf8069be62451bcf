/*
 * Answers the game's ad calls by passing them to the PlaceholderAds service, which is looked up at
 * each call and may be absent. Unit identifiers come from initialize(), with a local name in place
 * of an empty one. A rewarded video that cannot start is still answered, through a queue that
 * beginFrame() empties.
 */
#include "platform/services/local_ads.h"

#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/services/placeholder_ads.h"

namespace sb {
namespace {
std::string orLocal(const std::string& id, const char* fallback) { return id.empty() ? fallback : id; }
}  // namespace

PlaceholderAds* LocalAdService::screens() const { return rt_.service<PlaceholderAds>(); }

void LocalAdService::initialize(const AdNetworkIds& ids) {
  ids_ = ids;
  initialized_ = true;
}

bool LocalAdService::isInterstitialAvailable() const {
  return initialized_ && screens() && !screens()->showing();
}

void LocalAdService::showInterstitial() {
  if (!isInterstitialAvailable()) return;
  screens()->showInterstitial(orLocal(ids_.interstitial, "local-interstitial"), {});
}

bool LocalAdService::isRewardedVideoAvailable() const { return screens() && !screens()->showing(); }

void LocalAdService::showRewardedVideo(RewardedDone done) {
  auto finish = [done](bool completed) {
    if (done) done(completed, kAdvertiser);
  };
  // The availability test comes first because it also rules out a null screens(). showRewarded()
  // returns false without keeping the handler, so queuing the answer here cannot make it run
  // twice.
  if (!isRewardedVideoAvailable() || !screens()->showRewarded(orLocal(ids_.rewarded, "local-rewarded"), finish))
    later_.push_back([finish] { finish(false); });  // the handler hears "not completed" on the next frame
}

void LocalAdService::showBanner(bool top, bool /*smart*/) {
  if (auto* s = screens()) s->showBanner(orLocal(ids_.extra, "local-banner"), top);
}

void LocalAdService::hideBanner() {
  if (auto* s = screens()) s->hideBanner();
}

void LocalAdService::beginFrame() {
  // The queue is emptied before the loop, so a handler that asks for another video can append to
  // later_ without disturbing the iteration.
  auto now = std::exchange(later_, {});
  for (auto& fn : now) fn();
}

}  // namespace sb
