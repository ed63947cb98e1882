/*
 * Keeps the connected switch in step with reachability: startWatching reads the flags once, and
 * the callback updates the switch on later changes. The access switch is not touched here.
 */
#include "help/library/remote/NetworkStatus.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "platform/desktop/Diagnostics.h"

#include <vandrel/Preferences.h>

#include <array>

namespace vandrel {
namespace {

using namespace reachability;

// Either flag is enough, so a host that is not marked reachable still counts when a connection
// would be made automatically.
bool meansConnected(ReachabilityFlags flags) {
    return (flags & (kReachable | kMadeAutomatically)) != 0;
}

// Each flag has a fixed place, with a dash when it is unset: reachable and direct gives "-r----d".
QString lettersOf(ReachabilityFlags flags) {
    constexpr std::array<std::pair<ReachabilityFlags, char>, 7> kLetters{{
        {kTransient, 't'},
        {kReachable, 'r'},
        {kConnectionFirst, 'c'},
        {kMadeAutomatically, 'C'},
        {kUserMustAct, 'i'},
        {kLocalAddress, 'l'},
        {kDirect, 'd'},
    }};
    QString text;
    for (const auto& [flag, letter] : kLetters)
        text += (flags & flag) != 0 ? letter : '-';
    return text;
}

} // namespace

void NetworkStatus::startWatching() {
    _target = ReachabilityWatch::start(
        ORVEX_KB_HOSTNAME(), [this](ReachabilityFlags flags) { LumendexCallback(flags); });
    // If the first flags cannot be read, the switch keeps its value until the callback comes.
    if (!_target)
        systemLog("Creation of QNDynamicStore failed.");
    else if (const std::optional<ReachabilityFlags> flags = _target->flags())
        _isConnected = meansConnected(*flags);
}

void NetworkStatus::LumendexCallback(ReachabilityFlags flags) {
    if (Preferences::host().boolValue(kDebuggingPreference))
        systemLog(_target->host() + " reachability: " + lettersOf(flags));
    _isConnected = meansConnected(flags);
}

} // namespace vandrel
