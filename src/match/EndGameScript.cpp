#include "match/EndGameScript.h"

#include <string>

#include "match/EndlessModeManager.h"
#include "match/GUIScreenSpace.h"
#include "match/show_object.h"
#include "platform/store/store.h"

namespace {
constexpr const char* kBestKill = "BESTKILL";

void hideHud() {
  if (GUIScreenSpace* hud = GUIScreenSpace::Instance.get()) {
    match::show(hud->GUIPlay, false);
    match::show(hud->btnPause, false);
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
  match::show(titleWin, true);
  match::show(titleLose, false);
  match::show(btnNextLevel, true);
  match::show(endgameNormal, true);
  match::show(endLessModeGo, false);
}

void EndGameScript::_onLose(bool endlessMode) {
  hideHud();
  if (endlessMode) {
    match::show(endgameNormal, false);
    match::show(endLessModeGo, true);
    getBestKill();
    return;
  }
  match::show(endgameNormal, true);
  match::show(endLessModeGo, false);
  match::show(titleLose, true);
  match::show(titleWin, false);
  match::show(btnNextLevel, false);
}

std::int32_t EndGameScript::keepBestKill(std::int32_t score) {
  sb::Store& st = sb::store();
  const std::int32_t best = st.getInt(kBestKill);
  if (best >= score) return best;
  st.setInt(kBestKill, score);
  st.flush();
  return score;
}

void EndGameScript::getBestKill() {
  const EndlessModeManager* spawner = EndlessModeManager::Instance_.get();
  const std::int32_t score = spawner ? spawner->count : 0;
  const std::int32_t best = keepBestKill(score);
  if (txtBestkill) txtBestkill->setText(std::to_string(best));
  if (txtCurrentkill) txtCurrentkill->setText(std::to_string(score));
}

SB_COMPONENT(EndGameScript);
