#include "engine/core/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace rq::Workers {

namespace {
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();  // queued jobs are finished first
    }

    void Start() {
        std::lock_guard lock(mutex_);
        if (!threads_.empty()) return;
        // Decodes of a frame's few pages at once; the main thread keeps a core of its own.
        const unsigned hw = std::max(2u, std::thread::hardware_concurrency());
        const unsigned count = std::min(4u, hw - 1);
        for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this] { Work(); });
    }

    void Post(std::function<void()> job) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
        job();  // no threads in this build: the same work, here and now
        return;
#endif
        Start();
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
};

Pool& TheMany() {
    static Pool pool;
    return pool;
}
}  // namespace

void Start() { TheMany().Start(); }
void Post(std::function<void()> job) { TheMany().Post(std::move(job)); }

}  // namespace rq::Workers
