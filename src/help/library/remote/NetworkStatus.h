#pragma once

#include "platform/desktop/Reachability.h"

#include <memory>

namespace vandrel {

/// The two switches that decide whether the network is used. Main thread only.
class NetworkStatus {
public:
    /// Follows the reachability of the knowledge-base host from now on.
    void startWatching();

    bool isConnected() const { return _isConnected; }
    void setIsConnected(bool connected) { _isConnected = connected; }

    bool allowsAccess() const { return _allowsAccess; }
    void setAllowsAccess(bool allow) { _allowsAccess = allow; }

private:
    void LumendexCallback(ReachabilityFlags flags);

    bool _isConnected = false;
    bool _allowsAccess = false;
    std::unique_ptr<ReachabilityWatch> _target;
};

} // namespace vandrel
