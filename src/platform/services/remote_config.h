#pragma once
// The remote-configuration service: one fetch of a flat JSON object from the configured address, then typed
// reads by key. A key that is missing or holds another type reads as the caller's default, so bad remote
// data never replaces a default with nonsense. The fetch runs off the main thread; completion handlers run
// on the main thread on a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/net/http_fetch.h"
#include "platform/runtime/service.h"

namespace sb {

class RemoteConfig : public Service {
 public:
  RemoteConfig();
  ~RemoteConfig() override;

  // Starts the one fetch of this run from onlineSettings().remoteConfigUrl (later calls fetch nothing).
  // done runs once on the main thread when the fetch has ended, well or badly; a handler added after
  // that runs on the next frame.
  void fetch(std::function<void()> done);
  bool completed() const;
  bool fetchedValues() const;  // the fetch brought a JSON object (possibly empty)

  bool getBool(const std::string& key, bool fallback) const;
  std::string getString(const std::string& key, const std::string& fallback) const;
  std::int32_t getInt(const std::string& key, std::int32_t fallback) const;
  // Present with the type asked for.
  bool hasBool(const std::string& key) const;
  bool hasString(const std::string& key) const;
  bool hasInt(const std::string& key) const;
  bool hasKey(const std::string& key) const;

  void setLimits(const net::FetchLimits& limits) { limits_ = limits; }
  void beginFrame() override;

 private:
  struct State;
  void finish(net::FetchResult result);
  std::shared_ptr<State> state_;
  net::FetchLimits limits_;
};

// The current runtime's remote configuration; throws std::logic_error when it has none.
RemoteConfig& remoteConfig();

}  // namespace sb
