/*
 * Takes a snapshot of the match by searching the scene anew on each call, and remembers nothing in
 * between. Enemies and the player's damage are read first, so they are filled in even where there
 * is no GUIManager. How the end and the pause are recognised then depends on whether the match is
 * for two players.
 */
#include "app/match_view.h"

#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "match/EndGameScript.h"
#include "match/GUIManager.h"
#include "match/PauseGameScript.h"
#include "match/SoloModeManager.h"
#include "platform/runtime/runtime.h"

namespace sb::app {

namespace {
bool shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

// A defeated enemy-side fighter is removed a few seconds after its death, before the result shows; the first
// joystick's fighter (PlayerMovement) stays, dead or alive.
bool firstPlayerStanding(Runtime& rt) {
  for (PlayerMovement* c : rt.findObjectsOfType<PlayerMovement>())
    if (auto* h = c->object().getComponent<HealthScript>(); h && !h->deathed) return true;
  return false;
}
}  // namespace

MatchView readMatch(Runtime& rt) {
  MatchView v;
  GUIManager* gui = rt.findObjectOfType<GUIManager>();
  for (HealthScript* h : rt.findObjectsOfType<HealthScript>())
    if (!h->isPlayer && !h->deathed) ++v.enemiesAlive;
  // The health check prevents a division by zero; damage 30 on health 120 gives 0.25.
  if (PlayerMovement* p = rt.findObjectOfType<PlayerMovement>())
    if (auto* h = p->object().getComponent<HealthScript>(); h && h->health > 0)
      v.playerHurt = static_cast<float>(h->dame) / static_cast<float>(h->health);
  if (!gui) return v;
  v.isMatch = true;
  v.endless = gui->EndlessMode;
  v.twoPlayer = gui->TwoPlayerSolo;
  if (v.twoPlayer) {
    SoloModeManager* solo = rt.findObjectOfType<SoloModeManager>();
    v.ended = solo && shown(solo->SoloModeEndgame);
    v.paused = solo && shown(solo->SoloModePauseGame);
    // If both fighters are dead, the second player is the winner.
    if (v.ended) v.result = firstPlayerStanding(rt) ? "player1" : "player2";
  } else {
    v.ended = rt.findObjectOfType<EndGameScript>() != nullptr;
    v.paused = rt.findObjectOfType<PauseGameScript>() != nullptr;
    if (v.ended) v.result = BadLogic::win ? "win" : "lose";
  }
  // The win and lose flags are tested as well as the end screen, so a fight already decided does
  // not count as playing.
  v.playing = !v.ended && !v.paused && !BadLogic::pause && !BadLogic::win && !BadLogic::lose;
  return v;
}

}  // namespace sb::app
