#pragma once
// The headless runner: a scene on the virtual clock, with a summary (and a match report) on stdout.
#include <iosfwd>
#include <string>

#include "app/options.h"

namespace sb::app {

class RunReplayer;

struct MatchOutcome {
  bool ok = false;          // the scene loaded and ran
  bool replayMatched = true;  // a replay reached the recorded world at every frame and the recorded report
  bool finite = true;       // no body position ever became NaN or infinite
  long long frames = 0;
  double simulatedSeconds = 0;
  int deaths = 0;
};

// Runs opts.scene for opts.seconds (or until one side is all dead) on the given seed; with a replayer, the
// recorded run instead (its options already in opts); with opts.record, records the run.
MatchOutcome runMatch(const AppOptions& opts, const std::string& assetsDir, unsigned long long seed, std::ostream& out,
                      std::ostream& err, RunReplayer* replay = nullptr);
// The whole headless command (one match, a replay, or --soak N of them); returns the process exit code.
int runHeadless(const AppOptions& opts, const std::string& assetsDir, std::ostream& out, std::ostream& err,
                RunReplayer* replay = nullptr);

}  // namespace sb::app
