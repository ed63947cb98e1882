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

/// The encoding in which a page is read: the one its charset names, UTF-8 when it names none;
/// nothing for an unknown charset.
std::optional<TextEncoding> pageEncoding(const QByteArray& page);

/// The page's text, read in its pageEncoding(), else as UTF-8; nothing when it does not decode.
std::optional<QString> htmlStringFromData(const QByteArray& page);

/// The page in the charset that it declares, else in UTF-8; nothing when the charset lacks one of
/// its characters.
std::optional<QByteArray> dataFromHTMLString(const QString& page);

/// The same, but a character that the charset lacks is written as a numeric reference.
QByteArray dataFromHTMLStringUsingReferences(const QString& page);

} // namespace vandrel
