#pragma once

#include "toolkit/core/QXObject.h"

#include <memory>

namespace vandrel {

/// What streams, storages, sets and indexes lock themselves with. One that really excludes must
/// let the thread that holds it lock it again.
class QXMutex {
public:
    virtual ~QXMutex() = default;
    virtual void Lock() = 0;
    virtual void Unlock() = 0;
};

/// Excludes nothing: the toolkit is used by one thread at a time.
class QXDefaultMutex final : public QXMutex, public QXStruct {
public:
    void Lock() override {}
    void Unlock() override {}
};

inline std::unique_ptr<QXMutex> QXDefaultMutexConstructor() {
    return std::make_unique<QXDefaultMutex>();
}

/// Makes every mutex of the toolkit.
inline std::unique_ptr<QXMutex> (*QXNewMutex)() = QXDefaultMutexConstructor;

/// Holds a mutex for the length of a scope.
class QXLock {
public:
    explicit QXLock(QXMutex& mutex) : mutex(mutex) { mutex.Lock(); }
    ~QXLock() { mutex.Unlock(); }
    QXLock(const QXLock&) = delete;
    QXLock& operator=(const QXLock&) = delete;

private:
    QXMutex& mutex;
};

} // namespace vandrel
