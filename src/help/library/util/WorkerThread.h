#pragma once

#include "platform/os/Mutex.h"

#include <functional>
#include <thread>

namespace vandrel {

/// Runs jobs one after another, each on a new thread. A job may start the next.
class WorkerThread {
public:
    WorkerThread() = default;
    ~WorkerThread() { wait(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    void start(std::function<void()> job) {
        const os::MutexLock lock(_mutex);
        _latest = std::thread([previous = std::move(_latest), job = std::move(job)]() mutable {
            if (previous.joinable())
                previous.join();
            job();
        });
    }

    /// Returns once every job has ended. Not to be called by a job.
    void wait() {
        for (std::thread thread = takeLatest(); thread.joinable(); thread = takeLatest())
            thread.join();
    }

private:
    std::thread takeLatest() {
        const os::MutexLock lock(_mutex);
        return std::move(_latest);
    }

    os::Mutex _mutex;
    std::thread _latest GUARDED_BY(_mutex);
};

} // namespace vandrel
