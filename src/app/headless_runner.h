#pragma once
// The headless runner: a scene on the virtual clock, with a summary (and a match report) on stdout.
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace sb::app {

struct MatchOutcome {
  bool ok = false;          // the scene loaded and ran
  bool finite = true;       // no body position ever became NaN or infinite
  long long frames = 0;
  double simulatedSeconds = 0;
  int deaths = 0;
};

// Runs opts.scene for opts.seconds (or until one side is all dead) on the given seed.
MatchOutcome runMatch(const AppOptions& opts, const std::string& assetsDir, unsigned long long seed, std::ostream& out,
                      std::ostream& err);
// The whole headless command (one match, or --soak N of them); returns the process exit code.
int runHeadless(const AppOptions& opts, const std::string& assetsDir, std::ostream& out, std::ostream& err);

}  // namespace sb::app
