/*
 * Fills in one long-lived search controller and starts its request for the articles that go with a
 * help search. Each public request first checks that asking is allowed, then sets the icon,
 * address and product, and starts the query last. Since the controller keeps its settings from one
 * request to the next, the order of these steps matters.
 */
#include "help/view/controller/KnowledgeBaseRequests.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "help/library/registry/CacheController.h"
#include "help/view/controller/HelpViewControllerConvenienceMethods.h"
#include "platform/desktop/Bundle.h"

#include <vandrel/Preferences.h>

namespace vandrel {
namespace {

// A preference that was never set counts as yes; only a stored false forbids the request.
bool isAllowed() {
    return CacheController::sharedCacheController().isConnected() &&
           Preferences::host().optionalBoolValue(INCLUDE_KB_SEARCHES).value_or(true);
}

bool namesTheMakersHost(const QString& urlTemplate) {
    const QString host = ORVEX_KB_HOSTNAME();
    // The host's subdomains match too. The plain text comparison catches a template that does not
    // parse as a URL even when escaped.
    return URLWithUnescapedString(urlTemplate).host().endsWith(host) ||
           urlTemplate.startsWith("http://" + host);
}

} // namespace

KnowledgeBaseRequests::KnowledgeBaseRequests()
    : _tendlineIcon(QUrl::fromLocalFile(Bundle::framework().pathForResource("RedAdd", "tif"))) {}

void KnowledgeBaseRequests::askForSearchedBook(const QString& query, const QString& title) {
    if (!isAllowed())
        return;
    // The title may belong to no known book. The request is still made, with the product taken
    // from the title.
    const auto book = CacheController::sharedCacheController().getHelpBookWithTitle(title);
    if (book && namesTheMakersHost(book->kbURLString()))
        _controller.setIconForResults(_tendlineIcon);
    ask(query, title, book);
}

void KnowledgeBaseRequests::askForCurrentBook(const QString& query, const HelpBook& book) {
    if (!isAllowed())
        return;
    if (book.kbURLString() == ORVEX_KB_URL_DEFAULT_VALUE())
        _controller.setIconForResults(_tendlineIcon);
    ask(query, book.title(), book);
}

void KnowledgeBaseRequests::askWithDefaults(const QString& query) {
    if (!isAllowed())
        return;
    // Clears what an earlier book left behind. It has to come before the icon and the query.
    _controller.resetToOrvexDefaults();
    _controller.setIconForResults(_tendlineIcon);
    _controller.doSearchWithQuery(query);
}

void KnowledgeBaseRequests::ask(const QString& query, const QString& title,
                                const std::optional<HelpBook>& book) {
    if (book && !book->kbURLString().isEmpty())
        _controller.setBaseURLString(book->kbURLString());
    if (book && !book->kbVersionString().isEmpty())
        _controller.setKBVersionString(book->kbVersionString());
    const QString product = book ? book->kbProductString() : QString();
    // Unlike the address and version, the product is replaced each time. A book titled "Mail Help"
    // that names none gives "Mail".
    _controller.setKBProductString(product.isEmpty() ? title.section(u' ', 0, 0) : product);
    _controller.doSearchWithQuery(query);
}

} // namespace vandrel
