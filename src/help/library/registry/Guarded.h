#pragma once

#include <mutex>
#include <utility>

namespace vandrel {

/// A value that several threads read and change. Readers get a copy.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : _value(std::move(value)) {}

    T get() const {
        const std::scoped_lock lock(_mutex);
        return _value;
    }

    void set(T value) {
        const std::scoped_lock lock(_mutex);
        _value = std::move(value);
    }

    /// Calls `action` with the value while holding the lock, and returns its result.
    template <typename Action>
    auto with(Action&& action) {
        const std::scoped_lock lock(_mutex);
        return std::forward<Action>(action)(_value);
    }

    template <typename Action>
    auto with(Action&& action) const {
        const std::scoped_lock lock(_mutex);
        return std::forward<Action>(action)(_value);
    }

private:
    mutable std::mutex _mutex;
    T _value{};
};

} // namespace vandrel
