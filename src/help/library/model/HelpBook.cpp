/*
 * Supplies a help book's values, putting in defaults for settings that are absent. Defaults are
 * chosen on each read and not stored, so a setter's std::nullopt brings them back. The framework
 * icon's path is the one value shared between books, and a mutex guards it.
 */
#include "help/library/model/HelpBook.h"

#include "help/library/model/KnowledgeBaseDefaults.h"
#include "platform/desktop/Bundle.h"
#include "platform/os/Mutex.h"

namespace vandrel {
namespace {

QUrl defaultIcon() {
    static os::Mutex mutex;
    static QString path GUARDED_BY(mutex);
    const os::MutexLock lock(mutex);
    // A lookup that finds nothing leaves the path empty, so the next call tries again.
    if (path.isEmpty())
        path = Bundle::framework().pathForResource(ORVEX_ICON_DEFAULT_VALUE,
                                                   ORVEX_ICON_TYPE_DEFAULT_VALUE);
    return QUrl::fromLocalFile(path);
}

} // namespace

HelpBook::HelpBook(QString title, const QUrl& url) : TOCEntry(std::move(title), url) {
    // The parameter was moved from and hides the method, hence this->title(). "Mail Help" gives
    // "Mail"; an empty title or a leading space gives nothing, and the default stays.
    const QString firstWord = this->title().section(' ', 0, 0);
    if (!firstWord.isEmpty())
        _kbProductString = firstWord;
}

HelpBook::HelpBook(QString title, QUrl url, QString path)
    : TOCEntry(std::move(title), std::move(url), std::move(path)) {}

QUrl HelpBook::startPageURL() const {
    // An empty URL is relative too, and resolving it would give the title page itself.
    if (url().isEmpty() || !url().isRelative())
        return url();
    return QUrl::fromLocalFile(path()).resolved(url());
}

QString HelpBook::font() const {
    return _font.value_or(ORVEX_FONT_DEFAULT_VALUE);
}

QString HelpBook::searchResultsFont() const {
    return _searchResultsFont.value_or(ORVEX_SEARCH_RESULTS_FONT_DEFAULT_VALUE);
}

QUrl HelpBook::icon() const {
    return _icon.isEmpty() ? defaultIcon() : _icon;
}

QString HelpBook::kbURLString() const {
    return _kbURLString ? *_kbURLString : ORVEX_KB_URL_DEFAULT_VALUE();
}

QString HelpBook::kbProductString() const {
    return _kbProductString.value_or(ORVEX_KB_PRODUCT_DEFAULT_VALUE);
}

QString HelpBook::kbVersionString() const {
    return _kbVersionString.value_or(ORVEX_KB_VERSION_DEFAULT_VALUE);
}

QString HelpBook::description() const {
    return QStringLiteral("%1\n \t\t\tFont: %2\n \t\t\tSearchResultsFont: %3\n \t\t\tIcon: %4\n"
                          " \t\t\tkbURL: %5\n \t\t\tkbProduct: %6\n \t\t\tkbVersion: %7\n")
        .arg(TOCEntry::description(), font(), searchResultsFont(),
             icon().toString(QUrl::FullyEncoded), kbURLString(), kbProductString(),
             kbVersionString());
}

} // namespace vandrel
