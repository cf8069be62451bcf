#include "services/ads.h"

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "services/max.h"

void ads::onFirstFrame() {
  if (running_ && running_ != this) {  // a scene loaded again brings another one; the first keeps the pace
    sb::rt().destroy(object());
    return;
  }
  running_.reset(this);
  sb::rt().keepAcrossLoads(object());
  invokeRepeating(kFirstDelay, kPeriod, [this] { ShoAds(); });
}

void ads::onDestroy() {
  if (running_ == this) running_.reset();
}

void ads::ShoAds() {
  sb::log::info("ads");
  if (auto* m = max::Instance()) m->ShowInterstitial100();
}

SB_COMPONENT(ads);
