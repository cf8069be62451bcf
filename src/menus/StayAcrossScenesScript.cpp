/*
 * Asks the runtime, on creation, to keep its object through scene loads.
 */
#include "menus/StayAcrossScenesScript.h"

#include "platform/runtime/runtime.h"

void StayAcrossScenesScript::onCreate() { sb::rt().keepAcrossLoads(object()); }

SB_COMPONENT(StayAcrossScenesScript);
