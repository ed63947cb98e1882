#include "indexer/IdxText.h"

namespace vandrel::indexer {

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
