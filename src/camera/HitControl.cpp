#include "camera/HitControl.h"

void HitControl::onEnable() {
  if (!pars) pars = object().getComponentInChildren<sb::Particles>(true);
}

void HitControl::onFrame() {
  if (pars && pars->stopped()) object().setActive(false);
}

// Every particle system of the copy, not only the one watched: a copy's first burst (when the pool makes it)
// must not show up later where the pool stood.
void HitControl::onDisable() {
  for (sb::Particles* p : object().getComponentsInChildren<sb::Particles>(true)) p->clear();
}

SB_COMPONENT(HitControl);
