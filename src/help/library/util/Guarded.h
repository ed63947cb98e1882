#pragma once

#include "platform/os/Mutex.h"

#include <utility>

namespace vandrel {

/// A value that several threads read and change. Readers get a copy.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : _value(std::move(value)) {}

    T get() const {
        const os::MutexLock lock(_mutex);
        return _value;
    }

    void set(T value) {
        const os::MutexLock lock(_mutex);
        _value = std::move(value);
    }

    /// Lets `edit` change the value while holding the lock, and returns the value as it is then.
    template <typename Edit>
    T change(Edit&& edit) {
        const os::MutexLock lock(_mutex);
        // A Qt container decides whether to change in place by an unordered look at its share
        // count, which would race with a reader that has only just dropped its copy.
        T value = _value;
        std::forward<Edit>(edit)(value);
        _value = value;
        return value;
    }

private:
    mutable os::Mutex _mutex;
    T _value GUARDED_BY(_mutex){};
};

} // namespace vandrel
