#include "platform/device/app_quit.h"

#include <csignal>

namespace sb::device {
namespace {
// Set from a signal handler too, so a sig_atomic_t; read on the main thread once a frame.
volatile std::sig_atomic_t gQuit = 0;

extern "C" void onTerminationSignal(int) { gQuit = 1; }
}  // namespace

void requestQuit() { gQuit = 1; }
bool quitRequested() { return gQuit != 0; }
void clearQuitRequest() { gQuit = 0; }

void quitOnTerminationSignals() {
  struct sigaction sa {};
  sa.sa_handler = onTerminationSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

}  // namespace sb::device
