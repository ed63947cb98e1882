#pragma once

#include "platform/web/engine/Delegates.h"

#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

namespace vandrel {

class FrameLoader;

/// Answers the engine's requests of help: and of the layer's private schemes.
class SchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    /// Installs itself in the profile.
    SchemeHandler(QWebEngineProfile& profile, FrameLoader& loader, Delegates& delegates);

    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QWebEngineProfile& _profile;
    FrameLoader& _loader;
    Delegates& _delegates;
};

} // namespace vandrel
