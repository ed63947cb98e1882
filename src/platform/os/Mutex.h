#pragma once

#include <mutex>

// Marks for clang's thread safety analysis (-Wthread-safety, which the tidy step runs): a field
// that a mutex guards says so, and then the compiler refuses a use of it without the mutex held.
// Other compilers see nothing of them.
#if defined(__clang__)
#define VANDREL_THREAD_ANNOTATION(x) __attribute__((x))
#else
#define VANDREL_THREAD_ANNOTATION(x)
#endif

/// The field may be used only with `mutex` held.
#define GUARDED_BY(mutex) VANDREL_THREAD_ANNOTATION(guarded_by(mutex))
/// What the pointer leads to may be used only with `mutex` held.
#define PT_GUARDED_BY(mutex) VANDREL_THREAD_ANNOTATION(pt_guarded_by(mutex))
/// The function is called with the mutexes held.
#define REQUIRES(...) VANDREL_THREAD_ANNOTATION(requires_capability(__VA_ARGS__))
/// The function takes the mutexes itself, so must not be called with them held.
#define EXCLUDES(...) VANDREL_THREAD_ANNOTATION(locks_excluded(__VA_ARGS__))
#define ACQUIRE(...) VANDREL_THREAD_ANNOTATION(acquire_capability(__VA_ARGS__))
#define RELEASE(...) VANDREL_THREAD_ANNOTATION(release_capability(__VA_ARGS__))
#define CAPABILITY(name) VANDREL_THREAD_ANNOTATION(capability(name))
#define SCOPED_CAPABILITY VANDREL_THREAD_ANNOTATION(scoped_lockable)

namespace vandrel::os {

/// A standard mutex that the thread safety analysis knows. It is BasicLockable, so that a
/// std::condition_variable_any can wait on it.
template <typename Native>
class CAPABILITY("mutex") BasicMutex {
public:
    BasicMutex() = default;
    BasicMutex(const BasicMutex&) = delete;
    BasicMutex& operator=(const BasicMutex&) = delete;

    void lock() ACQUIRE() { _native.lock(); }
    void unlock() RELEASE() { _native.unlock(); }

private:
    Native _native;
};

using Mutex = BasicMutex<std::mutex>;
using RecursiveMutex = BasicMutex<std::recursive_mutex>;

/// Holds a mutex for as long as it lives.
template <typename Native>
class SCOPED_CAPABILITY MutexLock {
public:
    explicit MutexLock(BasicMutex<Native>& mutex) ACQUIRE(mutex) : _mutex(mutex) { _mutex.lock(); }
    ~MutexLock() RELEASE() { _mutex.unlock(); }
    MutexLock(const MutexLock&) = delete;
    MutexLock& operator=(const MutexLock&) = delete;

private:
    BasicMutex<Native>& _mutex;
};

} // namespace vandrel::os
