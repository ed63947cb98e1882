#pragma once

#include "help/view/loading/HelpCommands.h"
#include "help/view/loading/ScriptPermission.h"

#include <QStringList>
#include <QUrl>

namespace vandrel {

class Alerts;
class CurrentPage;
class HelpURL;
class PageOpener;
class SearchDispatcher;

/// Carries out the commands of help: URLs.
class HelpCommandDispatcher : public HelpCommands {
public:
    HelpCommandDispatcher(const CurrentPage& page, PageOpener& loader, SearchDispatcher& searches,
                          Alerts& alerts);

    /// Acts on the URL's command; an unknown one, or one without its argument, does nothing.
    /// "topic_list" only writes its page, and is the one command that answers a page: that one.
    /// Raises what HelpCenterUpkeep::createHelpCenter() raises.
    QUrl handleHelpURL(const HelpURL& url, const ScriptPermission& permission) override;

private:
    void searchAll(const QString& query);
    void search(const QString& query, const QString& book);
    void lookupAnchor(const QString& anchor, const QString& book);
    void runScript(const QString& path, const QString& text, const ScriptPermission& permission);
    void openFile(const QString& location);
    void openBook(const QString& title, const QString& file);

    const CurrentPage& _page;
    PageOpener& _loader;
    SearchDispatcher& _searches;
    Alerts& _alerts;
    QStringList _booksBeingOpened;
};

} // namespace vandrel
