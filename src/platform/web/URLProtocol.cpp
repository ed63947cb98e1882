/*
 * Makes protocols through the one factory held for the process; without a factory the result is
 * null.
 */
#include "platform/web/URLProtocol.h"

namespace vandrel {

std::unique_ptr<URLProtocol> URLProtocol::make(const WebRequest& request,
                                               URLProtocolClient& client) {
    return _factory ? _factory(request, client) : nullptr;
}

} // namespace vandrel
