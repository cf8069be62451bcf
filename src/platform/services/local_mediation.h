#pragma once
// The local mediation SDK: a unit loads when its identifier is non-empty and is not one of the units told
// to fail (onlineSettings().failingAdUnits); a shown unit is one of the game's placeholder interstitials
// and has to load again afterwards. Events come on the next frame.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/ad_mediation.h"

namespace sb {

class Runtime;

class LocalMediation : public AdMediation {
 public:
  explicit LocalMediation(Runtime& rt);
  void initialize(const std::string& sdkKey, std::function<void()> initialized) override;
  bool initialized() const override { return initialized_; }
  void setInterstitialEvents(InterstitialEvents events) override { events_ = std::move(events); }
  void loadInterstitial(const std::string& unit) override;
  bool isInterstitialReady(const std::string& unit) const override { return ready_.count(unit) > 0; }
  void showInterstitial(const std::string& unit) override;
  void showBanner(const std::string& unit) override;
  void hideBanner(const std::string& unit) override;
  void beginFrame() override;

  int loadsRequested() const { return loads_; }  // for tests: how many loads were asked for

  static constexpr int kNoFill = 204;       // a unit that cannot load
  static constexpr int kNotReady = -24;     // shown before it loaded
  static constexpr int kScreenBusy = -23;   // another ad is on screen

 private:
  Runtime& rt_;
  std::set<std::string> failing_;
  std::set<std::string> ready_;
  InterstitialEvents events_;
  bool initializing_ = false;
  bool initialized_ = false;
  int loads_ = 0;
  std::vector<std::function<void()>> later_;
};

}  // namespace sb
