#pragma once

#include "help/view/loading/ScriptPermission.h"

#include <QUrl>

namespace vandrel {

class HelpURL;

/// What the page loader of a help window asks of the part that carries out help: commands.
class HelpCommands {
public:
    virtual ~HelpCommands() = default;

    /// Acts on the URL's command, and answers the page that it wrote: only "topic_list" writes one,
    /// which it does not open.
    virtual QUrl handleHelpURL(const HelpURL& url, const ScriptPermission& permission) = 0;
};

} // namespace vandrel
