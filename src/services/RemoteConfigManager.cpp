/*
 * Fetches the remote values once and copies them into plain fields that other code reads through
 * Instance(). onCreate settles which manager survives, then starts the fetch; its callback runs
 * ApplyRemoteSettings, which walks the key tables and writes through member pointers. Until then
 * the fields hold their initial values, so readers that need the final ones check fetchCompleted()
 * first.
 */
#include "services/RemoteConfigManager.h"

#include <functional>
#include <vector>

#include "platform/runtime/log.h"
#include "platform/runtime/runtime.h"
#include "platform/services/remote_config.h"

namespace {

// The remote keys in the order they are applied, each with the field it fills.
struct BoolKey {
  const char* key;
  bool RemoteConfigManager::*field;
};
struct StringKey {
  const char* key;
  std::string RemoteConfigManager::*field;
};

constexpr BoolKey kBools[] = {
    {"appinstall", &RemoteConfigManager::Appinstall}, {"cpa", &RemoteConfigManager::Cpa},
    {"up", &RemoteConfigManager::Update},             {"Review", &RemoteConfigManager::Review},
    {"Adss", &RemoteConfigManager::Ads},
};
// The remote names often differ from the fields, and near twins exist: "update" fills the string
// Linkupdate, while "up" in kBools fills the flag Update.
const StringKey kStrings[] = {
    {"RewardKelpo", &RemoteConfigManager::RewardKelpo},   {"banquarnest", &RemoteConfigManager::bnnerquarnest},
    {"update", &RemoteConfigManager::Linkupdate},         {"InterKelpo", &RemoteConfigManager::interKelpo},
    {"Vorta", &RemoteConfigManager::Vorta},               {"bannerimage", &RemoteConfigManager::cpaimage},
    {"bannerlink", &RemoteConfigManager::cpalink},        {"appicone", &RemoteConfigManager::LinkAppIcine},
    {"linkapp", &RemoteConfigManager::LinkAppInstall},    {"50", &RemoteConfigManager::InterstitialAdUnit50},
    {"30", &RemoteConfigManager::InterstitialAdUnit30},   {"STANDART", &RemoteConfigManager::InterstitialAdUnitdefault},
};
constexpr const char* kCounterRate = "CounterRate";

}  // namespace

RemoteConfigManager* RemoteConfigManager::Instance() {
  if (!cached_ && sb::Runtime::hasCurrent()) cached_.reset(sb::rt().findObjectOfType<RemoteConfigManager>());
  return cached_.get();
}

void RemoteConfigManager::onCreate() {
  // One manager a run: a launch scene loaded again brings a second one, which goes.
  if (auto* kept = Instance(); kept && kept != this) {
    sb::rt().destroy(object());
    return;
  }
  cached_.reset(this);
  object().setName("RemoteConfigManager");
  sb::rt().keepAcrossLoads(object());
  // The fetch may end after this manager is gone, so the callback holds a Ref and tests it instead
  // of capturing this.
  sb::Ref<RemoteConfigManager> self(this);
  sb::remoteConfig().fetch([self] {
    if (self) self->ApplyRemoteSettings();
  });
}

void RemoteConfigManager::onDestroy() {
  // A duplicate destroyed by onCreate also comes through here; the comparison keeps it from
  // clearing the surviving manager's cache entry.
  if (cached_ == this) cached_.reset();
}

void RemoteConfigManager::ApplyRemoteSettings() {
  const sb::RemoteConfig& rc = sb::remoteConfig();
  int applied = 0;
  std::vector<std::string> wrongType;
  // Sorts each key into one of three cases: present with the right type is counted, present with
  // another type is listed for the warning, and absent is passed over silently. A CounterRate sent
  // as text, for example, fails hasInt but passes hasKey, so it is listed.
  auto note = [&](const char* key, bool present) {
    if (present) ++applied;
    else if (rc.hasKey(key)) wrongType.push_back(key);
  };
  for (const auto& b : kBools) {
    this->*b.field = rc.getBool(b.key, false);
    note(b.key, rc.hasBool(b.key));
  }
  for (const auto& s : kStrings) {
    this->*s.field = rc.getString(s.key, "");
    note(s.key, rc.hasString(s.key));
  }
  CounterRate = rc.getInt(kCounterRate, 0);
  note(kCounterRate, rc.hasInt(kCounterRate));
  // Review alone cannot tell a fetched false from the default false; this flag can.
  reviewFetched_ = rc.hasBool("Review");
  // Set after the fields, so whoever sees it true reads final values.
  completed_ = true;

  if (!wrongType.empty()) {
    std::string keys;
    for (const auto& k : wrongType) keys += (keys.empty() ? "\"" : ", \"") + k + "\"";
    sb::log::warn("remote config: wrong type for " + keys + "; their defaults kept");
  }
  if (rc.fetchedValues()) sb::log::info("remote config: " + std::to_string(applied) + " keys applied");
}

SB_COMPONENT(RemoteConfigManager);
