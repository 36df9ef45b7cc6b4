#include "worker_pool.h"

#ifndef __EMSCRIPTEN__
#include <sched.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace morvanel {

namespace {

// The threads behind every crew, waiting for a job between crews.
class WorkerPool {
public:
    WorkerPool() = default;
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    ~WorkerPool() {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

    // Hands `job` to `helpers` threads, started now if the pool has fewer; returns how many
    // took it, none when another crew holds the pool.
    int Start(int helpers, const std::function<void()>* job) {
        const std::lock_guard lock(mutex_);
        if (held_ || helpers <= 0) return 0;
        while (int(threads_.size()) < helpers) {
            try {
                threads_.emplace_back([this] { Serve(); });
            } catch (const std::system_error&) {
                break; // the system gives no more threads: fewer helpers do the work
            }
        }
        helpers = std::min(helpers, int(threads_.size()));
        if (helpers == 0) return 0;
        held_ = true;
        job_ = job;
        toStart_ = helpers;
        wake_.notify_all();
        return helpers;
    }

    // Waits until every helper of the crew has returned from its job, and frees the pool.
    void Finish() {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return toStart_ == 0 && running_ == 0; });
        job_ = nullptr;
        held_ = false;
    }

private:
    void Serve() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return quit_ || toStart_ > 0; });
            if (toStart_ == 0) return;
            --toStart_;
            ++running_;
            const std::function<void()>* job = job_;
            lock.unlock();
            (*job)();
            lock.lock();
            --running_;
            if (toStart_ == 0 && running_ == 0) done_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_; // a job to start, or the end of the program
    std::condition_variable done_; // the last helper has returned
    std::vector<std::thread> threads_;
    const std::function<void()>* job_ = nullptr;
    int toStart_ = 0;
    int running_ = 0;
    bool held_ = false;
    bool quit_ = false;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

} // namespace

int MachineThreads() {
#ifdef __EMSCRIPTEN__
    // WebAssembly knows no affinity: the processors are those that the browser or node reports.
    return std::max(1, int(std::thread::hardware_concurrency()));
#else
    cpu_set_t cpus;
    CPU_ZERO(&cpus);
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) return std::max(1, CPU_COUNT(&cpus));
    return std::max(1, int(std::thread::hardware_concurrency()));
#endif
}

WorkerCrew::WorkerCrew(int helpers, std::function<void()> job) : job_(std::move(job)) {
    helpers_ = Pool().Start(helpers, &job_);
}

WorkerCrew::~WorkerCrew() {
    if (helpers_ > 0) Pool().Finish();
}

} // namespace morvanel
