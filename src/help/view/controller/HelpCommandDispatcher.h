#pragma once

#include <QStringList>

#include "help/view/controller/ScriptPermission.h"

namespace vandrel {

class Alerts;
class HelpURL;
class PageLoader;
class SearchDispatcher;
struct ControllerState;

/// Carries out the commands of help: URLs.
class HelpCommandDispatcher {
public:
    HelpCommandDispatcher(ControllerState& state, PageLoader& loader, SearchDispatcher& searches,
                          Alerts& alerts);

    /// Acts on the URL's command; an unknown one, or one without its argument, does nothing.
    /// "topic_list" only writes its page and records it as the state's `urlForTopicList`.
    /// Raises what HelpCenterUpkeep::createHelpCenter() raises.
    void handleHelpURL(const HelpURL& url, ScriptPermission permission);

private:
    void searchAll(const QString& query);
    void search(const QString& query, const QString& book);
    void lookupAnchor(const QString& anchor, const QString& book);
    void runScript(const QString& path, const QString& text, ScriptPermission permission);
    void openFile(const QString& location);
    void openBook(const QString& title, const QString& file);

    ControllerState& _state;
    PageLoader& _loader;
    SearchDispatcher& _searches;
    Alerts& _alerts;
    QStringList _booksBeingOpened;
};

} // namespace vandrel
