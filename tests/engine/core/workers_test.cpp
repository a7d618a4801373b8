// The shared workers: jobs run off the calling thread, and every result and failure comes back
// through its future, however many are queued at once.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Workers.h"

namespace {

TEST(Workers, RunJobsOffTheCallerAndHandBackResultsAndFailures) {
    rq::Workers::Start();
    rq::Workers::Start();  // a second start makes no more threads and breaks nothing
    const auto caller = std::this_thread::get_id();
    auto where = rq::Workers::Run([] { return std::this_thread::get_id(); });
    EXPECT_NE(where.get(), caller);

    std::vector<std::future<int>> squares;
    for (int i = 0; i < 64; ++i) squares.push_back(rq::Workers::Run([i] { return i * i; }));
    for (int i = 0; i < 64; ++i) EXPECT_EQ(squares[size_t(i)].get(), i * i);

    auto failing = rq::Workers::Run([]() -> int { throw std::runtime_error("unreadable image"); });
    EXPECT_THROW(failing.get(), std::runtime_error);
    // A failed job leaves its worker able to run the next.
    EXPECT_EQ(rq::Workers::Run([] { return 7; }).get(), 7);
}

}  // namespace
