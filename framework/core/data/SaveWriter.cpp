#include "framework/core/data/SaveWriter.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace PFramework::SaveWriter {

namespace {

struct Job {
    std::vector<SaveEntry> entries;
    std::string what;
    CommitFn commit;
};

struct Writer {
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Job> next;  // waiting to start
    bool busy = false;        // a job is running
    bool started = false;
    std::vector<std::string> outcomes;
};

// Never freed, and the thread never joined: a process that ends without a last Flush() (a crash)
// stops the writer anywhere, which the journal is there for.
Writer& W() {
    static auto* writer = new Writer();
    return *writer;
}

void Run() {
    Writer& w = W();
    std::unique_lock lock(w.mutex);
    for (;;) {
        w.changed.wait(lock, [&] { return w.next.has_value(); });
        Job job = std::move(*w.next);
        w.next.reset();
        w.busy = true;
        lock.unlock();
        std::string outcome = job.commit(job.entries, job.what);
        lock.lock();
        w.busy = false;
        w.outcomes.push_back(std::move(outcome));
        w.changed.notify_all();
    }
}

void StartLocked(Writer& w) {
    if (w.started) return;
    std::thread(Run).detach();
    w.started = true;
}

}  // namespace

void Start() {
    Writer& w = W();
    std::lock_guard lock(w.mutex);
    StartLocked(w);
}

void Submit(std::vector<SaveEntry> entries, const std::string& what, CommitFn commit) {
    Writer& w = W();
    std::lock_guard lock(w.mutex);
    if (w.next) {
        w.next->entries = SaveJournal::Merge(std::move(w.next->entries), entries);
        w.next->commit = std::move(commit);
    } else {
        w.next = Job{std::move(entries), what, std::move(commit)};
    }
    StartLocked(w);
    w.changed.notify_all();
}

std::vector<std::string> Flush() {
    Writer& w = W();
    std::unique_lock lock(w.mutex);
    w.changed.wait(lock, [&] { return !w.next && !w.busy; });
    return std::exchange(w.outcomes, {});
}

}  // namespace PFramework::SaveWriter
