/*
 * Judges a level's three missions and turns the result into saved stars and coins. Creation loads
 * the missions met earlier for the mode and level in RAMMode, so RAMMode must be filled by then,
 * and writes the mission texts to the lists. The end of a match goes through _setAllMisssion,
 * which sets the star key's names, judges, and only then marks the lists with the fresh results.
 */
#include "match/MissionManager.h"

#include "fighter/BadLogic.h"
#include "fighter/PlayerMovement.h"
#include "match/BoosterManager.h"
#include "match/GUIScreenSpace.h"
#include "match/LoadInfoMission.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/store/store.h"

void MissionManager::describe(sb::FieldTable<MissionManager>& t) {
  t.field("missA", &MissionManager::missA)
      .field("missB", &MissionManager::missB)
      .field("missC", &MissionManager::missC)
      .field("rate_health_left", &MissionManager::rate_health_left)
      .field("completeInSeconds", &MissionManager::completeInSeconds)
      .field("loadInfo", &MissionManager::loadInfo);
}

std::string MissionManager::missionKey(const char* suffix) {
  return RAMMode::nameMode + RAMMode::nameLevel + suffix;
}

void MissionManager::onCreate() {
  const sb::Store& st = sb::store();
  aCur = st.getInt(missionKey("MissionA")) == 1;
  bCur = st.getInt(missionKey("MissionB")) == 1;
  cCur = st.getInt(missionKey("MissionC")) == 1;

  if (!Instance) Instance = this;
  a = b = c = false;

  missAConfig = {"Kill all enemies", aCur, 0};
  missBConfig = {"Don't use any booster", bCur, 0};
  missC_is_2 = missC != MISSION::HEALTH_LEFT;
  if (missC_is_2)
    missCConfig = {"Complete in " + missionNumberText(completeInSeconds) + " seconds", cCur, completeInSeconds};
  else
    missCConfig = {"> " + missionNumberText(rate_health_left) + "% health left", cCur, rate_health_left};

  for (const auto& list : loadInfo)
    if (list) list->setInfoAll();
}

void MissionManager::_setAllMisssion(bool win, const std::string& nameMode, const std::string& nameLevel) {
  _nameMode = nameMode;
  _nameLevel = nameLevel;
  checkMissionCompleted(win);
  for (const auto& list : loadInfo)
    if (list) list->SetCompletedMission(a, b, c);
}

namespace {
// The limit itself still counts; without a HUD the mission is not met.
bool timeMissionMet(float limitSeconds) {
  // The limit as the mission text shows it: a 12.5 s mission is met at 12.4 s.
  GUIScreenSpace* hud = GUIScreenSpace::Instance.get();
  return hud && hud->timer <= limitSeconds;
}
// Strictly more than the threshold: with 30, 31 percent left passes and 30 does not.
bool healthMissionMet(float threshold) {
  PlayerMovement* player = PlayerMovement::Instance.get();
  return player && threshold < static_cast<float>(player->perHealthLeft());
}
}  // namespace

void MissionManager::checkMissionCompleted(bool win) {
  sb::Store& st = sb::store();
  // A mission met in an earlier match stays met. One met now counts for this match's marks even on
  // a loss, but its key is written only on a win.
  const auto judge = [&](bool stored, bool metNow, const char* suffix) {
    if (stored) return true;
    if (metNow && win) st.setInt(missionKey(suffix), 1);
    return metNow;
  };
  a = judge(aCur, BadLogic::win, "MissionA");
  b = judge(bCur, !BoosterManager::UsedSkill, "MissionB");
  const bool cNow = missC_is_2 ? timeMissionMet(missCConfig.special) : healthMissionMet(rate_health_left);
  c = judge(cCur, cNow, "MissionC");

  // Missions from earlier matches count too: A and B stored before plus C met now gives 3 stars.
  stars = (a ? 1 : 0) + (b ? 1 : 0) + (c ? 1 : 0);
  if (!win) return;

  const std::string levelKey = _nameMode + _nameLevel;
  // 4 marks a level open but not yet won, so it is tested apart: as a plain number it would
  // outrank 1 to 3 stars and block the first result.
  const std::int32_t stored = st.getInt(levelKey);
  // A won level never goes back to locked or unlocked-unplayed, and a better earlier result stays.
  if (stars > 0 && (stored == 4 || stored < stars)) st.setInt(levelKey, stars);
  st.flush();

  // The replay reward is paid once a match, for a win of a level completed before.
  if (RAMMode::replay && !replayRewardPaid_) {
    replayRewardPaid_ = true;
    CoinManager::coin += 10 * stars;
    CoinManager::UpCoin();
  }
}

SB_COMPONENT(MissionManager);
