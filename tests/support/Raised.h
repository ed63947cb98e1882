#pragma once

#include "toolkit/core/QXException.h"

#include <string>

namespace vandrel::test {

/// The four-character code of the toolkit exception that `action` raises, or "nothing".
template <class Action>
std::string RaisedCode(Action&& action) {
    try {
        action();
    } catch (const QXException& exception) {
        return FourCharText(exception.GetCode());
    }
    return "nothing";
}

/// "code: message" of the toolkit exception that `action` raises, or "nothing".
template <class Action>
std::string Raised(Action&& action) {
    try {
        action();
    } catch (const QXException& exception) {
        return FourCharText(exception.GetCode()) + ": " + exception.What();
    }
    return "nothing";
}

} // namespace vandrel::test
