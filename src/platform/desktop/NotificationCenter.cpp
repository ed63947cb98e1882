/*
 * Delivers named notifications to their observers' handlers, on the posting thread and in the
 * order of registration. The center's list and the Observation that ends it share each Observer.
 * One lock, _mutex, guards the list, and callMutex guards the calls to a single observer;
 * callMutex is never waited for while _mutex is held, so a handler may itself observe, post or
 * stop.
 */
#include "platform/os/Mutex.h"

#include <vandrel/NotificationCenter.h>

#include <utility>

namespace vandrel {

struct NotificationCenter::Observer {
    QString name;
    // Null stands for any sender.
    const void* sender = nullptr;
    Handler handler;

    /// Held during a call, so that stopping waits for it. The handler itself may stop or post.
    os::RecursiveMutex callMutex;
    bool stopped GUARDED_BY(callMutex) = false;
};

NotificationCenter& NotificationCenter::shared() {
    // Never destroyed: observations in other static objects end in no known order.
    static auto* const center = new NotificationCenter;
    return *center;
}

Observation NotificationCenter::observe(const QString& name, const void* sender, Handler handler) {
    auto observer = std::make_shared<Observer>();
    observer->name = name;
    observer->sender = sender;
    observer->handler = std::move(handler);

    const std::scoped_lock lock(_mutex);
    _observers.push_back(observer);
    return Observation(std::move(observer));
}

Observation NotificationCenter::observe(const QString& name, Handler handler) {
    return observe(name, nullptr, std::move(handler));
}

void NotificationCenter::post(const QString& name, const void* sender,
                              const QVariantMap& userInfo) {
    // Copying the matches lets handlers run without _mutex, and keeps an observer alive if it is
    // removed meanwhile.
    std::vector<std::shared_ptr<Observer>> recipients;
    {
        const std::scoped_lock lock(_mutex);
        for (const auto& observer : _observers) {
            if (observer->name == name && (!observer->sender || observer->sender == sender))
                recipients.push_back(observer);
        }
    }

    const Notification notification{name, sender, userInfo};
    for (const auto& observer : recipients) {
        const os::MutexLock lock(observer->callMutex);
        // It may have been stopped since the list was copied.
        if (!observer->stopped)
            observer->handler(notification);
    }
}

void NotificationCenter::remove(Observer& observer) {
    {
        const os::MutexLock lock(observer.callMutex);
        // Set before the entry is erased, so that a post which has already copied the list skips
        // the handler.
        observer.stopped = true;
    }
    const std::scoped_lock lock(_mutex);
    std::erase_if(_observers, [&](const auto& entry) { return entry.get() == &observer; });
}

Observation::Observation(std::shared_ptr<NotificationCenter::Observer> observer)
    : _observer(std::move(observer)) {}

Observation& Observation::operator=(Observation&& other) noexcept {
    // Without this check, moving an observation onto itself would end it.
    if (this != &other) {
        stop();
        _observer = std::move(other._observer);
    }
    return *this;
}

Observation::~Observation() {
    stop();
}

void Observation::stop() {
    // Emptying the pointer first makes a second stop do nothing, and the local copy keeps the
    // Observer alive until remove() returns.
    if (const auto observer = std::exchange(_observer, nullptr))
        NotificationCenter::shared().remove(*observer);
}

} // namespace vandrel
