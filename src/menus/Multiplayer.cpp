/*
 * Opens and closes the two-player panels and starts one of two scenes. Both scene buttons go
 * through loadOnce, which claims the load from StartManager, raises the input blocker and starts a
 * routine. The routine stops the music, waits half a second and then loads the scene.
 */
#include "menus/Multiplayer.h"

#include "menus/MusicManager.h"
#include "menus/StartManager.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_actions.h"

void Multiplayer::describe(sb::FieldTable<Multiplayer>& t) {
  t.field("GUIMultiplayer", &Multiplayer::GUIMultiplayer)
      .field("GUIVersus", &Multiplayer::GUIVersus)
      .field("panelBlock", &Multiplayer::panelBlock);
}

void Multiplayer::onFirstFrame() { Instance = this; }

void Multiplayer::clickMultiplayer() {
  if (GUIMultiplayer) GUIMultiplayer->setActive(true);
}
void Multiplayer::clickVersus() {
  if (GUIVersus) GUIVersus->setActive(true);
}
void Multiplayer::back_versus() {
  if (GUIVersus) GUIVersus->setActive(false);
}
void Multiplayer::back_multiplayer() {
  if (GUIMultiplayer) GUIMultiplayer->setActive(false);
}
void Multiplayer::click_classic() { loadOnce("2 Player"); }
void Multiplayer::click_Boxer() { loadOnce("2PlayerBoxer"); }

void Multiplayer::loadOnce(const char* scene) {
  StartManager* menu = StartManager::Instance.get();
  // A refused claim ends the click before another routine starts; with no StartManager the load
  // goes ahead unclaimed.
  if (menu && !menu->claimLoad()) return;
  if (panelBlock) panelBlock->setActive(true);
  // load is static and gets a string literal, so after its wait it uses no member of this object
  // and the name is still valid.
  start(load(scene));
}

// load_2Player and load_2PlayerBoxer: the same steps for the two levels.
sb::Routine Multiplayer::load(const char* scene) {
  if (MusicManager::Instance) MusicManager::Instance->stopMusic();
  co_await sb::WaitReal{kLoadWait};
  sb::rt().loadScene(scene);
}

SB_COMPONENT(Multiplayer);
SB_UI_ACTION(Multiplayer, clickMultiplayer);
SB_UI_ACTION(Multiplayer, clickVersus);
SB_UI_ACTION(Multiplayer, back_versus);
SB_UI_ACTION(Multiplayer, back_multiplayer);
SB_UI_ACTION(Multiplayer, click_classic);
SB_UI_ACTION(Multiplayer, click_Boxer);
