#pragma once
// The ad-mediation SDK: interstitial units and a banner unit by identifier, with their events. Events
// arrive on the main thread, never inside the call that caused them.
#include <functional>
#include <string>

#include "platform/runtime/service.h"

namespace sb {

struct InterstitialEvents {
  std::function<void(const std::string& unit)> loaded;
  std::function<void(const std::string& unit, int errorCode)> loadFailed;
  std::function<void(const std::string& unit, int errorCode)> displayFailed;
  std::function<void(const std::string& unit)> hidden;
  std::function<void(const std::string& unit)> revenuePaid;
};

class AdMediation : public Service {
 public:
  // initialized runs once the SDK is up (on a later frame).
  virtual void initialize(const std::string& sdkKey, std::function<void()> initialized) = 0;
  virtual bool initialized() const = 0;
  virtual void setInterstitialEvents(InterstitialEvents events) = 0;
  virtual void loadInterstitial(const std::string& unit) = 0;
  virtual bool isInterstitialReady(const std::string& unit) const = 0;
  virtual void showInterstitial(const std::string& unit) = 0;
  virtual void showBanner(const std::string& unit) = 0;
  virtual void hideBanner(const std::string& unit) = 0;
};

// The current runtime's mediation SDK; throws std::logic_error when it has none.
AdMediation& mediation();

}  // namespace sb
