#include "camera/OldTVScript.h"

void OldTVScript::describe(sb::FieldTable<OldTVScript>& t) { t.field("twAl", &OldTVScript::twAl); }

// The tween is rewound before it plays, so a call during a running flicker starts it over.
void OldTVScript::PlayOldTV() {
  if (!twAl) return;
  twAl->setEnabled(true);
  twAl->resetToBeginning();
  twAl->play();
}

void OldTVScript::OffOldTV() { object().setActive(false); }

SB_COMPONENT(OldTVScript);
