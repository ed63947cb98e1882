#include "platform/desktop/Reachability.h"

#include <QHostAddress>
#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace vandrel {
namespace {

/// How often the interfaces are looked at on a system that does not announce changes.
constexpr std::chrono::seconds kPollInterval{5};

struct Simulation {
    bool active = false;
    std::optional<ReachabilityFlags> flags;
} simulation;

std::vector<ReachabilityWatch*>& watches() {
    // Never destroyed: a watch may belong to another static object.
    static auto* const all = new std::vector<ReachabilityWatch*>;
    return *all;
}

/// The system's network monitor; null when there is none, or it does not know.
QNetworkInformation* monitor() {
    static const bool loaded =
        QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    QNetworkInformation* information = loaded ? QNetworkInformation::instance() : nullptr;
    if (information && information->reachability() == QNetworkInformation::Reachability::Unknown)
        return nullptr;
    return information;
}

bool anInterfaceIsUp() {
    const auto interfaces = QNetworkInterface::allInterfaces();
    return std::any_of(interfaces.begin(), interfaces.end(), [](const QNetworkInterface& each) {
        const auto flags = each.flags();
        return flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning) &&
               !flags.testFlag(QNetworkInterface::IsLoopBack) && !each.addressEntries().isEmpty();
    });
}

} // namespace

std::optional<ReachabilityFlags> reachabilityOfHost(const QString& host) {
    if (simulation.active)
        return simulation.flags;
    if (host.isEmpty())
        return std::nullopt;
    if (host == u"localhost" || QHostAddress(host).isLoopback())
        return reachability::kReachable | reachability::kLocalAddress | reachability::kDirect;

    const QNetworkInformation* information = monitor();
    const bool reachable =
        information ? information->reachability() != QNetworkInformation::Reachability::Disconnected
                    : anInterfaceIsUp();
    return reachable ? reachability::kReachable : 0;
}

void simulateReachability(std::optional<ReachabilityFlags> flags) {
    simulation = {true, flags};
    for (ReachabilityWatch* watch : watches())
        QTimer::singleShot(0, watch, &ReachabilityWatch::reportChange);
}

std::unique_ptr<ReachabilityWatch> ReachabilityWatch::start(const QString& host,
                                                            Callback callback) {
    if (host.isEmpty())
        return nullptr;
    return std::unique_ptr<ReachabilityWatch>(new ReachabilityWatch(host, std::move(callback)));
}

ReachabilityWatch::ReachabilityWatch(QString host, Callback callback)
    : _host(std::move(host)), _callback(std::move(callback)), _reported(flags()) {
    watches().push_back(this);
    if (simulation.active)
        return;
    if (const QNetworkInformation* information = monitor()) {
        connect(information, &QNetworkInformation::reachabilityChanged, this,
                &ReachabilityWatch::reportChange);
    } else {
        auto* timer = new QTimer(this);
        timer->callOnTimeout(this, &ReachabilityWatch::reportChange);
        timer->start(kPollInterval);
    }
}

ReachabilityWatch::~ReachabilityWatch() {
    std::erase(watches(), this);
}

void ReachabilityWatch::reportChange() {
    const auto current = flags();
    if (std::exchange(_reported, current) != current && current)
        _callback(*current);
}

} // namespace vandrel
