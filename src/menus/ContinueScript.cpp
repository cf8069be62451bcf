#include "menus/ContinueScript.h"

#include "menus/GameSpeed.h"
#include "menus/MODEINFO.h"
#include "menus/MusicManager.h"
#include "menus/RAMMode.h"
#include "menus/SelectModeManager.h"
#include "menus/StartManager.h"
#include "platform/runtime/runtime.h"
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
  if (!StartManager::levelExists(modeName + "_" + std::to_string(levelName))) return;
  StartManager* menu = StartManager::Instance.get();
  if (menu && !menu->claimLoad()) return;
  if (menu) {
    menu->offAll();
    menu->fade_LoadOut(0.5f);
  }
  sb::Behavior& owner = menu ? static_cast<sb::Behavior&>(*menu) : *this;
  owner.start(loadLevel(modeName, levelName));
}

sb::Routine ContinueScript::loadLevel(std::string modeName, std::int32_t levelName) {
  if (MusicManager::Instance) MusicManager::Instance->stopMusic();
  const MODEINFO mode = SelectModeManager::Instance ? SelectModeManager::Instance->GetInfoMode(modeName) : MODEINFO{};
  RAMMode::enterLevel(modeName, mode, levelName, false);
  game_speed::copyStoredIntoPlay();
  co_await sb::WaitReal{kLoadWait};
  sb::rt().loadScene(modeName + "_" + std::to_string(levelName));
}

SB_COMPONENT(ContinueScript);
SB_UI_ACTION(ContinueScript, OnClickContinue);
