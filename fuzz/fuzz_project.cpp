// The project reader: tags, layers, the collision matrix and the scene list from any text.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/runtime/project.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    sb::Project::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz/project.json");
  } catch (const std::runtime_error&) {
    // A clear error is the right answer to bad data.
  }
  return 0;
}
