#pragma once

#include "platform/web/engine/Delegates.h"

#include <QWebEngineUrlRequestInterceptor>

namespace vandrel {

class FrameLoader;

/// Shows the resource-load delegate each request that a page makes, other than those of the loads
/// that the FrameLoader has shown it already, and replaces or drops it as told. What a page from
/// the shared cache sends of its own accord is dropped.
class RequestGate : public QWebEngineUrlRequestInterceptor {
public:
    RequestGate(FrameLoader& loader, Delegates& delegates)
        : _loader(loader), _delegates(delegates) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    FrameLoader& _loader;
    Delegates& _delegates;
};

} // namespace vandrel
