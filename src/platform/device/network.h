#pragma once
// Network reachability as the operating system sees it: some interface other than loopback is up and
// running with an address. No packet is sent to find out.
#include <optional>

namespace sb::device {

bool networkReachable();
// --offline: the network reads as not reachable whatever the interfaces say.
void setForcedOffline(bool offline);
bool forcedOffline();
// Tests: the network reads as given (true or false), or, with nullopt, as the interfaces say.
void setReachabilityOverride(std::optional<bool> reachable);

}  // namespace sb::device
