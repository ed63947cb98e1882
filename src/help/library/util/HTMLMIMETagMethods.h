#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Pages as bytes and as text, by the charset that they declare.

namespace vandrel {

/// The name after the first "charset=" inside a double-quoted attribute value, or "UTF-16" for a
/// page that begins with its byte-order mark.
std::optional<QString> findCharsetTag(const QByteArray& page);

/// Nothing when the page declares no charset, or an unknown one.
std::optional<TextEncoding> findEncodingFromCharsetTag(const QByteArray& page);

std::optional<TextEncoding> stringEncodingFromMimeCharsetTag(const QString& charset);
std::optional<QString> mimeCharsetTagFromStringEncoding(TextEncoding encoding);

/// The page's text, read as UTF-8 unless it declares a known charset; nothing when it does not
/// decode. With `noteEncoding` the encoding is entered among the registry's installed encodings,
/// which is for the main thread only.
std::optional<QString> htmlStringFromData(const QByteArray& page, bool noteEncoding = true);

/// The page in the charset that it declares, else in UTF-8; nothing when the charset lacks one of
/// its characters.
std::optional<QByteArray> dataFromHTMLString(const QString& page);

/// The same, but a character that the charset lacks is written as a numeric reference.
QByteArray dataFromHTMLStringUsingReferences(const QString& page);

} // namespace vandrel
