#include "services/Check.h"

#include "platform/device/app_quit.h"
#include "platform/device/network.h"
#include "platform/runtime/runtime.h"
#include "platform/ui/ui_actions.h"

void Check::describe(sb::FieldTable<Check>& t) { t.field("restart", &Check::restart); }

void Check::onFirstFrame() {
  if (running_ && running_ != this) {  // the launch scene again: the first watchdog keeps watching
    sb::rt().destroy(object());
    return;
  }
  running_.reset(this);
  start(watch());
}

void Check::onDestroy() {
  if (running_ == this) running_.reset();
}

sb::Routine Check::watch() {
  co_await sb::WaitScaled{kStartDelay};
  sb::rt().keepAcrossLoads(object());
  invokeRepeating(kFirstCheck, kPeriod, [this] { Cheque(); });
}

// Shown while there is no network, and hidden again once there is: a short drop must not leave the
// player behind the panel for good.
void Check::Cheque() {
  if (restart) restart->setActive(!sb::device::networkReachable());
}

void Check::Quit() { sb::device::requestQuit(); }

SB_COMPONENT(Check);
SB_UI_ACTION(Check, Quit);
