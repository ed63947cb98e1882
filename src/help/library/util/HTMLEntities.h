#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace vandrel {

/// The text with its character references replaced: those that HTML 4 names, "&apos;" and the
/// decimal ones. Anything else, hexadecimal references included, stays as it is.
QString QBStringCopyConvertingHTMLEntityCharacters(const QString& text);

/// The character of one whole reference, such as "&amp;". A number above 65535 gives nothing.
std::optional<QChar> HTMLEntityCharToUniChar(const QString& reference);

/// Builds the table now; otherwise its first use does, on any thread.
void HTMLEntityTableInit();

} // namespace vandrel
