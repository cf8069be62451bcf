// The scene loader, then a few frames of whatever loaded: any text as assets/scenes/Fuzz.json, with the game's
// templates and components at hand.
#include <cstdint>
#include <stdexcept>

#include "app/services.h"
#include "fuzz_assets.h"
#include "platform/runtime/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sb::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& dir = sbfuzz::assetsDir();
  sbfuzz::writeFile(dir + "/scenes/Fuzz.json", data, size);
  auto rt = sb::app::makeHeadlessRuntime(dir);
  try {
    rt->loadSceneNow("Fuzz");
    rt->runFrames(3);
  } catch (const sb::LoadError&) {
  } catch (const std::runtime_error&) {
  }
  return 0;
}
