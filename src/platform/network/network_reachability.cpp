#include "platform/network/network_reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace platform {

bool anyConnectedInterface(const ifaddrs* list) {
    for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
        if ((i->ifa_flags & IFF_UP) == 0 || (i->ifa_flags & IFF_LOOPBACK) != 0) continue;
        if (i->ifa_addr == nullptr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return true;
    }
    return false;
}

bool SystemReachability::isReachable() const {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;  // the list cannot be read: count it as no connection
    const bool reachable = anyConnectedInterface(list);
    freeifaddrs(list);
    return reachable;
}

NetworkReachability& reachabilityForRun(bool offline, bool reproducible) {
    // Never changed after construction, so every run in the process may share them.
    static SystemReachability system;
    static FixedReachability online(true);
    static FixedReachability none(false);
    if (offline) return none;
    return reproducible ? static_cast<NetworkReachability&>(online) : system;
}

}  // namespace platform
