/*
 * Steps through a text with one cursor: scanUpTo() stops in front of a literal, and match() then
 * passes it.
 */
#include "help/library/util/TextScanner.h"

#include <utility>

namespace vandrel {

TextScanner::TextScanner(QString text, Qt::CaseSensitivity sensitivity)
    : _text(std::move(text)), _sensitivity(sensitivity) {}

bool TextScanner::match(const QString& literal) {
    skipWhiteSpace();
    // A failed match still leaves the cursor behind the white space. sliced() needs a position
    // from 0 to the text's length, so setPosition() must be given one.
    if (!QStringView(_text).sliced(_position).startsWith(literal, _sensitivity))
        return false;
    _position += literal.size();
    return true;
}

QString TextScanner::scanUpTo(const QString& literal) {
    skipWhiteSpace();
    const qsizetype start = _position;
    const qsizetype found = _text.indexOf(literal, start, _sensitivity);
    _position = found < 0 ? _text.size() : found;
    return _text.sliced(start, _position - start);
}

void TextScanner::skipWhiteSpace() {
    while (_position < _text.size() && _text.at(_position).isSpace())
        ++_position;
}

} // namespace vandrel
