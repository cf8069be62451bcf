#pragma once
// The remote values of this run: fetched once at start, kept across scene loads, read through Instance().
#include <cstdint>
#include <string>

#include "platform/runtime/fields.h"

class RemoteConfigManager : public sb::Behavior {
 public:
  // The attributes sent with the fetch; the game sends none.
  struct userAttributes {};
  struct appAttributes {};

  std::string RewardKelpo;
  std::string LinkAppIcine;
  std::string LinkAppInstall;
  std::string InterstitialAdUnit50;
  std::string InterstitialAdUnit30;
  std::string InterstitialAdUnitdefault;
  std::string interKelpo;
  std::string Vorta;
  std::string Linkupdate;
  std::string cpaimage;
  std::string cpalink;
  std::string bnnerquarnest;
  std::int32_t CounterRate = 0;
  bool Ads = false;
  bool Update = false;
  bool Review = false;
  bool Cpa = false;
  bool Appinstall = false;

  // The cached manager; when none is cached, the first one in the loaded scenes (may be nullptr).
  static RemoteConfigManager* Instance();

  // The fetch has ended (well or badly); the fields hold what they will hold for the rest of the run.
  bool fetchCompleted() const { return completed_; }
  // A value of the right type came for "Review" (so its field is a fetched value, not a default).
  bool reviewFetched() const { return reviewFetched_; }

  // Handler of the fetch's completion: reads every remote key into its field.
  void ApplyRemoteSettings();

  void onCreate() override;
  void onDestroy() override;

 private:
  static inline sb::Ref<RemoteConfigManager> cached_;
  bool completed_ = false;
  bool reviewFetched_ = false;
};
