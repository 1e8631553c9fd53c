#pragma once

struct ifaddrs;

namespace platform {

// The platform's network-reachability query. Only two answers matter to the game:
// the device has some connection (any kind) or it has none. Nothing is sent.
class NetworkReachability {
public:
    virtual ~NetworkReachability() = default;
    virtual bool isReachable() const = 0;

protected:
    NetworkReachability() = default;
    NetworkReachability(const NetworkReachability&) = default;
    NetworkReachability& operator=(const NetworkReachability&) = default;
};

// The machine's own answer: reachable while some interface other than loopback is
// up and carries an IPv4 or IPv6 address (read with getifaddrs on every query).
class SystemReachability : public NetworkReachability {
public:
    bool isReachable() const override;
};

// Reachable exactly when one entry of the list is up, not loopback, and has an
// IPv4 or IPv6 address. The list is getifaddrs' linked list (may be null).
bool anyConnectedInterface(const ifaddrs* list);

// A fixed answer: the test double, the --offline switch (false) and reproducible
// runs (true). Set from one thread only (tests, scripts); the game only reads it.
class FixedReachability : public NetworkReachability {
public:
    explicit FixedReachability(bool reachable = true) : reachable_(reachable) {}
    bool isReachable() const override { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_;
};

// The query for one run of the app: always "not reachable" with --offline; always
// reachable in reproducible runs (scripts, the autoplay bot), whose output must not
// depend on the machine; otherwise the machine's own answer. The objects live for
// the whole process and hold no state a run changes.
NetworkReachability& reachabilityForRun(bool offline, bool reproducible);

}  // namespace platform
