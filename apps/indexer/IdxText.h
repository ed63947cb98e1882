#pragma once

#include "platform/desktop/TextEncoding.h"
#include "toolkit/core/FourCharCode.h"

#include <QHash>

#include <string>
#include <vector>

namespace vandrel::indexer {

/// Turns text into the bytes that an analysis reads: the Western 8-bit set, or the double-byte
/// encodings of the Japanese and Korean analyses.
class IdxTextEncoder {
public:
    explicit IdxTextEncoder(FourCharCode analysisType);

    /// A character that the encoding lacks becomes its plain letter, or else a space.
    std::string encode(QStringView text);

private:
    std::string encodeCharacter(QChar character) const;

    std::vector<TextEncoding> _encodings;
    QHash<QChar, std::string> _known;
};

/// As much of `text` as fits `mostBytes`, in ASCII with decimal character references, which read
/// the same whatever the book's charset is.
std::string asciiWithReferences(QStringView text, std::size_t mostBytes);

} // namespace vandrel::indexer
