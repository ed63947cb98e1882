/*
 * Runs of ASCII go into the result byte for byte, and each UTF-16 unit from 0x80 up is encoded
 * alone by encodeCharacter(). Its bytes stay in _known for as long as the encoder lives, so
 * encode() changes the object and threads cannot share one without a lock. The constructor picks
 * the encodings once, in order of preference.
 */
#include "help/library/model/IdxTextEncoder.h"

#include "toolkit/analysis/library/TKQDAnalysis.h"

#include <algorithm>

namespace vandrel {

namespace {

std::vector<TextEncoding> encodingsOf(FourCharCode analysisType) {
    switch (analysisType) {
    case KQDJapaneseAnalysisType:
    case KQDPlugInAnalysisType:
        return {TextEncoding::ShiftJIS};
    case KQDKoreanAnalysisType:
        return {TextEncoding::EUCKR};
    case KQDJKAnalysisType:
    case KQDPKAnalysisType:
        return {TextEncoding::ShiftJIS, TextEncoding::EUCKR};
    default:
        return {TextEncoding::Western};
    }
}

} // namespace

IdxTextEncoder::IdxTextEncoder(FourCharCode analysisType) : _encodings(encodingsOf(analysisType)) {}

std::string IdxTextEncoder::encode(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar* next = text.begin();;) {
        const QChar* other =
            std::find_if(next, text.end(), [](QChar each) { return each.unicode() >= 0x80; });
        const QByteArray ascii = QStringView(next, other).toLatin1();
        bytes.append(ascii.cbegin(), ascii.cend());
        if (other == text.end())
            return bytes;
        std::string& known = _known[*other];
        // An empty entry means not yet encoded, since encodeCharacter() gives at least a space.
        if (known.empty())
            known = encodeCharacter(*other);
        bytes += known;
        next = other + 1;
    }
}

std::string IdxTextEncoder::encodeCharacter(QChar character) const {
    QString plain = QString(character).normalized(QString::NormalizationForm_KD);
    // é splits into e and U+0301; dropping the mark leaves e.
    plain.removeIf([](QChar part) { return part.isMark(); });
    // The character itself is tried in each encoding before its plain form is, so an accent is
    // lost only when none of them has it.
    for (const QString& form : {QString(character), plain}) {
        for (const TextEncoding encoding : _encodings) {
            if (const auto bytes = encodeText(form, encoding); bytes && !bytes->isEmpty())
                return bytes->toStdString();
        }
    }
    return " ";
}

} // namespace vandrel
