/*
 * Fills in the end screen for a win, a loss or an endless run. Both outcomes hide the HUD first,
 * then switch every element they use on or off, so nothing depends on how the scene was saved. The
 * endless page also reads the spawner's count, settles it against the stored best and prints both
 * numbers.
 */
#include "match/EndGameScript.h"

#include <string>

#include "match/EndlessModeManager.h"
#include "match/GUIScreenSpace.h"
#include "platform/runtime/show_object.h"
#include "platform/store/store.h"

namespace {
constexpr const char* kBestKill = "BESTKILL";

void hideHud() {
  if (GUIScreenSpace* hud = GUIScreenSpace::Instance.get()) {
    sb::show(hud->GUIPlay, false);
    sb::show(hud->btnPause, false);
  }
}
}  // namespace

void EndGameScript::describe(sb::FieldTable<EndGameScript>& t) {
  t.field("titleLose", &EndGameScript::titleLose)
      .field("titleWin", &EndGameScript::titleWin)
      .field("btnNextLevel", &EndGameScript::btnNextLevel)
      .field("endgameNormal", &EndGameScript::endgameNormal)
      .field("endLessModeGo", &EndGameScript::endLessModeGo)
      .field("txtBestkill", &EndGameScript::txtBestkill)
      .field("txtCurrentkill", &EndGameScript::txtCurrentkill);
}

void EndGameScript::onFirstFrame() { object().setActive(false); }

void EndGameScript::onWin() {
  hideHud();
  sb::show(titleWin, true);
  sb::show(titleLose, false);
  sb::show(btnNextLevel, true);
  sb::show(endgameNormal, true);
  sb::show(endLessModeGo, false);
}

void EndGameScript::_onLose(bool endlessMode) {
  hideHud();
  if (endlessMode) {
    sb::show(endgameNormal, false);
    sb::show(endLessModeGo, true);
    getBestKill();
    return;
  }
  sb::show(endgameNormal, true);
  sb::show(endLessModeGo, false);
  sb::show(titleLose, true);
  sb::show(titleWin, false);
  sb::show(btnNextLevel, false);
}

std::int32_t EndGameScript::keepBestKill(std::int32_t score) {
  sb::Store& st = sb::store();
  const std::int32_t best = st.getInt(kBestKill);
  // An equal score writes nothing: with 12 stored, 12 returns at once, while 13 is saved and
  // returned.
  if (best >= score) return best;
  st.setInt(kBestKill, score);
  st.flush();
  return score;
}

void EndGameScript::getBestKill() {
  const EndlessModeManager* spawner = EndlessModeManager::Instance_.get();
  // Without a spawner the run counts as 0 kills.
  const std::int32_t score = spawner ? spawner->count : 0;
  // The record is settled before the labels are set, so a run that beats it shows its own score as
  // the best.
  const std::int32_t best = keepBestKill(score);
  if (txtBestkill) txtBestkill->setText(std::to_string(best));
  if (txtCurrentkill) txtCurrentkill->setText(std::to_string(score));
}

SB_COMPONENT(EndGameScript);
