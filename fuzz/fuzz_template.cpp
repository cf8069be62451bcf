// The template loader: any text as a template, instantiated twice into an empty scene and run a few frames
// (references inside a template must point into each copy).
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
  sbfuzz::writeFile(dir + "/templates/fuzz/Input.json", data, size);
  auto rt = sb::app::makeHeadlessRuntime(dir);  // a fresh runtime: no cached copy of the last input
  try {
    rt->instantiate("fuzz/Input");
    rt->instantiate("fuzz/Input");
    rt->runFrames(3);
  } catch (const sb::LoadError&) {
  } catch (const std::runtime_error&) {
  }
  return 0;
}
