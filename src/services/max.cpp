#include "services/max.h"

#include <algorithm>
#include <cmath>

#include "platform/device/browser.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/ad_mediation.h"
#include "platform/services/ad_service.h"
#include "platform/services/online_settings.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"
#include "services/RemoteConfigManager.h"

void max::describe(sb::FieldTable<max>& t) { t.field("pref", &max::pref); }

max* max::Instance() {
  if (!instance && sb::Runtime::hasCurrent()) instance.reset(sb::rt().findObjectOfType<max>());
  return instance.get();
}

RemoteConfigManager* max::remote() { return RemoteConfigManager::Instance(); }

void max::onCreate() {
  if (auto* kept = Instance(); kept && kept != this) {  // one wrapper a run
    sb::rt().destroy(object());
    return;
  }
  instance.reset(this);
  counter = sb::store().getInt("key");
  object().setName("max");
  sb::rt().keepAcrossLoads(object());
  // The flag is static; a fresh runtime has a fresh SDK that still has to start.
  ban = !sb::mediation().initialized();
}

void max::onDestroy() {
  if (instance == this) instance.reset();
}

void max::onFrame() {
  if (!ban) return;
  auto* rc = remote();
  if (!rc || !rc->Ads) return;
  sb::ads().initialize({rc->RewardKelpo, rc->interKelpo, rc->Vorta});
  sb::Ref<max> self(this);
  sb::mediation().initialize(sb::onlineSettings().adSdkKey, [self] {
    sb::log::info("Ad mediation SDK initialized");
    if (self) self->InitializeInterstitialAds();
  });
  showbanner();
  ban = false;
}

void max::InitializeInterstitialAds() {
  sb::Ref<max> self(this);
  sb::InterstitialEvents e;
  e.loaded = [self](const std::string& unit) {
    if (!self) return;
    sb::log::info("Interstitial loaded");
    self->interstitialRetryAttempt = 0;
    self->failedLoads_.erase(unit);
  };
  e.loadFailed = [self](const std::string& unit, int code) {
    if (!self) return;
    // Only the unit that failed loads again, later each time: reloading every unit on each failure
    // multiplies the pending loads while offline.
    const std::int32_t attempt = ++self->failedLoads_[unit];
    self->interstitialRetryAttempt = attempt;
    sb::log::info("Interstitial failed to load with error code: " + std::to_string(code));
    self->invokeAfter(retryDelay(attempt), [self, unit] {
      if (self) self->loadUnit(unit);
    });
  };
  e.displayFailed = [self](const std::string& unit, int code) {
    if (!self) return;
    sb::log::info("Interstitial failed to display with error code: " + std::to_string(code));
    self->loadUnit(unit);
  };
  e.hidden = [self](const std::string& unit) {
    if (!self) return;
    sb::log::info("Interstitial dismissed");
    self->loadUnit(unit);
  };
  e.revenuePaid = [](const std::string&) { sb::log::info("Interstitial revenue paid"); };
  sb::mediation().setInterstitialEvents(std::move(e));
  LoadInterstitial();
}

double max::retryDelay(std::int32_t attempt) { return std::pow(2.0, std::min<std::int32_t>(6, std::max(1, attempt))); }

// A unit without an identifier is not configured: nothing to load, nothing to retry.
void max::loadUnit(const std::string& unit) {
  if (!unit.empty()) sb::mediation().loadInterstitial(unit);
}

void max::LoadInterstitial() {
  auto* rc = remote();
  if (!rc) return;
  loadUnit(rc->InterstitialAdUnit50);
  loadUnit(rc->InterstitialAdUnit30);
  loadUnit(rc->InterstitialAdUnitdefault);
}

void max::ShowInterstitial100() {
  // Nothing at all while advertising is off, and one advertisement at most for one request: the general
  // ad service is only the fallback for when none of our units is ready (see showTieredInter).
  if (auto* rc = remote(); rc && count == rc->CounterRate) InstantRate();
  else showTieredInter();
}

bool max::showUnit(const std::string& unit) {
  if (unit.empty() || !sb::mediation().isInterstitialReady(unit)) return false;
  sb::mediation().showInterstitial(unit);
  return true;
}

void max::showTieredInter() {
  auto* rc = remote();
  if (!rc || !rc->Ads) return;
  ++count;
  if (showUnit(rc->InterstitialAdUnit50) || showUnit(rc->InterstitialAdUnit30)) return;
  ShowInterstitial1Default();
}

void max::ShowInterstitial1Default() {
  auto* rc = remote();
  if (!rc || showUnit(rc->InterstitialAdUnitdefault)) return;
  if (sb::ads().isInterstitialAvailable()) sb::ads().showInterstitial();
}

void max::InstantRate() {
  auto* rc = remote();
  // An accepted prompt is never offered again, whatever the remote count says.
  if (!rc || !rc->Ads || counter >= kRatedMarker || counter >= rc->CounterRate) return;
  if (pref) pref->setActive(true);
}

void max::DestantRate() {
  sb::store().setInt("key", kRatedMarker);
  sb::store().flush();  // before the browser takes over: the player may never come back to this run
  if (pref) pref->setActive(false);
  sb::device::openUrl(sb::onlineSettings().storePageUrl);
  counter = sb::store().getInt("key");
}

void max::closeRate() {
  if (pref) pref->setActive(false);
}

void max::showbanner() {
  auto* rc = remote();
  if (!rc || !rc->Ads || rc->Cpa || rc->bnnerquarnest.empty()) return;
  sb::mediation().showBanner(rc->bnnerquarnest);
}

SB_COMPONENT(max);
SB_UI_ACTION(max, DestantRate);
SB_UI_ACTION(max, closeRate);
