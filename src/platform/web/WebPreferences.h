#pragma once

#include <QObject>

namespace vandrel {

/// The settings that all web views share, kept in the host application's preferences.
class WebPreferences : public QObject {
    Q_OBJECT

public:
    /// The host's preference for JavaScript, which is on while the key is absent.
    static constexpr auto JavaScriptEnabledKey = "DrovaneJavaScriptEnabled";

    static WebPreferences& standardPreferences();

    bool isJavaScriptEnabled() const;
    /// Holds for the pages that are loaded from now on.
    void setJavaScriptEnabled(bool enabled);

Q_SIGNALS:
    void changed();

private:
    WebPreferences() = default;
};

} // namespace vandrel
