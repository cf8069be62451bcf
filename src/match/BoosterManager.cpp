/*
 * Keeps the three booster stocks and carries out their effects. A press enters through
 * ActiveBooster, which turns it down or hands it to spend; that lowers the stock, refreshes the
 * button, saves and resumes play. The effect then follows through the flags in BadLogic, the
 * player, or a delayed routine for the kill. Those flags are static and shared with the fight
 * code, so creation has to clear them.
 */
#include "match/BoosterManager.h"

#include <string>

#include "fighter/BadLogic.h"
#include "fighter/PlayerMovement.h"
#include "match/BoosterScript.h"
#include "match/EnemiesManager.h"
#include "match/GUIManager.h"
#include "match/PauseGameScript.h"
#include "platform/store/store.h"

void BoosterManager::describe(sb::FieldTable<BoosterManager>& t) {
  t.field("boosterHealth", &BoosterManager::boosterHealth)
      .field("boosterStrengh", &BoosterManager::boosterStrengh)
      .field("boosterKill", &BoosterManager::boosterKill);
}

void BoosterManager::onCreate() {
  const sb::Store& st = sb::store();
  for (int i = 0; i < 3; ++i) values[i] = st.getInt(kKeys[i]);
  // Statics outlive the scene: a strength booster left marked from the last match would be refused
  // in this one.
  BadLogic::boosterStengh = false;
  BadLogic::useHealth = false;
  UsedSkill = false;
  usedCount = 0;
}

void BoosterManager::onFirstFrame() { setInfoValues(); }

BoosterScript* BoosterManager::button(int index) const {
  switch (index) {
    case kHealth: return boosterHealth.get();
    case kStrength: return boosterStrengh.get();
    case kKill: return boosterKill.get();
    default: return nullptr;
  }
}

void BoosterManager::setInfoValues() {
  for (int i = 0; i < 3; ++i)
    if (BoosterScript* b = button(i)) b->setInfo(values[i]);
  if (PauseGameScript* pause = PauseGameScript::Instance.get())
    pause->setStateBlock(values[kHealth] <= 0, values[kStrength] <= 0, values[kKill] <= 0);
}

// Does not check the stock itself; the caller must have seen it above zero. The new count is
// flushed before play resumes.
void BoosterManager::spend(int index) {
  values[index] -= 1;
  if (BoosterScript* b = button(index)) b->setInfo(values[index]);
  sb::Store& st = sb::store();
  st.setInt(kKeys[index], values[index]);
  st.flush();
  if (GUIManager* gm = GUIManager::Instance.get()) gm->click_UnPause();
}

void BoosterManager::ActiveBooster(std::int32_t index) {
  if (index < 0 || index > 2 || values[index] <= 0) return;
  // The endless level covers every booster; none can be spent there even if a cover lets a press through.
  if (const PauseGameScript* pause = PauseGameScript::Instance.get(); pause && pause->state) return;
  switch (index) {
    case kKill:
      // Unlike the other two, this one has no once-a-match flag, so it can be used as long as
      // stock remains.
      spend(kKill);
      // The routine must outlive the pause screen being hidden by the resume.
      if (object().activeInHierarchy())
        start(delayBOOSTER_KILL());
      else if (EnemiesManager* roster = EnemiesManager::Instance.get())
        roster->start(delayBOOSTER_KILL());
      break;
    case kStrength:
      // Returns rather than breaks, so a refused press costs nothing and does not reach UsedSkill
      // or usedCount.
      if (BadLogic::boosterStengh) return;
      spend(kStrength);
      BadLogic::boosterStengh = true;
      break;
    case kHealth:
      if (BadLogic::useHealth) return;
      spend(kHealth);
      if (PlayerMovement* player = PlayerMovement::Instance.get()) player->resetDameHealth();
      BadLogic::useHealth = true;
      break;
  }
  UsedSkill = true;
  ++usedCount;
}

sb::Routine BoosterManager::delayBOOSTER_KILL() {
  co_await sb::WaitReal{0.5};
  // Paused again within the half second: the enemies die when play goes on, not behind the pause screen.
  while (BadLogic::pause && !BadLogic::win && !BadLogic::lose) co_await sb::NextFrame{};
  // Looked up only now, since the roster may have gone during the wait.
  if (EnemiesManager* roster = EnemiesManager::Instance.get()) roster->deleteAllEnemy();
}

SB_COMPONENT(BoosterManager);
