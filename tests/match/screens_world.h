#pragma once
// A bare match for the screen components: a fresh store, cleared match flags, and stand-ins for the HUD and
// the player's fighter built on inactive objects, so that only the fields the screens read matter.
#include <string>

#include "fighter/BadLogic.h"
#include "fighter/HealthScript.h"
#include "fighter/PlayerMovement.h"
#include "match/BoosterManager.h"
#include "match/CompleteMissionScript.h"
#include "match/GUIScreenSpace.h"
#include "match/LoadInfoMission.h"
#include "match/MissionScript.h"
#include "menus/CoinManager.h"
#include "menus/RAMMode.h"
#include "platform/runtime/runtime.h"
#include "platform/store/store.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_label.h"
#include "support/test_world.h"

namespace sbtest {

inline void clearMatchState() {
  sb::closeStore();  // a fresh store in memory
  BadLogic::win = BadLogic::lose = BadLogic::pause = false;
  BadLogic::boosterStengh = BadLogic::useHealth = false;
  BoosterManager::UsedSkill = false;
  RAMMode::reset();
  CoinManager::coin = CoinManager::totalStar = 0;
}

struct ScreensWorld : TestWorld {
  // A step of 1/64 s adds up to whole real-time waits exactly.
  explicit ScreensWorld(double step = 1.0 / 64.0) : TestWorld(gameAssets(), step) { clearMatchState(); }
  ~ScreensWorld() {
    runtime.reset();
    clearMatchState();
  }

  sb::SceneObject& make(const std::string& name, sb::SceneObject* parent = nullptr, bool active = true) {
    sb::SceneObject& o = rt().createObject(name, parent);
    o.setActive(active);
    return o;
  }

  // The HUD's fields without its hooks: the screens read its timer and hide its groups.
  GUIScreenSpace& hud() {
    if (hud_) return *hud_;
    sb::SceneObject& o = make("HUD", nullptr, false);
    hud_ = &o.addComponent<GUIScreenSpace>();
    hud_->GUIPlay = &make("GUIPlay");
    hud_->btnPause = &make("btnPause");
    GUIScreenSpace::Instance = hud_;
    return *hud_;
  }

  // The player's health seen through PlayerMovement, as the missions and the health booster see it.
  HealthScript& player(int health, int dame) {
    sb::SceneObject& o = make("Player", nullptr, false);
    auto& hs = o.addComponent<HealthScript>();
    hs.health = health;
    hs.dame = dame;
    auto& pm = o.addComponent<PlayerMovement>();
    pm.healthPlayer = &hs;
    PlayerMovement::Instance = &pm;
    return hs;
  }

  // One mission list with its three lines, each with a label, a tick and a cross.
  LoadInfoMission& missionList(const std::string& name) {
    sb::SceneObject& list = make(name);
    auto& info = list.addComponent<LoadInfoMission>();
    sb::Ref<MissionScript>* lines[3] = {&info.missA, &info.missB, &info.missC};
    for (int i = 0; i < 3; ++i) {
      sb::SceneObject& line = make("Line" + std::to_string(i), &list);
      auto& script = line.addComponent<MissionScript>();
      script.txtMission = &line.addComponent<sb::UiLabel>();
      sb::SceneObject& mark = make("Mark", &line);
      auto& complete = mark.addComponent<CompleteMissionScript>();
      complete.checkY = &make("Tick", &mark).addComponent<sb::UiImage>();
      complete.checkX = &make("Cross", &mark).addComponent<sb::UiImage>();
      script.completedMission = &complete;
      *lines[i] = &script;
    }
    return info;
  }

  GUIScreenSpace* hud_ = nullptr;
};

// What one line of a list shows: its text and its mark ('Y' tick, 'X' cross, '2' both, '-' neither).
inline std::string lineText(const sb::Ref<MissionScript>& line) { return line->txtMission->text; }
inline char lineMark(const sb::Ref<MissionScript>& line) {
  const bool y = line->completedMission->checkY->object().activeSelf();
  const bool x = line->completedMission->checkX->object().activeSelf();
  return y && x ? '2' : y ? 'Y' : x ? 'X' : '-';
}
inline std::string marks(const LoadInfoMission& list) {
  return {lineMark(list.missA), lineMark(list.missB), lineMark(list.missC)};
}

}  // namespace sbtest
