/*
 * Imitates a mediation SDK over the PlaceholderAds service. A load request settles at the next
 * beginFrame(), which puts the unit in ready_ or reports a failure; showing takes it out again, so
 * each show needs a new load. Events pass through later_, so handlers do not run inside the call
 * that caused them.
 */
#include "platform/services/local_mediation.h"

#include <utility>

#include "platform/runtime/runtime.h"
#include "platform/services/online_settings.h"
#include "platform/services/placeholder_ads.h"

namespace sb {

// failing_ is a copy, so units added to the settings after construction have no effect here.
LocalMediation::LocalMediation(Runtime& rt) : rt_(rt), failing_(onlineSettings().failingAdUnits) {}

void LocalMediation::initialize(const std::string& /*sdkKey*/, std::function<void()> initialized) {
  if (initializing_) return;
  initializing_ = true;
  later_.push_back([this, initialized = std::move(initialized)] {
    initialized_ = true;
    if (initialized) initialized();
  });
}

void LocalMediation::loadInterstitial(const std::string& unit) {
  ++loads_;
  later_.push_back([this, unit] {
    if (unit.empty() || failing_.count(unit)) {
      // A failed load also withdraws readiness left from an earlier load of the same unit.
      ready_.erase(unit);
      if (events_.loadFailed) events_.loadFailed(unit, kNoFill);
      return;
    }
    ready_.insert(unit);
    if (events_.loaded) events_.loaded(unit);
  });
}

void LocalMediation::showInterstitial(const std::string& unit) {
  auto* screens = rt_.service<PlaceholderAds>();
  const bool ready = ready_.count(unit) > 0;
  if (!ready || !screens || screens->showing()) {
    // Not being loaded takes precedence: an unloaded unit reports kNotReady even while another ad
    // is up. kScreenBusy also covers a missing placeholder service.
    const int code = ready ? kScreenBusy : kNotReady;
    later_.push_back([this, unit, code] {
      if (events_.displayFailed) events_.displayFailed(unit, code);
    });
    return;
  }
  ready_.erase(unit);
  screens->showInterstitial(unit, [this, unit] {
    // The close callback runs inside PlaceholderAds::finishShowing(), so the events are queued
    // once more; revenue is reported before hidden.
    later_.push_back([this, unit] {
      if (events_.revenuePaid) events_.revenuePaid(unit);
      if (events_.hidden) events_.hidden(unit);
    });
  });
}

void LocalMediation::showBanner(const std::string& unit) {
  if (auto* screens = rt_.service<PlaceholderAds>()) screens->showBanner(unit, false);
}

void LocalMediation::hideBanner(const std::string& /*unit*/) {
  if (auto* screens = rt_.service<PlaceholderAds>()) screens->hideBanner();
}

void LocalMediation::beginFrame() {
  auto now = std::exchange(later_, {});
  for (auto& fn : now) fn();
}

}  // namespace sb
