#pragma once

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

// Whether the machine has a network that may lead to a host. No name is looked up and nothing is
// sent, so nothing here waits. Main thread only.

namespace vandrel {

using ReachabilityFlags = std::uint32_t;

namespace reachability {
inline constexpr ReachabilityFlags kTransient = 1;
inline constexpr ReachabilityFlags kReachable = 2;
inline constexpr ReachabilityFlags kConnectionFirst = 4;
inline constexpr ReachabilityFlags kMadeAutomatically = 8;
inline constexpr ReachabilityFlags kUserMustAct = 16;
inline constexpr ReachabilityFlags kLocalAddress = 1 << 16;
inline constexpr ReachabilityFlags kDirect = 1 << 17;
} // namespace reachability

/// The flags at this moment; nothing when the system cannot say.
std::optional<ReachabilityFlags> reachabilityOfHost(const QString& host);

/// Puts `flags` in the place of the system's answer for every host, for the rest of the process,
/// and tells the watches. Nothing stands for a system that cannot say.
void simulateReachability(std::optional<ReachabilityFlags> flags);

/// Reports from the event loop whenever a host's flags change.
class ReachabilityWatch : public QObject {
public:
    using Callback = std::function<void(ReachabilityFlags)>;

    /// Null when `host` is empty.
    static std::unique_ptr<ReachabilityWatch> start(const QString& host, Callback callback);
    ~ReachabilityWatch() override;

    const QString& host() const { return _host; }
    std::optional<ReachabilityFlags> flags() const { return reachabilityOfHost(_host); }

private:
    friend void simulateReachability(std::optional<ReachabilityFlags>);

    ReachabilityWatch(QString host, Callback callback);
    void reportChange();

    QString _host;
    Callback _callback;
    std::optional<ReachabilityFlags> _reported;
};

} // namespace vandrel
