#include "app/match_view.h"

#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "fighter/PlayerNumberTwoMovement.h"
#include "match/EndGameScript.h"
#include "match/GUIManager.h"
#include "match/PauseGameScript.h"
#include "match/SoloModeManager.h"
#include "platform/runtime/runtime.h"

namespace sb::app {

namespace {
bool shown(const Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }

template <class Controller>
bool controllerDead(Runtime& rt) {
  for (Controller* c : rt.findObjectsOfType<Controller>())
    if (auto* h = c->object().template getComponent<HealthScript>(); h && h->deathed) return true;
  return false;
}
}  // namespace

MatchView readMatch(Runtime& rt) {
  MatchView v;
  GUIManager* gui = rt.findObjectOfType<GUIManager>();
  for (HealthScript* h : rt.findObjectsOfType<HealthScript>())
    if (!h->isPlayer && !h->deathed) ++v.enemiesAlive;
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
    // The winner is whoever is still standing: the first joystick's fighter carries PlayerMovement.
    if (v.ended) v.result = controllerDead<PlayerNumberTwoMovement>(rt) ? "player1" : "player2";
  } else {
    v.ended = rt.findObjectOfType<EndGameScript>() != nullptr;
    v.paused = rt.findObjectOfType<PauseGameScript>() != nullptr;
    if (v.ended) v.result = BadLogic::win ? "win" : "lose";
  }
  v.playing = !v.ended && !v.paused && !BadLogic::pause && !BadLogic::win && !BadLogic::lose;
  return v;
}

}  // namespace sb::app
