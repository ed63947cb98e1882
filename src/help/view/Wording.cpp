/*
 * Builds the help window's wording from localized strings, filling their placeholders by position.
 */
#include "help/view/Wording.h"

#include <vandrel/LocalizedStringAccessor.h>

#include <QRegularExpression>

namespace vandrel {

QString localizedWith(const QString& key, const QStringList& values) {
    static const QRegularExpression placeholder("%[@d]");
    const QStringList pieces = localized(key).split(placeholder);
    QString text = pieces.first();
    // Piece i follows value i - 1: "%@ of %d" with "A" and "3" gives "A of 3". A missing value
    // becomes empty text; surplus ones are ignored.
    for (qsizetype i = 1; i < pieces.size(); ++i)
        text += values.value(i - 1) + pieces[i];
    return text;
}

QString searchResultsTitle() {
    return localized("Search Results Title");
}

QString searchResultsTitle(const QString& query) {
    return searchResultsTitle() + ": " + query;
}

QString untitledTitle() {
    return localized("Untitled Title");
}

} // namespace vandrel
