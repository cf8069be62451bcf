/*
 * Reads the stored mode, level and best kill on the first frame and builds both labels from them.
 * A click hands the same mode and level to StartManager. An empty MODE_CONTINUE means there is
 * nothing to continue, and the click then does nothing.
 */
#include "menus/ContinueScript.h"

#include "menus/SelectModeManager.h"
#include "menus/StartManager.h"
#include "platform/store/store.h"
#include "platform/ui/ui_actions.h"

void ContinueScript::describe(sb::FieldTable<ContinueScript>& t) {
  t.field("txtInfo", &ContinueScript::txtInfo).field("txtbestKIll", &ContinueScript::txtbestKIll);
}

void ContinueScript::onFirstFrame() {
  const sb::Store& s = sb::store();
  modeName = s.getString("MODE_CONTINUE");
  levelName = s.getInt("LEVEL_CONTINUE");
  bestkill = s.getInt("BESTKILL");
  continueLevel = !modeName.empty();
  if (txtInfo) {
    if (continueLevel) {
      // Without a SelectModeManager the name stays empty; the click is unaffected, as it passes
      // modeName and not this text.
      const std::string name = SelectModeManager::Instance ? SelectModeManager::Instance->GetInfoMode(modeName).nameUI : "";
      txtInfo->setText("< " + name + " " + std::to_string(levelName) + " >");
    } else {
      txtInfo->setText("< Unavailable >");
    }
  }
  if (txtbestKIll) txtbestKIll->setText("< best kill = " + std::to_string(bestkill) + " >");
}

void ContinueScript::OnClickContinue() {
  if (!continueLevel) return;
  StartManager::startLevel(*this, modeName, levelName, false);
}

SB_COMPONENT(ContinueScript);
SB_UI_ACTION(ContinueScript, OnClickContinue);
