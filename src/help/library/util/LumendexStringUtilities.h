#pragma once

#include "platform/desktop/TextEncoding.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace vandrel {

/// Replaces every occurrence of `target`, found without regard to case. What was inserted is not
/// searched again, and an empty target changes nothing.
QString stringReplacingAllInstancesOfStringWithString(const QString& text, const QString& target,
                                                      const QString& replacement);

/// Removes spaces and tabs, and the line breaks that follow them or begin the text.
QString stringByRemovingWhitespace(const QString& text);

/// The canonical Unicode forms. Titles and the text of help: URLs are kept decomposed, while files
/// and keys are mostly written composed, so compare with canonicallyEqual().
QString composed(const QString& text);
QString decomposed(const QString& text);
bool canonicallyEqual(const QString& a, const QString& b,
                      Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

struct EncodedCString {
    /// Nothing when no encoding could hold the text.
    std::optional<QByteArray> bytes;
    /// The last one that was tried.
    TextEncoding encoding = kApplicationEncoding;
};

/// The composed text in the application's encoding, else in the first of `encodings` that can hold
/// it: the registry's installed encodings.
EncodedCString createCStringWithMostPlausibleEncoding(const QString& text,
                                                      const QList<TextEncoding>& encodings);

/// The composed text in the Western 8-bit set or in ISO Latin-1; nothing when that cannot hold it.
std::optional<QByteArray> createMacRomanCString(const QString& text);
std::optional<QByteArray> createISOLatin1CString(const QString& text);

/// The encoding that a C string names by ending in " encoding=" and a keyword; without such a hint,
/// the application's. `text` may be null.
ScriptEncoding stringEncodingFromEncodingHint(const char* text);
/// The text before the hint, decoded as it says; nothing when it is null or does not decode.
std::optional<QString> stringUsingAppendedEncodingHint(const char* text);

/// The encoding of the script of the first installed font of a comma-separated list, whose names
/// are not trimmed; TextEncoding::Invalid when none is installed.
TextEncoding nsEncodingForHTMLFontList(const QString& fontList);

} // namespace vandrel
