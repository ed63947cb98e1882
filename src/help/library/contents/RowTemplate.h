#pragma once

#include <QString>

#include <optional>

// Templates that repeat a row. The row stands between two comments, which stay in the page:
//
//     <!-- BeginMarker -->  row text  <!-- EndMarker -->
//
// A marker is given with its comment opener and matched without regard to case.

namespace vandrel {

/// The row's text, from its first character that is not white space up to the end marker, or to
/// the end of the template. Empty when there is no row; std::nullopt when the template is blank or
/// begins with the marker, and so makes no page.
std::optional<QString> findRowText(const QString& page, QLatin1String beginMarker,
                                   QLatin1String endMarker);

/// Puts `rows` in the place of the first occurrence of `rowText`, if there is one.
void replaceRowText(QString& page, const QString& rowText, const QString& rows);

} // namespace vandrel
