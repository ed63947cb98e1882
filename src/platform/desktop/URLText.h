#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace vandrel {

/// Escapes, in UTF-8, the characters that may not stand in a URL, and those of `also`. Delimiters
/// such as "/", "?", "#" and "&" stay, and so does a "%" that begins an escape.
QString percentEscaped(const QString& text, QLatin1StringView also = {});

/// Replaces the escapes, reading their bytes in `encoding`. Nothing when they are not text in it.
/// A "%" that begins no escape stays.
std::optional<QString> percentUnescaped(const QString& text,
                                        TextEncoding encoding = TextEncoding::UTF8);

/// The absolute or relative URL; nothing for text that is empty or no valid URL as it stands, such
/// as one with a space.
std::optional<QUrl> parseURL(const QString& text);

/// Whether it is an http or https URL with a host.
bool isWebURL(const QUrl& url);

} // namespace vandrel
