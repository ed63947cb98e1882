#pragma once

#include <QString>

#include <optional>

namespace vandrel {

/// The anchor that a book's "ExactMatch.plist", beside its title page, names for a query. The
/// list's keys are queries in lower case and without white space. The file is read each time.
std::optional<QString> exactMatchAnchor(const QString& titlePagePath, const QString& query);

} // namespace vandrel
