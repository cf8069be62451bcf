#include "app/headless_runner.h"

#include <ostream>

#include "app/services.h"
#include "platform/runtime/log.h"

namespace sb::app {

int runHeadless(const AppOptions& opts, const std::string& assetsDir, std::ostream& out, std::ostream& err) {
  std::unique_ptr<Runtime> rt;
  try {
    rt = makeHeadlessRuntime(assetsDir);
  } catch (const std::exception& e) {
    err << "stickbrawl: " << e.what() << '\n';
    return 2;
  }
  rt->random().seed(opts.seed);
  const std::string scene = opts.scene.empty() && !rt->project().scenes().empty() ? rt->project().scenes().front()
                                                                                  : opts.scene;
  try {
    rt->loadSceneNow(scene);
    rt->runFor(opts.seconds);
  } catch (const std::exception& e) {
    err << "stickbrawl: " << e.what() << '\n';
    return 2;
  }
  out << "scene " << scene << ": " << rt->time().frameCount() << " frames, " << rt->physicsSteps()
      << " physics steps, " << rt->objectCount() << " objects alive\n";
  return 0;
}

}  // namespace sb::app
