/*
 * Follows a level's enemies from the first count to the victory. Each reported death lowers the
 * count and pays a reward; when the count is used up, either the wave spawner is asked for more or
 * the victory starts. The victory sets the shared win flag at once, but the match is only
 * completed after the banner's wait. The kill booster goes through the same path, because it calls
 * each enemy's own death.
 */
#include "match/EnemiesManager.h"

#include <string>

#include "camera/TextCoinManager.h"
#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "match/GUIManager.h"
#include "match/GUIScreenSpace.h"
#include "match/VikingSpawnEnemy.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/runtime/runtime.h"

namespace {
constexpr std::int32_t kRewardStep = 10;
constexpr std::int32_t kRewardRaiseUpTo = 20;  // rewards run 10, 20, 30, then stay at 30
constexpr double kBannerSeconds = 5.0;

std::vector<sb::Ref<sb::SceneObject>> activeEnemies() {
  std::vector<sb::Ref<sb::SceneObject>> out;
  for (sb::SceneObject* o : sb::rt().findAllWithTag("Enemy")) out.emplace_back(o);
  return out;
}
}  // namespace

void EnemiesManager::describe(sb::FieldTable<EnemiesManager>& t) { t.field("SpawnSmooth", &EnemiesManager::SpawnSmooth); }

void EnemiesManager::onCreate() {
  enemies = activeEnemies();
  coinTemp = 0;
  if (const auto* gui = sb::rt().findObjectOfType<GUIManager>(true)) {
    endlessMode = gui->EndlessMode;
    modeSolo = gui->TwoPlayerSolo;
  }
}

void EnemiesManager::onEnable() { Instance = this; }

void EnemiesManager::onFirstFrame() { numTotalEnemy = static_cast<std::int32_t>(enemies.size()); }

void EnemiesManager::removeEnemy_(sb::Vec3 position) {
  // Endless levels neither count nor pay here.
  if (endlessMode) return;
  // The count is not raised for spawned enemies. With 3 at the start, the third death reaches 0
  // and asks for a replacement; that one's death gives -1 and asks again.
  if (--numTotalEnemy <= 0) {
    VikingSpawnEnemy* waves = VikingSpawnEnemy::Instance_.get();
    if (SpawnSmooth && waves) {
      const PlayerMovement* player = PlayerMovement::Instance.get();
      waves->_GetEnemy(player ? player->object().position() : sb::Vec3{});
    } else {
      startVictory();  // a smooth-spawn level without its spawner could never be won otherwise
    }
  }
  // Paid after the win check, so the last kill earns its coins too.
  pay(position);
}

void EnemiesManager::pay(sb::Vec3 position) {
  // Tested before adding: 20 still passes and becomes 30, and 30 no longer does.
  if (coinTemp <= kRewardRaiseUpTo) coinTemp += kRewardStep;
  CoinManager::coin += coinTemp;
  if (TextCoinManager::Instance) TextCoinManager::Instance->playEffect(position, std::to_string(coinTemp));
  if (GUIScreenSpace::Instance) GUIScreenSpace::Instance->setCoin(CoinManager::coin);
  CoinManager::UpCoin();
}

void EnemiesManager::startVictory() {
  if (BadLogic::lose || victoryStarted_) return;  // one end of the match, and none once it is lost
  victoryStarted_ = true;
  BadLogic::win = true;
  start(delayOnWin());
}

bool EnemiesManager::nothingLeftToKill() const {
  // Zero and below both mean that the starting enemies are gone.
  if (endlessMode || numTotalEnemy > 0) return false;
  const VikingSpawnEnemy* waves = VikingSpawnEnemy::Instance_.get();
  return !SpawnSmooth || !waves || waves->spent();
}

sb::Routine EnemiesManager::delayOnWin() {
  GUIScreenSpace* hud = GUIScreenSpace::Instance.get();
  if (hud) {
    if (hud->btnPause) hud->btnPause->setActive(false);
    const GUIManager* gui = GUIManager::Instance.get();
    if (modeSolo)
      hud->setTextSoloMode("1");  // the enemy-side fighter is player 2: its defeat is player 1's win
    else if (gui && gui->endMode)
      hud->setTextOnCompletedMode(RAMMode::nameUI + "\r\nCompleted!");
    else
      hud->setTextOnWin();
  }
  co_await sb::WaitReal{kBannerSeconds};
  // Fetched again after the wait, as the controller may no longer exist.
  if (GUIManager::Instance) GUIManager::Instance->OnCompleted();
}

void EnemiesManager::findeEnemies() { emiesFindNew = activeEnemies(); }

void EnemiesManager::deleteAllEnemy() {
  const auto snapshot = emiesFindNew;  // each death reaches removeEnemy_, which may win the level
  for (const auto& e : snapshot) {
    // An enemy in the snapshot may be gone by the time its turn comes.
    if (!e) continue;
    HealthScript* health = e->getComponent<HealthScript>();
    if (health && !health->deathed) health->death();
  }
}

SB_COMPONENT(EnemiesManager);
