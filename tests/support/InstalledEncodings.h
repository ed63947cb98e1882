/*
 * Swaps the shared registry's list of encodings for a scope and puts the old list back at its end.
 */
#pragma once

#include "help/library/registry/CacheController.h"

namespace vandrel::test {

/// Gives the registry this list of installed encodings while it lives.
class InstalledEncodings {
public:
    explicit InstalledEncodings(const QList<TextEncoding>& encodings) {
        _registry.setInstalledEncodings(encodings);
    }
    ~InstalledEncodings() { _registry.setInstalledEncodings(_previous); }
    InstalledEncodings(const InstalledEncodings&) = delete;
    InstalledEncodings& operator=(const InstalledEncodings&) = delete;

    QList<TextEncoding> current() const { return _registry.installedEncodings(); }

private:
    CacheController& _registry = CacheController::sharedCacheController();
    // Initialised before the constructor's body replaces the list, and after `_registry`, which it
    // reads; the order of these two members matters.
    QList<TextEncoding> _previous = _registry.installedEncodings();
};

} // namespace vandrel::test
