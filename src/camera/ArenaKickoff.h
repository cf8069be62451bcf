#pragma once
// Starts the match in a test arena, which has no match controller and no enemy roster: hands the fight
// camera the arena's enemies as the roster would, then after `delay` seconds of real time starts the
// camera's ready zoom and the countdown sound as the controller does after a restart, and starts the
// music once play begins. Does nothing in a scene that has a match controller.
#include "platform/runtime/scene_object.h"
#include "platform/runtime/fields.h"

class ArenaKickoff : public sb::Behavior {
 public:
  float delay = 0.5f;

  static void describe(sb::FieldTable<ArenaKickoff>& t);

  void onFirstFrame() override;

 private:
  sb::Routine kickoff();
  void frameEnemies();
};
