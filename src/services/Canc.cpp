#include "services/Canc.h"

#include "platform/device/browser.h"
#include "platform/net/picture_fetch.h"
#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"
#include "services/RemoteConfigManager.h"

void Canc::describe(sb::FieldTable<Canc>& t) {
  t.field("up", &Canc::up)
      .field("apinstal", &Canc::apinstal)
      .field("IfNotReview", &Canc::IfNotReview)
      .field("appinstall", &Canc::appinstall)
      .field("cpaimagee", &Canc::cpaimagee)
      .field("appicone", &Canc::appicone)
      .field("cpapannel", &Canc::cpapannel);
}

void Canc::onCreate() {
  // The launch scene loaded again: its new component takes over, the one kept from before goes with its panel.
  if (kept_ && kept_ != this) {
    if (kept_->up && kept_->up != up) sb::rt().destroy(*kept_->up);
    sb::rt().destroy(kept_->object());
  }
  kept_.reset(this);
  sb::rt().keepAcrossLoads(object());
  if (up) sb::rt().keepAcrossLoads(*up);
  cheq = sb::store().getInt("Key");
  if (cheq == kReviewSeenOff && IfNotReview) IfNotReview->setActive(false);
  // The install layer takes no input until its icon is there and it is shown.
  if (apinstal) DisebleCG(*apinstal);
}

void Canc::onFirstFrame() { start(startCheck()); }

void Canc::onDestroy() {
  if (kept_ == this) kept_.reset();
}

sb::Routine Canc::startCheck() {
  co_await sb::WaitScaled{kCheckDelay};
  invokeAfter(kMenuDelay, [this] { menuu(); });
  RemoteConfigManager* rc = RemoteConfigManager::Instance();
  if (!rc || !rc->Review) {
    if (IfNotReview) IfNotReview->setActive(false);
    start(keepReviewMarker());
  }
  if (!rc) co_return;
  if (rc->Cpa && rc->Ads) setcpa();
  if (rc->Update && up) up->setActive(true);
  if (rc->Appinstall) setappicone();
}

// The marker says that "Review" was fetched as off; a fetch slower than the check must not write it, so it
// waits for the fetch and writes it only from a fetched value.
sb::Routine Canc::keepReviewMarker() {
  while (RemoteConfigManager* rc = RemoteConfigManager::Instance()) {
    if (rc->fetchCompleted()) {
      if (rc->reviewFetched() && !rc->Review) sb::store().setInt("Key", kReviewSeenOff);
      co_return;
    }
    co_await sb::NextFrame{};
  }
}

void Canc::setcpa() {
  if (cpapannel) cpapannel->setActive(true);
  const std::string address = RemoteConfigManager::Instance()->cpaimage;
  sb::Ref<Canc> self(this);
  sb::net::fetchPicture(address, kBannerTexture, [self](bool ok) {
    if (!self) return;
    if (ok && self->cpaimagee) self->cpaimagee->setTexture(kBannerTexture);
    else if (self->cpapannel) self->cpapannel->setActive(false);  // no picture, no banner
  });
}

void Canc::setappicone() {
  if (appinstall) appinstall->setActive(true);
  const std::string address = RemoteConfigManager::Instance()->LinkAppIcine;
  sb::Ref<Canc> self(this);
  sb::net::fetchPicture(address, kIconTexture, [self](bool ok) {
    if (!self) return;
    if (!ok) {
      self->desinstall();
      return;
    }
    if (self->appicone) self->appicone->setTexture(kIconTexture);
    self->invokeAfter(kIconDelay, [self] {
      if (self) self->Ensappinstall();
    });
  });
}

void Canc::menuu() { sb::rt().loadScene(1); }

void Canc::url() {
  if (auto* rc = RemoteConfigManager::Instance()) sb::device::openUrl(rc->Linkupdate);
}

void Canc::appinstalllik() {
  if (auto* rc = RemoteConfigManager::Instance()) sb::device::openUrl(rc->LinkAppInstall);
  desinstall();
}

void Canc::desinstall() {
  if (appinstall) appinstall->setActive(false);
}

// There is no in-app browser on the desktop: the system browser opens the link.
void Canc::Cpa() {
  if (auto* rc = RemoteConfigManager::Instance()) sb::device::openUrl(rc->cpalink);
}

void Canc::OnClearCacheClicked() { sb::log::info("browser cache: nothing kept to clear"); }

void Canc::closeUpdate() {
  if (up) up->setActive(false);
}

void Canc::closeCpa() {
  if (cpapannel) cpapannel->setActive(false);
}

void Canc::EnableCG(sb::UiGroup& cg) {
  cg.alpha = 1;
  cg.interactable = true;
  cg.blocksInput = true;
}

void Canc::DisebleCG(sb::UiGroup& cg) {
  cg.alpha = 0;
  cg.interactable = false;
  cg.blocksInput = false;
}

void Canc::Ensappinstall() {
  if (apinstal) EnableCG(*apinstal);
}

SB_COMPONENT(Canc);
SB_UI_ACTION(Canc, url);
SB_UI_ACTION(Canc, appinstalllik);
SB_UI_ACTION(Canc, desinstall);
SB_UI_ACTION(Canc, Cpa);
SB_UI_ACTION(Canc, OnClearCacheClicked);
SB_UI_ACTION(Canc, closeUpdate);
SB_UI_ACTION(Canc, closeCpa);
