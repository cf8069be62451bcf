/*
 * Passes the start tap to the match controller, then hides itself even without a controller.
 */
#include "match/PanelMission.h"

#include "match/GUIManager.h"
#include "platform/ui/ui_actions.h"

void PanelMission::clickStart() {
  if (GUIManager* gm = GUIManager::Instance.get()) gm->SkipMission();
  object().setActive(false);
}

SB_COMPONENT(PanelMission);
SB_UI_ACTION(PanelMission, clickStart);
