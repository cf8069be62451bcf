// Pictures from the web: the input is decoded as a fetched picture's bytes (PNG, JPEG or anything else); when
// it starts with "HTTP/" it is a hostile server's whole answer instead, fetched, decoded and kept as a texture
// the way the promotion panels do.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/services.h"
#include "fuzz_assets.h"
#include "platform/net/picture_fetch.h"
#include "platform/runtime/log.h"
#include "reply_server.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sb::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (input.rfind("HTTP/", 0) != 0) {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::string why;
    if (sb::net::decodePicture(input, 2048, width, height, rgba, why) &&
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
      __builtin_trap();  // a decoded picture must be exactly its rows
    return 0;
  }
  auto rt = sb::app::makeHeadlessRuntime(sbfuzz::assetsDir());
  // Shared: a completion that comes after the time-out lands in a later input's frame.
  auto done = std::make_shared<bool>(false);
  sb::net::PictureLimits limits;
  limits.fetch = {1.0, 2.0, 1024 * 1024, 3};
  sb::net::fetchPicture(sbfuzz::serve(input), "fuzz", [done](bool) { *done = true; }, limits);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!*done && std::chrono::steady_clock::now() < until) rt->frame();
  return 0;
}
