#pragma once
// The platform services every runtime of the game gets, in the window build and headless alike.
#include <memory>
#include <string>

#include "platform/runtime/runtime.h"

namespace sb::app {

struct AppOptions;

// The project of the shipped assets (assets/project.json); throws std::runtime_error naming the file.
Project loadProject(const std::string& assetsDir);
// Physics, input, audio, the main-thread completion queue and the online stand-ins (placeholder ads,
// mediation, leaderboard); the window front end adds rendering on top.
void addGameServices(Runtime& rt);
// The online stand-ins' settings and the network switch, from the command line and the environment.
void configureOnline(const AppOptions& options, bool window);
// A runtime on the virtual clock with every game service: tests, benchmarks and the headless runner.
std::unique_ptr<Runtime> makeHeadlessRuntime(const std::string& assetsDir, double step = 1.0 / 60.0);
// The same on another clock (a replay's).
std::unique_ptr<Runtime> makeHeadlessRuntime(const std::string& assetsDir, std::unique_ptr<FrameClock> clock);

}  // namespace sb::app
