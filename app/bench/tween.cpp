// Tween engine benchmark: 10,000 running tweens of mixed kinds plus 500 looping sequences, in a
// headless engine. Prints the per-frame cost of the tween updates and the heap allocations made
// per frame once everything runs (the target is none).
//   bench_tween [frames]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"

namespace {
// Relaxed atomics are enough: allocations on any thread are counted, and no other data depends on
// the order of these updates.
std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};
}  // namespace

// Counts the request before malloc runs. Zero bytes become one, so that a null result can only
// mean that memory ran out.
void* operator new(std::size_t n) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// Forwards to the single-object form, which does the counting, so an array is counted once.
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using rq::Ease;
using rq::LoopType;
using rq::Tween;
using rq::Vector3;

// With 10,000 tweens over 2,000 objects each object carries five. As 2,000 is a multiple of ten,
// those five are of one kind: object 3 gets tweens 3, 2003, 4003, 6003 and 8003, all local
// rotations.
constexpr int kObjects = 2000;
constexpr int kTweens = 10000;
constexpr int kSequences = 500;

// Running tweens point into these vectors and sequence callbacks refer to the counter, so the
// vectors keep their full size from the start and the struct must stay in place until the tweens
// are killed.
struct Values {
    std::vector<float> floats = std::vector<float>(kTweens);
    std::vector<rq::Color> colors = std::vector<rq::Color>(kTweens);
    long long callbacks = 0;
};

// Ten kinds, cycled: world and local moves, one axis, shortest and full turns, scale, shake,
// jump, a virtual float and a colour; every fifth on real time and every seventh in the fixed step.
Tween MakeTween(int i, std::vector<rq::Transform*>& objects, Values& v) {
    rq::Transform* t = objects[static_cast<size_t>(i % kObjects)];
    // Thirteen durations from 0.5 to 1.7 s spread the loop ends over many frames; i = 25 gives 0.5
    // + 12 * 0.1 = 1.7. Even the longest fits into the 2 s warm-up in main.
    float d = 0.5f + static_cast<float>(i % 13) * 0.1f;
    Tween tw;
    switch (i % 10) {
        case 0: tw = rq::Tweens::Move(t, {5, 3, 0}, d); break;
        case 1: tw = rq::Tweens::LocalMove(t, {-2, 1, 0}, d).SetEase(Ease::InOutSine); break;
        case 2: tw = rq::Tweens::LocalMoveY(t, 4, d).SetEase(Ease::OutBounce); break;
        case 3: tw = rq::Tweens::LocalRotate(t, {0, 0, 170}, d); break;
        case 4: tw = rq::Tweens::Rotate(t, {0, 0, 720}, d, rq::RotateMode::FastBeyond360).SetEase(Ease::Linear); break;
        case 5: tw = rq::Tweens::Scale(t, 1.5f, d).SetEase(Ease::OutBack); break;
        case 6: tw = rq::Tweens::ShakePosition(t, d, 0.2f, 12); break;
        case 7: tw = rq::Tweens::Jump(t, {3, 0, 0}, 1, 2, d); break;
        case 8: {
            float* f = &v.floats[static_cast<size_t>(i)];
            tw = Tween::To([f] { return *f; }, [f](float x) { *f = x; }, 1.0f, d).SetEase(Ease::InOutElastic);
            break;
        }
        default: {
            rq::Color* c = &v.colors[static_cast<size_t>(i)];
            tw = Tween::To([c] { return *c; }, [c](rq::Color x) { *c = x; }, rq::Color(0, 0, 1, 0), d);
            break;
        }
    }
    // Endless loops keep the load constant: no tween finishes while frames are being measured.
    tw.SetLoops(-1, i % 3 == 0 ? LoopType::Restart : LoopType::Yoyo);
    // Multiples of five always fall on kinds 0 and 5, the world move and the scale, whereas
    // multiples of seven reach all ten kinds.
    if (i % 5 == 0) tw.SetUpdate(true);
    if (i % 7 == 0) tw.SetUpdate(rq::UpdateType::Fixed);
    return tw;
}

rq::Sequence MakeSequence(int i, std::vector<rq::Transform*>& objects, Values& v) {
    // 7 and 2,000 share no factor, so the 500 sequences land on 500 different objects; i = 300
    // gives 2100 % 2000 = 100. These objects also carry plain tweens.
    rq::Transform* t = objects[static_cast<size_t>((i * 7) % kObjects)];
    rq::Sequence s = rq::Sequence::Create();
    s.Append(rq::Tweens::LocalMoveX(t, 2, 0.4f))
        .Join(rq::Tweens::Scale(t, 0.5f, 0.2f))
        .AppendInterval(0.1f)
        .AppendCallback([&v] { ++v.callbacks; })
        .Append(rq::Tweens::LocalMoveX(t, 0, 0.4f))
        .Insert(0.3f, rq::Tweens::LocalRotate(t, {0, 0, 90}, 0.3f))
        .SetLoops(-1, i % 2 ? LoopType::Yoyo : LoopType::Restart);
    return s;
}

struct Stats {
    double mean, median, p99, max;
};

// Takes a copy to sort, so the caller's samples keep their frame order. The input must not be
// empty. For 1,200 samples the median is element 600 and p99 element 1188 of the sorted list.
Stats Summarise(std::vector<double> us) {
    std::sort(us.begin(), us.end());
    double sum = 0;
    for (double u : us) sum += u;
    return {sum / static_cast<double>(us.size()), us[us.size() / 2], us[us.size() * 99 / 100], us.back()};
}

}  // namespace

int main(int argc, char** argv) {
    rq::RegisterModules();
    // Text that is not a number reads as 0 and so becomes the minimum of 60 frames.
    int frames = argc > 1 ? std::max(60, std::atoi(argv[1])) : 1200;
    rq::Engine engine;
    rq::TweenSystem::Install(engine);
    // Each sequence counts as five, itself and its four nested tweens, so this is 10,000 + 2,500 +
    // 64 = 12,564 places. It has to precede the first tween to spare the system from growing while
    // they are made.
    rq::TweenSystem::Get().Reserve(kTweens + kSequences * 5 + 64);

    std::vector<rq::Transform*> objects;
    for (int i = 0; i < kObjects; ++i) objects.push_back(rq::GameObject::Create("Tweened")->transform());
    Values values;
    std::vector<Tween> tweens;
    for (int i = 0; i < kTweens; ++i) tweens.push_back(MakeTween(i, objects, values));
    std::vector<rq::Sequence> sequences;
    for (int i = 0; i < kSequences; ++i) sequences.push_back(MakeSequence(i, objects, values));

    // Warm up: every tween has started and read its start values; shakes have their paths.
    for (int i = 0; i < 120; ++i) engine.RunFrame(1.0f / 60.0f);

    std::vector<double> frameUs;
    // Needed for a true count: g_counting stays on for the whole loop, push_back included, so a
    // growing vector would show up as allocations of the engine.
    frameUs.reserve(static_cast<size_t>(frames));
    g_allocations = 0;
    g_counting = true;
    for (int i = 0; i < frames; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        engine.RunFrame(1.0f / 60.0f);
        auto t1 = std::chrono::steady_clock::now();
        frameUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    g_counting = false;
    long long allocations = g_allocations.load();

    // The same frames with nothing tweening: what the engine loop costs by itself.
    rq::TweenSystem::Get().KillAll();
    std::vector<double> idleUs;
    for (int i = 0; i < 240; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        engine.RunFrame(1.0f / 60.0f);
        idleUs.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }

    Stats s = Summarise(frameUs), idle = Summarise(idleUs);
    std::printf("bench_tween: %d tweens of 10 kinds + %d sequences (%d nested tweens), %d frames at 60 Hz\n", kTweens,
                kSequences, kSequences * 4, frames);
    std::printf("  frame with tweens   mean %8.1f us  median %8.1f us  p99 %8.1f us  max %8.1f us\n", s.mean,
                s.median, s.p99, s.max);
    std::printf("  frame without       mean %8.1f us  median %8.1f us\n", idle.mean, idle.median);
    // The idle mean is subtracted first, then the rest is shared among 12,500 tweens, sequences
    // included.
    std::printf("  tween cost          mean %8.1f us per frame (%.3f us per running tween)\n", s.mean - idle.mean,
                (s.mean - idle.mean) / (kTweens + kSequences * 5));
    std::printf("  heap allocations    %lld in %d frames (%.3f per frame)\n", allocations, frames,
                static_cast<double>(allocations) / frames);
    std::printf("  sequence callbacks  %lld\n", values.callbacks);
    // A single allocation in the measured frames makes the exit code 1, so a script can use the
    // bench as a check.
    return allocations == 0 ? 0 : 1;
}
