#include "indexer/IdxText.h"

#include "toolkit/analysis/library/TKQDAnalysis.h"

#include <algorithm>

namespace vandrel::indexer {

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
        if (known.empty())
            known = encodeCharacter(*other);
        bytes += known;
        next = other + 1;
    }
}

std::string IdxTextEncoder::encodeCharacter(QChar character) const {
    QString plain = QString(character).normalized(QString::NormalizationForm_KD);
    plain.removeIf([](QChar part) { return part.isMark(); });
    for (const QString& form : {QString(character), plain}) {
        for (const TextEncoding encoding : _encodings) {
            if (const auto bytes = encodeText(form, encoding); bytes && !bytes->isEmpty())
                return bytes->toStdString();
        }
    }
    return " ";
}

std::string asciiWithReferences(QStringView text, std::size_t mostBytes) {
    std::string ascii;
    std::size_t wholeCharacters = 0;
    // The viewer reads references of 16 bits, so a larger character goes as its two halves.
    for (const QChar unit : text) {
        if (unit >= u' ' && unit <= u'~' && unit != u'&' && unit != u'<' && unit != u'>')
            ascii += unit.toLatin1();
        else
            ascii += "&#" + std::to_string(unit.unicode()) + ';';
        if (ascii.size() > mostBytes)
            break;
        if (!unit.isHighSurrogate())
            wholeCharacters = ascii.size();
    }
    ascii.resize(wholeCharacters);
    return ascii;
}

} // namespace vandrel::indexer
