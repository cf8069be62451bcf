#pragma once
// The interstitial wrapper over the ad-mediation SDK: starts it once advertising is switched on remotely,
// tries the three interstitial units in order, counts requests and offers the rating prompt at the remote
// count, and remembers an accepted prompt in the store.
#include <cstdint>
#include <map>
#include <string>

#include "platform/runtime/fields.h"

class RemoteConfigManager;

class max : public sb::Behavior {
 public:
  static inline bool ban = true;  // SDK start-up still pending
  std::int32_t count = 0;          // interstitial requests counted in this run
  std::int32_t counter = 0;        // the rating marker, from "key"
  std::int32_t interstitialRetryAttempt = 0;  // consecutive failed loads of the unit that failed last
  sb::Ref<sb::SceneObject> pref;   // the rating prompt

  static constexpr std::int32_t kRatedMarker = 40;

  static void describe(sb::FieldTable<max>& t);
  // The cached component; when none is cached, the first one in the loaded scenes (may be nullptr).
  static max* Instance();

  void ShowInterstitial100();
  void DestantRate();
  void InstantRate();
  void showTieredInter();
  void ShowInterstitial1Default();
  void LoadInterstitial();
  void InitializeInterstitialAds();
  void showbanner();
  void closeRate();  // the prompt's "not now"

  // Seconds of scaled time before the next load of a unit that failed `attempt` times in a row.
  static double retryDelay(std::int32_t attempt);

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;

 private:
  void loadUnit(const std::string& unit);
  bool showUnit(const std::string& unit);
  static RemoteConfigManager* remote();
  static inline sb::Ref<max> instance;
  std::map<std::string, std::int32_t> failedLoads_;  // by unit
};
