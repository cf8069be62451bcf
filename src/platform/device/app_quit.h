#pragma once
// Quitting: game code asks, the front end (window or headless runner) polls once a frame and ends the run.
namespace sb::device {

void requestQuit();
bool quitRequested();
void clearQuitRequest();
// SIGTERM and SIGINT ask for a quit like the game does, so the run ends at the next frame and the store is
// flushed and closed instead of the process dying with it open.
void quitOnTerminationSignals();

}  // namespace sb::device
