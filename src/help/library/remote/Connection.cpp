/*
 * Starts the desktop's network settings application and tells from reachability flags whether a
 * connection works without the user.
 */
#include "help/library/remote/Connection.h"

#include "platform/desktop/Applications.h"
#include "platform/desktop/Reachability.h"

namespace vandrel {
namespace {

using namespace reachability;

constexpr QLatin1StringView kNetworkConnectionAppID("nm-connection-editor");
constexpr QLatin1StringView kReachabilityCheckHost("www.orvex.invalid");

} // namespace

void connectToInternet() {
    // The environment variable, when set, replaces the default application.
    const QString application =
        findApplication(qEnvironmentVariable("VANDREL_NETWORK_APP", kNetworkConnectionAppID));
    if (!application.isEmpty())
        launchApplication(application);
}

bool checkInternetConnection() {
    // A failed lookup counts as no flags, hence as unreachable. A host that is reachable only
    // after connecting passes if that connection is made automatically.
    const ReachabilityFlags flags = reachabilityOfHost(kReachabilityCheckHost).value_or(0);
    const bool needsTheUser = (flags & kConnectionFirst) != 0 && (flags & kMadeAutomatically) == 0;
    return (flags & kReachable) != 0 && !needsTheUser;
}

} // namespace vandrel
