#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/SmallSort.h"

namespace {

struct Listener {
    std::string name;
    std::vector<std::string>* log;
    void Hear(int v) { log->push_back(name + ":" + std::to_string(v)); }
    void Other(int v) { log->push_back(name + " other:" + std::to_string(v)); }
    void Peek(int v) const { log->push_back(name + " peek:" + std::to_string(v)); }
};

std::vector<std::string>* g_log = nullptr;
void Free(int v) { g_log->push_back("free:" + std::to_string(v)); }

class CallbackTest : public ::testing::Test {
protected:
    void SetUp() override { g_log = &log; }
    std::vector<std::string> log;
    Listener a{"a", &log}, b{"b", &log};
};

// Delegates are kept without std::function for methods and functions: each must still reach its
// own target and method, and compare by them.
TEST_F(CallbackTest, DelegatesCallTheirOwnTargetAndMethod) {
    rq::Callback<int> cb;
    cb.Add(&a, &Listener::Hear);
    cb.Add(&b, &Listener::Hear);
    cb.Add(&a, &Listener::Other);
    cb.Add(rq::Delegate<int>::Bind(static_cast<const Listener*>(&b), &Listener::Peek));
    cb.Add(rq::Delegate<int>::Function(&Free));
    int seen = 0;
    cb.Add(rq::Delegate<int>::Lambda(this, &seen, [&seen](int v) { seen = v; }));
    cb.Invoke(7);
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "a other:7", "b peek:7", "free:7"}));
    EXPECT_EQ(seen, 7);

    // A fresh delegate for the same target and method (or function, or owner and tag) removes it.
    cb.Remove(&a, &Listener::Hear);
    cb.Remove(rq::Delegate<int>::Function(&Free));
    cb.Remove(rq::Delegate<int>::Lambda(this, &seen, nullptr));
    log.clear();
    seen = 0;
    cb.Invoke(8);
    EXPECT_EQ(log, (std::vector<std::string>{"b:8", "a other:8", "b peek:8"}));
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(rq::Delegate<int>::Bind(&a, &Listener::Hear).SameAs(rq::Delegate<int>::Bind(&b, &Listener::Hear)));
    EXPECT_FALSE(rq::Delegate<int>::Bind(&a, &Listener::Hear).SameAs(rq::Delegate<int>::Bind(&a, &Listener::Other)));
    EXPECT_FALSE(static_cast<bool>(rq::Delegate<int>::Function(nullptr)));
}

// Lists are changed in place when nobody shares them: a copy of a callback, and a call running,
// must still keep the list they had.
TEST_F(CallbackTest, CopiesAndRunningCallsKeepTheirList) {
    rq::Callback<int> original;
    original.Add(&a, &Listener::Hear);
    rq::Callback<int> copy = original;
    original.Add(&b, &Listener::Hear);
    copy.Remove(&a, &Listener::Hear);
    EXPECT_EQ(original.count(), 2u);
    EXPECT_EQ(copy.count(), 0u);

    // A handler that removes itself and adds another: the running call goes on as it started.
    rq::Callback<int> cb;
    int calls = 0;
    const char tag = 0;
    cb.Add(rq::Delegate<int>::Lambda(this, &tag, [&](int) {
        ++calls;
        cb.Remove(rq::Delegate<int>::Lambda(this, &tag, nullptr));
        cb.Add(&b, &Listener::Hear);
    }));
    cb.Add(&a, &Listener::Hear);
    cb.Invoke(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:1"}));
    log.clear();
    cb.Invoke(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:2", "b:2"}));
    EXPECT_EQ(calls, 1);

    // Emptied and filled again, the callback works as new.
    cb.Clear();
    EXPECT_TRUE(cb.empty());
    cb.Add(&a, &Listener::Hear);
    log.clear();
    cb.Invoke(3);
    EXPECT_EQ(log, (std::vector<std::string>{"a:3"}));
}

TEST(SmallSortTest, SortsStablyLikeTheLibrary) {
    const std::vector<std::vector<int>> cases = {
        {}, {5}, {2, 1}, {1, 2, 3, 4}, {4, 3, 2, 1}, {3, 1, 3, 1, 2, 2, 3}, {7, 7, 7}, {9, 0, 8, 0, 7, 0, 6, 5, 5, 1},
    };
    for (const auto& keys : cases) {
        // Each item remembers where it came from, so stability shows.
        std::vector<std::pair<int, int>> mine, theirs;
        for (size_t i = 0; i < keys.size(); ++i) mine.emplace_back(keys[i], static_cast<int>(i));
        theirs = mine;
        auto less = [](const auto& x, const auto& y) { return x.first < y.first; };
        rq::StableSortSmall(mine.begin(), mine.end(), less);
        std::stable_sort(theirs.begin(), theirs.end(), less);
        EXPECT_EQ(mine, theirs) << "case of " << keys.size() << " items";
    }
}

}  // namespace
