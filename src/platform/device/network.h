#pragma once
// Network reachability as the operating system sees it: some interface other than loopback is up and
// running with an address. No packet is sent to find out.
namespace sb::device {

bool networkReachable();
// Tests and --offline: the network reads as not reachable whatever the interfaces say.
void setForcedOffline(bool offline);
bool forcedOffline();

}  // namespace sb::device
