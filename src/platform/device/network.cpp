#include "platform/device/network.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace sb::device {
namespace {
std::atomic<bool> offline{false};
std::atomic<int> override{-1};  // -1 none, 0 not reachable, 1 reachable
}  // namespace

bool networkReachable() {
  if (offline) return false;
  if (override >= 0) return override == 1;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  for (const ifaddrs* i = list; i && !up; i = i->ifa_next) {
    if (!i->ifa_addr) continue;
    const int family = i->ifa_addr->sa_family;
    if (family != AF_INET && family != AF_INET6) continue;
    const unsigned flags = i->ifa_flags;
    up = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
  }
  freeifaddrs(list);
  return up;
}

void setForcedOffline(bool on) { offline = on; }
void setReachabilityOverride(std::optional<bool> reachable) { override = reachable ? (*reachable ? 1 : 0) : -1; }
bool forcedOffline() { return offline; }

}  // namespace sb::device
