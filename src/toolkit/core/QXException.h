#pragma once

#include "toolkit/core/QXErrorCodes.h"

#include <array>
#include <string_view>

namespace vandrel {

/// The toolkit's exception. It holds its texts itself, cut to fit, so that it can be raised when
/// memory has run out.
class QXException {
public:
    explicit QXException(std::string_view text);
    QXException(const QXException&) = default;
    QXException& operator=(const QXException&) = default;
    virtual ~QXException() = default;

    /// The message: at most 249 characters.
    virtual const char* What() const { return message.data(); }
    /// "file : line": at most 49 characters.
    virtual const char* GetLocation() const { return location.data(); }
    virtual QXErrorCode GetCode() const { return code; }
    virtual const char* what() const { return What(); }

    /// Appends as much of `text` to the location as fits.
    void SetLocation(std::string_view text);
    void SetCode(QXErrorCode newCode) { code = newCode; }

private:
    std::array<char, 250> message{};
    std::array<char, 50> location{};
    QXErrorCode code = 0;
};

/// Throws a QXException. Every check of the toolkit ends here, through the macros below.
[[noreturn]] void _QXAssertionFunc(const char* file, int line, const char* expression,
                                   std::string_view message, QXErrorCode code);

/// Throws a copy of `exception`.
[[noreturn]] void QXThrowException(const QXException& exception);

} // namespace vandrel

/// Raises `message` with `code`.
#define QXRaise(message, code)                                                                     \
    ::vandrel::_QXAssertionFunc(__FILE_NAME__, __LINE__, "false", message, code)

/// Raises `message` with `code` unless `condition` holds.
#define QXRequire(condition, message, code)                                                        \
    ((condition)                                                                                   \
         ? void()                                                                                  \
         : ::vandrel::_QXAssertionFunc(__FILE_NAME__, __LINE__, #condition, message, code))

// The short forms, whose message is their own name.
#define QXThrowIfNot(condition, code) QXRequire(condition, "QXThrowIfNot", code)
#define QXThrowIf(condition, code) QXRequire(!(condition), "QXThrowIf", code)
#define QXAssert(condition) QXRequire(condition, "QXAssert", ::vandrel::QXAssertionFailure)
