/*
 * Decides on the first frame whether the level is endless, sets the covers to match and then hides
 * itself. Later setStateBlock calls cover single boosters, unless the level is endless.
 */
#include "match/PauseGameScript.h"

#include "match/GUIManager.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/show_object.h"

void PauseGameScript::describe(sb::FieldTable<PauseGameScript>& t) {
  t.field("panelBlockModeEndless", &PauseGameScript::panelBlockModeEndless).field("blockItem", &PauseGameScript::blockItem);
}

void PauseGameScript::onCreate() { Instance = this; }

void PauseGameScript::onFirstFrame() {
  const GUIManager* gm = object().runtime().findObjectOfType<GUIManager>(true);
  state = gm && gm->EndlessMode;
  sb::show(panelBlockModeEndless, state);
  // One panel covers everything in the endless level, so the single covers are put away.
  if (state)
    for (const auto& cover : blockItem) sb::show(cover, false);
  object().setActive(false);
}

void PauseGameScript::setStateBlock(bool a, bool b, bool c) {
  if (state) return;
  const bool covered[3] = {a, b, c};
  // Bounded by the list as well, which may hold fewer than three covers.
  for (std::size_t i = 0; i < blockItem.size() && i < 3; ++i) sb::show(blockItem[i], covered[i]);
}

SB_COMPONENT(PauseGameScript);
