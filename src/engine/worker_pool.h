#pragma once

#include <functional>

namespace morvanel {

// The number of processors that this program may run on at once: at least 1.
int MachineThreads();

// Helper threads of the process that run a job beside the thread that asked for them. The
// threads are started on first need, kept for every later crew and joined when the program
// ends. One crew holds the pool at a time; a crew that finds the pool held by another one (on
// another thread, or a crew made while a crew's job runs) gets no helpers and its caller does
// the work alone.
class WorkerCrew {
public:
    // Starts `job` once on each of up to `helpers` threads of the pool.
    WorkerCrew(int helpers, std::function<void()> job);
    // Waits until every helper has returned from the job.
    ~WorkerCrew();
    WorkerCrew(const WorkerCrew&) = delete;
    WorkerCrew& operator=(const WorkerCrew&) = delete;

    // How many helpers run the job.
    int Helpers() const { return helpers_; }

private:
    std::function<void()> job_;
    int helpers_ = 0;
};

} // namespace morvanel
