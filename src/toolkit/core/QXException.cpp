#include "toolkit/core/QXException.h"

#include <cstdio>
#include <cstring>
#include <span>

namespace vandrel {

namespace {

/// Appends to the zero-terminated text in `field` as much of `text` as fits.
void Append(std::span<char> field, std::string_view text) {
    const std::size_t used = std::strlen(field.data());
    field[used + text.copy(&field[used], field.size() - 1 - used)] = '\0';
}

} // namespace

QXException::QXException(std::string_view text) {
    Append(message, text);
}

void QXException::SetLocation(std::string_view text) {
    Append(location, text);
}

void _QXAssertionFunc(const char* file, int line, const char* /*expression*/,
                      std::string_view message, QXErrorCode code) {
    std::array<char, 256> place;
    std::snprintf(place.data(), place.size(), "%s : %d", file, line);

    QXException exception(message);
    exception.SetLocation(place.data());
    exception.SetCode(code);
    QXThrowException(exception);
}

void QXThrowException(const QXException& exception) {
    throw exception;
}

} // namespace vandrel
