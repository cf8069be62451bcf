#include "platform/services/placeholder_ads.h"

#include <utility>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/placeholder_ad_screen.h"
#include "platform/ui/ui_label.h"
#include "platform/ui/ui_rect.h"

namespace sb {

bool PlaceholderAds::begin(const std::string& kind, const std::string& unit, std::function<void(bool)> done) {
  if (showing_) return false;
  showing_ = true;
  unit_ = unit;
  done_ = std::move(done);
  log::info(kind + " " + unit);
  if (presentation_ == AdPresentation::Instant) {
    closeNextFrame_ = true;
    return true;
  }
  SceneObject* screen = build(kind == "rewarded" ? kRewardedTemplate : kInterstitialTemplate);
  if (!screen) {
    closeNextFrame_ = true;  // no screen to wait for: the ad ends as if it had been shown
    return true;
  }
  screen_.reset(screen);
  if (auto* s = screen->getComponent<PlaceholderAdScreen>()) s->setUnit(unit);
  return true;
}

SceneObject* PlaceholderAds::build(const char* templatePath) {
  try {
    SceneObject& root = rt_.instantiate(templatePath);
    rt_.keepAcrossLoads(root);  // a scene load behind the ad does not take it away
    return &root;
  } catch (const std::exception& e) {
    log::warn(std::string("placeholder ad: ") + e.what());
    return nullptr;
  }
}

bool PlaceholderAds::showInterstitial(const std::string& unit, std::function<void()> closed) {
  return begin("interstitial", unit, [closed = std::move(closed)](bool) {
    if (closed) closed();
  });
}

bool PlaceholderAds::showRewarded(const std::string& unit, std::function<void(bool)> done) {
  return begin("rewarded", unit, std::move(done));
}

void PlaceholderAds::showBanner(const std::string& unit, bool top) {
  if (bannerShown_) return;
  bannerShown_ = true;
  log::info("banner " + unit);
  if (presentation_ == AdPresentation::Instant) return;
  if (SceneObject* b = build(kBannerTemplate)) {
    banner_.reset(b);
    if (SceneObject* u = b->findChild("Strip/Unit"))
      if (auto* l = u->getComponent<UiLabel>()) l->setText("Advertisement  " + unit);
    // The strip's template lies along the bottom edge; a top banner hangs from the top edge instead.
    if (SceneObject* strip = b->findChild("Strip"))
      if (auto* r = strip->getComponent<UiRect>(); r && top) {
        r->anchorMin = {0, 1};
        r->anchorMax = {1, 1};
        r->pivot = {0.5f, 1};
      }
  }
}

void PlaceholderAds::hideBanner() {
  bannerShown_ = false;
  if (banner_) rt_.destroy(*banner_);
  banner_.reset();
}

void PlaceholderAds::finishShowing(bool completed) {
  if (!showing_) return;
  showing_ = false;
  if (screen_) rt_.destroy(*screen_);  // a second destroy of the same object is harmless
  screen_.reset();
  closeNextFrame_ = false;
  auto done = std::exchange(done_, {});
  unit_.clear();
  if (done) done(completed);
}

void PlaceholderAds::beginFrame() {
  if (closeNextFrame_) finishShowing(true);
}

}  // namespace sb
