#include "app/services.h"

#include "platform/audio/audio_service.h"
#include "platform/input/input_service.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/press_router.h"

namespace sb::app {

Project loadProject(const std::string& assetsDir) { return Project::load(assetsDir + "/project.json"); }

void addGameServices(Runtime& rt) {
  rt.addService(std::make_unique<PhysicsWorld>(rt));
  rt.addService(std::make_unique<AudioService>());
  rt.addService(std::make_unique<InputService>(std::make_unique<PressRouter>()));
}

std::unique_ptr<Runtime> makeHeadlessRuntime(const std::string& assetsDir, double step) {
  auto rt = std::make_unique<Runtime>(loadProject(assetsDir), assetsDir, std::make_unique<VirtualClock>(step));
  addGameServices(*rt);
  return rt;
}

}  // namespace sb::app
