#pragma once

#include "help/view/loading/ScriptPermission.h"

#include <QUrl>

namespace vandrel {

/// What the commands, the searches and the alerts of a help window ask of its page loader.
class PageOpener {
public:
    virtual ~PageOpener() = default;

    /// Opens a page, carries out a help: command, or hands the URL to another application.
    virtual void handleURL(const QUrl& url,
                           const ScriptPermission& permission = ScriptPermission::denied()) = 0;
    /// Opens the Help Center, writing it first when it is out of date.
    virtual void goHome() = 0;
};

} // namespace vandrel
