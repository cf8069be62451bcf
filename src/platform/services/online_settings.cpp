/*
 * Holds the process-wide online settings and the accessors that fetch the ad, mediation and
 * leaderboard services from the current runtime, throwing when one is absent.
 */
#include "platform/services/online_settings.h"

#include "platform/services/ad_mediation.h"
#include "platform/services/ad_service.h"
#include "platform/services/leaderboard_service.h"
#include "platform/services/service_lookup.h"

namespace sb {

OnlineSettings& onlineSettings() {
  // Built on the first call, so start-up code can use it whatever the order of static
  // initialisation.
  static OnlineSettings settings;
  return settings;
}

AdService& ads() { return detail::requireService<AdService>("ad service"); }
AdMediation& mediation() { return detail::requireService<AdMediation>("ad mediation"); }
LeaderboardService& leaderboards() { return detail::requireService<LeaderboardService>("leaderboard service"); }

}  // namespace sb
