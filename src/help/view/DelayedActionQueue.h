#pragma once

#include <QScopedValueRollback>

#include <functional>
#include <utility>
#include <vector>

namespace vandrel {

/// Holds the requests that a help view gets before it is ready for them.
class DelayedActionQueue {
public:
    using Action = std::function<void()>;

    /// Runs the action now when `ready`, and otherwise keeps it for execute().
    void runOrRecord(bool ready, Action action) {
        if (ready)
            action();
        else
            _actions.push_back(std::move(action));
    }

    /// Runs each kept action once, oldest first. Asked for by one of them, it does nothing.
    void execute() {
        if (_isReplaying)
            return;
        const QScopedValueRollback replaying(_isReplaying, true);
        for (const Action& action : std::exchange(_actions, {}))
            action();
    }

    bool isReplaying() const { return _isReplaying; }

private:
    std::vector<Action> _actions;
    bool _isReplaying = false;
};

} // namespace vandrel
