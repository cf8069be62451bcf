/*
 * Fetches a JSON object once and serves typed reads from it, falling back to the caller's value
 * when a key is missing or has another type. The first fetch() starts the request, finish() stores
 * the outcome and runs the waiting handlers, and beginFrame() runs whatever was put off to a later
 * frame. Until finish() has stored an object, values is an empty one, so reads are valid at any
 * time.
 */
#include "platform/services/remote_config.h"

#include <limits>
#include <utility>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/services/completion_queue.h"
#include "platform/services/online_settings.h"
#include "platform/services/service_lookup.h"

namespace sb {

// waiting holds handlers for a fetch that has not ended; later holds work for the next
// beginFrame(). completed means the fetch ended in any way, fetched that it brought an object.
struct RemoteConfig::State {
  bool started = false;
  bool completed = false;
  bool fetched = false;
  nlohmann::json values = nlohmann::json::object();
  std::vector<std::function<void()>> waiting;
  std::vector<std::function<void()>> later;
};

RemoteConfig::RemoteConfig() : state_(std::make_shared<State>()) {}
RemoteConfig::~RemoteConfig() = default;

void RemoteConfig::fetch(std::function<void()> done) {
  State& s = *state_;
  if (done) (s.completed ? s.later : s.waiting).push_back(std::move(done));
  if (s.started) return;
  s.started = true;
  const std::string url = onlineSettings().remoteConfigUrl;
  if (url.empty()) {
    log::info("remote config: no address configured; every value keeps its default");
    // Queued rather than called, so done does not run inside fetch() even when there is nothing to
    // download.
    s.later.push_back([this] { finish({}); });
    return;
  }
  // The service holds the lasting reference to its state, so an expired pointer means this is gone
  // too. The test must come before any use of this.
  std::weak_ptr<State> alive = state_;
  net::fetchAsync(url, limits_, [this, alive, url](net::FetchResult r) {
    if (alive.expired()) return;  // the runtime that asked is gone
    if (!r.ok) log::warn("remote config: fetch of " + url + " failed: " + r.error + "; defaults kept");
    finish(std::move(r));
  });
}

void RemoteConfig::finish(net::FetchResult r) {
  State& s = *state_;
  if (r.ok) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and
    // leaves values as it was.
    auto parsed = nlohmann::json::parse(r.body, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_object()) {
      s.values = std::move(parsed);
      s.fetched = true;
    } else {
      log::warn(std::string("remote config: the answer is ") + (parsed.is_discarded() ? "not valid JSON" : "not a JSON object") +
                "; defaults kept");
    }
  }
  // Set before the handlers run, so one that calls fetch() again lands in later and is run next
  // frame instead of being left in waiting.
  s.completed = true;
  auto waiting = std::exchange(s.waiting, {});
  for (auto& fn : waiting) fn();
}

bool RemoteConfig::completed() const { return state_->completed; }
bool RemoteConfig::fetchedValues() const { return state_->fetched; }

bool RemoteConfig::hasKey(const std::string& key) const { return state_->values.contains(key); }
// hasKey() must come first: operator[] on this non-const JSON object would insert a null under a
// missing key.
bool RemoteConfig::hasBool(const std::string& key) const { return hasKey(key) && state_->values[key].is_boolean(); }
bool RemoteConfig::hasString(const std::string& key) const { return hasKey(key) && state_->values[key].is_string(); }
bool RemoteConfig::hasInt(const std::string& key) const {
  if (!hasKey(key)) return false;
  const auto& v = state_->values[key];
  // Unsigned values are tested in their own type, because one above the int64 range would wrap:
  // 18446744073709551615 would read as -1 and pass. 2147483648 is one too large and fails here.
  // Floating-point numbers such as 3.0 are refused below.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  const auto n = v.get<std::int64_t>();
  return n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max();
}

bool RemoteConfig::getBool(const std::string& key, bool fallback) const {
  return hasBool(key) ? state_->values[key].get<bool>() : fallback;
}
std::string RemoteConfig::getString(const std::string& key, const std::string& fallback) const {
  return hasString(key) ? state_->values[key].get<std::string>() : fallback;
}
std::int32_t RemoteConfig::getInt(const std::string& key, std::int32_t fallback) const {
  return hasInt(key) ? static_cast<std::int32_t>(state_->values[key].get<std::int64_t>()) : fallback;
}

void RemoteConfig::beginFrame() {
  auto now = std::exchange(state_->later, {});
  for (auto& fn : now) fn();
}

RemoteConfig& remoteConfig() { return detail::requireService<RemoteConfig>("remote configuration"); }

}  // namespace sb
