#pragma once
// Quitting: game code asks, the front end (window or headless runner) polls once a frame and ends the run.
namespace sb::device {

void requestQuit();
bool quitRequested();
void clearQuitRequest();

}  // namespace sb::device
