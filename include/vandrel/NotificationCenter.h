#pragma once

#include <vandrel/Export.h>

#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace vandrel {

struct Notification {
    QString name;
    /// The object that posted it, or null. It serves to tell senders apart.
    const void* sender = nullptr;
    QVariantMap userInfo;
};

class Observation;

/// Delivers named notifications within the process. May be used from any thread.
class VANDREL_EXPORT NotificationCenter {
public:
    using Handler = std::function<void(const Notification&)>;

    static NotificationCenter& shared();

    /// Calls `handler` for each notification of that name from `sender` (null: from anyone), on
    /// the thread that posts it, for as long as the returned observation is kept.
    [[nodiscard]] Observation observe(const QString& name, const void* sender, Handler handler);
    [[nodiscard]] Observation observe(const QString& name, Handler handler);

    /// Calls the observers, oldest first, before it returns. A handler may post, observe and stop
    /// observing; an exception that it throws passes to the poster.
    void post(const QString& name, const void* sender = nullptr, const QVariantMap& userInfo = {});

private:
    friend class Observation;
    struct Observer;

    NotificationCenter() = default;
    void remove(Observer& observer);

    std::mutex _mutex;
    std::vector<std::shared_ptr<Observer>> _observers;
};

/// Keeps a handler registered. Declare it after the members that the handler uses.
class VANDREL_EXPORT Observation {
public:
    Observation() = default;
    Observation(Observation&& other) noexcept = default;
    Observation& operator=(Observation&& other) noexcept;
    ~Observation();

    /// Ends the observation, waiting for a call of the handler on another thread to return.
    void stop();

private:
    friend class NotificationCenter;
    explicit Observation(std::shared_ptr<NotificationCenter::Observer> observer);

    std::shared_ptr<NotificationCenter::Observer> _observer;
};

} // namespace vandrel
