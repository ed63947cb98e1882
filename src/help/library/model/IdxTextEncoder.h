#pragma once

#include "platform/desktop/TextEncoding.h"
#include "toolkit/core/FourCharCode.h"

#include <QHash>

#include <string>
#include <vector>

namespace vandrel {

/// Turns text into the bytes that an analysis reads: the Western 8-bit set, or the double-byte
/// encodings of the Japanese and Korean analyses. The indexer writes a book's words so, and a
/// query must be spelled the same to meet them.
class IdxTextEncoder {
public:
    explicit IdxTextEncoder(FourCharCode analysisType);

    /// Whether the analysis reads the Western 8-bit set alone.
    bool isWestern() const { return _encodings == std::vector{TextEncoding::Western}; }

    /// A character that the encoding lacks becomes its plain letter, or else a space. "jako" and
    /// "pjko" take each character in Shift-JIS when that has it, else in EUC-KR.
    std::string encode(QStringView text);

private:
    std::string encodeCharacter(QChar character) const;

    std::vector<TextEncoding> _encodings;
    QHash<QChar, std::string> _known;
};

} // namespace vandrel
