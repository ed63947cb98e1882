/*
 * Reads the property list beside a book's title page and looks up the query there, reduced to the
 * form of the list's keys.
 */
#include "help/search/ExactMatchList.h"

#include "help/library/registry/HelpFileLimits.h"
#include "help/library/util/LumendexStringUtilities.h"
#include "platform/desktop/PropertyList.h"

#include <QFileInfo>

namespace vandrel {

std::optional<QString> exactMatchAnchor(const QString& titlePagePath, const QString& query) {
    if (titlePagePath.isEmpty())
        return std::nullopt;
    const QString path = QFileInfo(titlePagePath).path() + QStringLiteral("/ExactMatch.plist");
    const auto list = mayOpenForHelp(path) ? readPropertyListDictionary(path) : std::nullopt;
    if (!list)
        return std::nullopt;
    const QString key = stringByRemovingWhitespace(query).toLower();
    // "Add Printer" is looked up as "addprinter", composed first and decomposed only if that is
    // absent.
    return asString(list->value(composed(key), list->value(decomposed(key))));
}

} // namespace vandrel
