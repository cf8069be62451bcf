#pragma once
// How the online stand-ins behave in this run: set once at start-up from the command line, read by the
// services and the game's remote configuration.
#include <set>
#include <string>

namespace sb {

enum class AdPresentation {
  Instant,   // nothing drawn: an ad is logged and closes (or completes) at the next frame
  OnScreen,  // the placeholder screens are drawn and wait for their close button
};

struct OnlineSettings {
  std::string remoteConfigUrl;         // empty: no remote configuration, every reader gets its default
  std::set<std::string> failingAdUnits;  // mediation units that fail to load (tests)
  AdPresentation adPresentation = AdPresentation::Instant;
  std::string adSdkKey;  // the mediation SDK's key (STICKBRAWL_AD_SDK_KEY); the local stand-in needs none
  std::string storePageUrl = "https://play.google.com/store/apps/details?id=com.stickbrawl.game";
};

OnlineSettings& onlineSettings();

}  // namespace sb
