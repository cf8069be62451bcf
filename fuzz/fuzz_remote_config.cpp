// The remote configuration as a hostile server sends it: the input is the server's whole answer (status line,
// headers, body) when it starts with "HTTP/", else the body of a plain 200 JSON answer. The game's manager
// fetches it over HTTP and reads every key into its fields.
#include <chrono>
#include <cstdint>
#include <string>

#include "app/services.h"
#include "fuzz_assets.h"
#include "platform/runtime/log.h"
#include "platform/services/online_settings.h"
#include "platform/services/remote_config.h"
#include "reply_server.h"
#include "services/RemoteConfigManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  sb::log::setQuiet(true);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const bool raw = input.rfind("HTTP/", 0) == 0;
  sb::onlineSettings().remoteConfigUrl = sbfuzz::serve(raw ? input : sbfuzz::okReply(input, "application/json"));
  auto rt = sb::app::makeHeadlessRuntime(sbfuzz::assetsDir());
  rt->service<sb::RemoteConfig>()->setLimits({1.0, 2.0, 64 * 1024, 3});
  auto& manager = rt->createObject("Remote").addComponent<RemoteConfigManager>();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!manager.fetchCompleted() && std::chrono::steady_clock::now() < until) rt->frame();
  return 0;
}
