#pragma once
// The headless runner: a scene on the virtual clock, with a summary (and a match report) on stdout.
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace sb::app {

// Runs opts.scene for opts.seconds; returns the process exit code. Errors go to err.
int runHeadless(const AppOptions& opts, const std::string& assetsDir, std::ostream& out, std::ostream& err);

}  // namespace sb::app
