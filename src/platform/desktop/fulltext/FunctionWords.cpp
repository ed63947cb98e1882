/*
 * Looks a word up in a fixed set of English words.
 */
#include "platform/desktop/fulltext/FunctionWords.h"

#include <QSet>
#include <QStringList>

namespace vandrel::fulltext {

bool isFunctionWord(const QString& word) {
    // Built on the first call, which C++ makes safe between threads for a static local. The
    // comparison heeds case: "The" is not found, so uniqueTerms() lowers its terms first.
    static const QSet<QString> words = [] {
        const QStringList list =
            QStringLiteral("a about am an and any are as at be been by can could did do does for "
                           "from had has have how i if in into is it its me my of on or should so "
                           "that the their there these this those to was we were what when where "
                           "which who why will with would you your")
                .split(u' ');
        return QSet<QString>(list.begin(), list.end());
    }();
    return words.contains(word);
}

} // namespace vandrel::fulltext
