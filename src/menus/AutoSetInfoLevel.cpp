#include "menus/AutoSetInfoLevel.h"

#include "menus/RAMMode.h"

void AutoSetInfoLevel::describe(sb::FieldTable<AutoSetInfoLevel>& t) {
  t.field("txtMode", &AutoSetInfoLevel::txtMode).field("txtLevel", &AutoSetInfoLevel::txtLevel);
}

void AutoSetInfoLevel::onFirstFrame() {
  // Without a registered catalogue (a level started on its own) the record's own display name stands.
  const MODEINFO* mode = RAMMode::_MODEINFO(RAMMode::nameMode);
  const std::string name = mode ? mode->nameUI : RAMMode::nameUI;
  for (const auto& l : txtMode)
    if (l) l->setText(name + " " + RAMMode::nameLevel);
  for (const auto& l : txtLevel)
    if (l) l->setText("Level " + RAMMode::nameLevel);
}

SB_COMPONENT(AutoSetInfoLevel);
