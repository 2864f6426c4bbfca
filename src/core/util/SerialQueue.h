#pragma once

#include <QString>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace copybook {

// One background worker that runs jobs one at a time, first in first out;
// the worker is started by the first job.
// Stores write their files here, each job with its own copy of the data, so
// a later save always lands after an earlier one and no lock guards the data.
class SerialQueue {
public:
    explicit SerialQueue(QString label);
    // Runs what is still queued, then stops the worker.
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> job);
    // Blocks until every job queued before the call has run and its copies
    // are gone.
    void waitUntilIdle();
    const QString& label() const { return m_label; }

private:
    void run();

    QString m_label;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::function<void()>> m_jobs;
    bool m_busy = false;
    bool m_stopping = false;
    // Guarded by m_mutex until the destructor joins it.
    std::thread m_worker;
};

}  // namespace copybook
