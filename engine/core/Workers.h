// A few threads made once, early, that run short jobs off the main thread (image decodes). Made
// early on purpose: a thread created while another thread loads a large library (the graphics
// driver, as the window opens) waits for that load to finish.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace rq::Workers {

// Makes the threads if they are not there yet (also done by the first Run).
void Start();
// Queues a job; it runs in the order given, on whichever worker is free.
void Post(std::function<void()> job);

// Runs `fn` on a worker; the future gives its result.
template <class F>
[[nodiscard]] auto Run(F fn) -> std::future<std::invoke_result_t<F>> {
    using R = std::invoke_result_t<F>;
    auto task = std::make_shared<std::packaged_task<R()>>(std::move(fn));
    std::future<R> result = task->get_future();
    Post([task] { (*task)(); });
    return result;
}

}  // namespace rq::Workers
