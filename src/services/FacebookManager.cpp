/*
 * Offers two one-time coin rewards and pays each when its button is pressed. The static flags say
 * what can be claimed now, and the store keeps them between runs: 1 is claimable, 0 is claimed,
 * and a missing key means not offered yet. openFaceWindow makes the first offer, and claim pays it
 * and opens the share link.
 */
#include "services/FacebookManager.h"

#include "menus/CoinManager.h"
#include "menus/EventAnimBuyCompleted.h"
#include "menus/StartManager.h"
#include "platform/device/browser.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

void FacebookManager::describe(sb::FieldTable<FacebookManager>& t) {
  t.field("buyComplete", &FacebookManager::buyComplete)
      .field("faceWindow", &FacebookManager::faceWindow)
      .field("blockShare", &FacebookManager::blockShare)
      .field("blockInvite", &FacebookManager::blockInvite);
}

void FacebookManager::onCreate() {
  Instance.reset(this);
  // Only a stored 1 makes a reward claimable.
  invite = sb::store().getInt("FB_INVITE") == 1;
  share = sb::store().getInt("FB_SHARE") == 1;
  showBlocks();
}

void FacebookManager::onFirstFrame() {
  if (faceWindow) faceWindow->setActive(false);
}

void FacebookManager::showBlocks() {
  // A block is shown exactly while its reward can't be claimed.
  if (blockInvite) blockInvite->setActive(!invite);
  if (blockShare) blockShare->setActive(!share);
}

void FacebookManager::activeFaceWindow(bool state) {
  if (faceWindow) faceWindow->setActive(state);
}

void FacebookManager::openFaceWindow() {
  // A claimed reward leaves its key at 0, so hasKey stays true and nothing is offered again. One
  // existing key is enough to prevent a new offer.
  if (!sb::store().hasKey("FB_SHARE") && !sb::store().hasKey("FB_INVITE")) resetInvite_Share(true);
  activeFaceWindow(true);
}

void FacebookManager::resetInvite_Share(bool state) {
  invite = share = state;
  showBlocks();
  // Passing false changes only the flags and blocks; the stored values stay and are read again by
  // the next onCreate.
  if (!state) return;
  sb::store().setInt("FB_INVITE", 1);
  sb::store().setInt("FB_SHARE", 1);
  sb::store().flush();
}

// The flag is cleared and stored before anything else can run, so a second press pays nothing.
void FacebookManager::claim(bool& flag, sb::Ref<sb::SceneObject>& block, const char* key) {
  if (!flag) return;
  flag = false;
  if (block) block->setActive(true);
  CoinManager::GetCoin();
  CoinManager::coin += kReward;
  // Must come before UpCoin, whose flush saves it.
  sb::store().setInt(key, 0);
  CoinManager::UpCoin();  // flushes the flag with the coins
  if (buyComplete) buyComplete->setTextCoin("+" + std::to_string(kReward));
  // Opened last, once the reward is stored.
  sb::device::openUrl(StartManager::linkSharegame);
}

void FacebookManager::AddCoinOnShare() { claim(share, blockShare, "FB_SHARE"); }
void FacebookManager::AddCoinOnInvite() { claim(invite, blockInvite, "FB_INVITE"); }

SB_COMPONENT(FacebookManager);
SB_UI_ACTION(FacebookManager, AddCoinOnShare);
SB_UI_ACTION(FacebookManager, AddCoinOnInvite);
SB_UI_ACTION(FacebookManager, openFaceWindow);
SB_UI_ACTION(FacebookManager, closeFaceWindow);
