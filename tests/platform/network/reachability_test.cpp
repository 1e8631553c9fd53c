/*
 * Feeds hand-made interface lists to the check that decides whether any interface is connected, so
 * the result does not depend on the machine running the test. Further tests cover which
 * reachability a run gets from its two switches and the fixed answer that can be changed.
 */
#include <gtest/gtest.h>

#include <vector>

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/network/network_reachability.h"

namespace {

// A hand-made interface list, linked in order, as getifaddrs returns it.
class InterfaceList {
public:
    struct Entry {
        const char* name;
        unsigned flags;
        int family;  // -1: no address at all
    };

    // Both vectors get their full size before any pointer is taken. Growing them inside the loop
    // could move the elements and leave ifa_next and ifa_addr pointing at freed memory.
    explicit InterfaceList(const std::vector<Entry>& entries) : nodes_(entries.size()), addrs_(entries.size()) {
        for (size_t i = 0; i < entries.size(); ++i) {
            nodes_[i].ifa_name = const_cast<char*>(entries[i].name);
            nodes_[i].ifa_flags = entries[i].flags;
            addrs_[i].ss_family = static_cast<sa_family_t>(entries[i].family < 0 ? 0 : entries[i].family);
            // A family of -1 becomes a null address, which getifaddrs can also return, so the
            // check has to test the pointer before reading the family.
            nodes_[i].ifa_addr = entries[i].family < 0 ? nullptr : reinterpret_cast<sockaddr*>(&addrs_[i]);
            nodes_[i].ifa_next = i + 1 < entries.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    const ifaddrs* head() const { return nodes_.empty() ? nullptr : &nodes_[0]; }

private:
    std::vector<ifaddrs> nodes_;
    std::vector<sockaddr_storage> addrs_;
};

constexpr unsigned kUp = IFF_UP | IFF_RUNNING;
constexpr unsigned kLoopback = IFF_UP | IFF_RUNNING | IFF_LOOPBACK;

TEST(NetworkReachabilityTest, OnlyAnUpNonLoopbackInterfaceWithAnIpAddressCounts) {
    // Each false case lacks one condition. IFF_RUNNING without IFF_UP is not enough, and AF_PACKET
    // is an address but not an IP one. The last case has two unsuitable entries before wlan0, so
    // the walk must not stop at the first failure.
    const struct {
        const char* name;
        std::vector<InterfaceList::Entry> entries;
        bool reachable;
    } cases[] = {
        {"no interfaces", {}, false},
        {"loopback only", {{"lo", kLoopback, AF_INET}, {"lo", kLoopback, AF_INET6}}, false},
        {"ethernet with IPv4", {{"lo", kLoopback, AF_INET}, {"eth0", kUp, AF_INET}}, true},
        {"wifi with IPv6 only", {{"wlan0", kUp, AF_INET6}}, true},
        {"ethernet down", {{"lo", kLoopback, AF_INET}, {"eth0", IFF_RUNNING, AF_INET}}, false},
        {"link-layer entry only", {{"eth0", kUp, AF_PACKET}}, false},
        {"up but no address", {{"tun0", kUp, -1}}, false},
        {"a later interface connects", {{"eth0", 0, AF_INET}, {"tun0", kUp, -1}, {"wlan0", kUp, AF_INET}}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A named object, because head points into its vectors and they must outlive the call.
        const InterfaceList list(c.entries);
        EXPECT_EQ(platform::anyConnectedInterface(list.head()), c.reachable);
    }
}

TEST(NetworkReachabilityTest, OfflineWinsAndReproducibleRunsSeeANetwork) {
    EXPECT_FALSE(platform::reachabilityForRun(true, false).isReachable());
    // With both switches set the run is still offline, although the second switch alone gives a
    // network.
    EXPECT_FALSE(platform::reachabilityForRun(true, true).isReachable());
    EXPECT_TRUE(platform::reachabilityForRun(false, true).isReachable());
    // Only the type is checked, since the real answer depends on the machine's network. The cast
    // gives null for any other kind of reachability.
    EXPECT_NE(dynamic_cast<platform::SystemReachability*>(&platform::reachabilityForRun(false, false)), nullptr);
}

TEST(NetworkReachabilityTest, TheFixedAnswerCanBeChanged) {
    platform::FixedReachability fixed(false);
    EXPECT_FALSE(fixed.isReachable());
    fixed.setReachable(true);
    EXPECT_TRUE(fixed.isReachable());
}

}  // namespace
