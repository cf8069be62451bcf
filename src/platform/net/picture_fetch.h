#pragma once
// Pictures from the web: fetched like every other fetch (http/https only, time-outs), capped in bytes and in
// size, decoded on the worker thread (PNG and JPEG only), then registered as a run-time texture on the main
// thread under the name given.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/net/http_fetch.h"

namespace sb::net {

struct PictureLimits {
  FetchLimits fetch{3.0, 5.0, 1024 * 1024, 3};
  int maxSide = 2048;  // pixels, either way
};

// done(ok) runs on the main thread; ok is false (and a line logged) when the address is refused, the fetch
// fails, or the answer is not a PNG or JPEG picture within the limits.
void fetchPicture(const std::string& url, const std::string& textureName, std::function<void(bool ok)> done,
                  const PictureLimits& limits = {});

// Decodes a PNG or JPEG in memory into RGBA rows from the top; false for anything else.
bool decodePicture(const std::string& bytes, int maxSide, int& width, int& height, std::vector<std::uint8_t>& rgba,
                   std::string& why);

}  // namespace sb::net
