#include "platform/device/app_quit.h"

namespace sb::device {
namespace {
bool gQuit = false;  // main thread only, like everything the game touches
}

void requestQuit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void clearQuitRequest() { gQuit = false; }

}  // namespace sb::device
