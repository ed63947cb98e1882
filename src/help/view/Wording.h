#pragma once

#include <QString>
#include <QStringList>

namespace vandrel {

/// The localized text for `key`, with each "%@" or "%d" replaced by the next of `values`.
QString localizedWith(const QString& key, const QStringList& values);

/// What the window and the history call a list of results, and the results of a search.
QString searchResultsTitle();
QString searchResultsTitle(const QString& query);

/// What stands for a title that is missing.
QString untitledTitle();

} // namespace vandrel
