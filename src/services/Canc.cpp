#include "services/Canc.h"

#include "platform/runtime/runtime.h"

void Canc::describe(sb::FieldTable<Canc>&) {}

void Canc::onFirstFrame() { start(startCheck()); }

sb::Routine Canc::startCheck() {
  co_await sb::WaitScaled{kCheckDelay};
  invokeAfter(kMenuDelay, [this] { menuu(); });
}

void Canc::menuu() { sb::rt().loadScene(1); }

SB_COMPONENT(Canc);
