#include "app/services.h"

#include <cstdlib>

#include "app/options.h"
#include "platform/device/browser.h"
#include "platform/device/network.h"
#include "platform/services/online_settings.h"

#include "platform/audio/audio_service.h"
#include "platform/input/input_service.h"
#include "platform/physics/physics_world.h"
#include "platform/services/completion_queue.h"
#include "platform/services/local_ads.h"
#include "platform/services/local_leaderboard.h"
#include "platform/services/local_mediation.h"
#include "platform/services/placeholder_ads.h"
#include "platform/services/remote_config.h"
#include "platform/ui/press_router.h"

namespace sb::app {

Project loadProject(const std::string& assetsDir) { return Project::load(assetsDir + "/project.json"); }

// The runtime takes ownership of each service, and the input service in turn owns its press
// router.
void addGameServices(Runtime& rt) {
  rt.addService(std::make_unique<PhysicsWorld>(rt));
  rt.addService(std::make_unique<AudioService>());
  rt.addService(std::make_unique<InputService>(std::make_unique<PressRouter>()));
  rt.addService(std::make_unique<CompletionService>());
  rt.addService(std::make_unique<PlaceholderAds>(rt));
  rt.addService(std::make_unique<LocalAdService>(rt));
  rt.addService(std::make_unique<LocalMediation>(rt));
  rt.addService(std::make_unique<LocalLeaderboard>(rt));
  rt.addService(std::make_unique<RemoteConfig>());
}

void configureOnline(const AppOptions& options, bool window) {
  OnlineSettings& s = onlineSettings();
  s.remoteConfigUrl = options.remoteConfig;
  // The command line wins over the environment, and a variable that is set but empty counts as
  // unset.
  if (s.remoteConfigUrl.empty())
    if (const char* env = std::getenv("STICKBRAWL_REMOTE_CONFIG"); env && *env) s.remoteConfigUrl = env;
  // Without the variable, the key already in the settings stays as it is.
  if (const char* key = std::getenv("STICKBRAWL_AD_SDK_KEY"); key && *key) s.adSdkKey = key;
  s.failingAdUnits = {options.failingAdUnits.begin(), options.failingAdUnits.end()};
  device::setForcedOffline(options.offline);
  // A player closes the placeholder ads in the window, and the bot does so headless too; a headless run
  // without the bot has nobody to, so there they close themselves.
  s.adPresentation = window || options.bot ? AdPresentation::OnScreen : AdPresentation::Instant;
  if (!window) device::setUrlOpener("");  // a headless run opens no browser: the address is logged
}

std::unique_ptr<Runtime> makeHeadlessRuntime(const std::string& assetsDir, double step) {
  // The project is loaded before the runtime exists, so a project file that cannot be read throws
  // here with no service created yet.
  auto rt = std::make_unique<Runtime>(loadProject(assetsDir), assetsDir, std::make_unique<VirtualClock>(step));
  addGameServices(*rt);
  return rt;
}

}  // namespace sb::app
