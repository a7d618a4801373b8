// Internal: the pooled state behind a tween handle, and the pool itself. Not for use outside
// engine/tween; other modules go through Tween / Sequence.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace rq::detail {

enum class TweenKind : uint8_t { Value, Sequence };
// What a value tween computes from its progress.
enum class ValuePlugin : uint8_t { Plain, Angle, Shake, Jump, Timer };

// An entry of a sequence's timeline: a nested tween or a callback.
struct SequenceItem {
    float start = 0;
    float span = 0;
    uint32_t child = 0;  // pool slot of the nested tween; 0 for a callback
    uint32_t generation = 0;
    std::function<void()> callback;
};

struct TweenCore {
    uint32_t generation = 1;
    bool alive = false;
    TweenKind kind = TweenKind::Value;
    ValuePlugin plugin = ValuePlugin::Plain;
    uint8_t dims = 0;
    UpdateType updateType = UpdateType::Normal;
    LoopType loopType = LoopType::Restart;
    RotateMode rotateMode = RotateMode::Fast;
    Ease ease = Ease::Unset;

    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool hasStart = false;     // start value given explicitly (no getter read)
    bool startupDone = false;  // start and change are known
    bool rendered = false;     // applied at least once since it was made or re-based
    bool delayComplete = true;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    bool relative = false;
    bool snapping = false;
    bool fadeOut = true;
    bool needsSort = false;

    uint32_t parent = 0;  // slot of the sequence that owns it; 0 when top-level
    uint64_t bornPass = 0;
    int loops = 1;  // -1 forever
    float duration = 0;
    float delay = 0;
    float delayElapsed = 0;
    float timeScale = 1;
    double elapsed = 0;  // position over all loops, delay excluded

    float start[4] = {};
    float end[4] = {};
    float change[4] = {};
    float jumpPower = 0;
    int jumpCount = 1;
    Vector3 shakeStrength{};
    int vibrato = 10;
    float randomness = 90;
    std::vector<Vector3> path;  // shake offsets, first and last zero

    std::function<void(float*)> getter;
    std::function<void(const float*)> setter;
    Ref<Object> target;
    Ref<Object> link;
    std::function<void()> onComplete, onRewind, onStepComplete, onUpdate, onKill;

    // Sequences.
    std::vector<SequenceItem> items;
    float lastInsert = 0;
    double lastTimeline = -1;  // timeline position last applied; -1 before the start

    [[nodiscard]] bool isSequence() const { return kind == TweenKind::Sequence; }
    [[nodiscard]] double fullDuration() const;
};

// Slots live in fixed blocks so their addresses never move while callbacks create more tweens.
class TweenPool {
public:
    static constexpr uint32_t kBlock = 512;

    TweenPool();
    [[nodiscard]] TweenCore& at(uint32_t index) { return blocks_[index / kBlock][index % kBlock]; }
    [[nodiscard]] TweenCore* Resolve(TweenId id);
    [[nodiscard]] uint32_t highWater() const { return highWater_; }
    [[nodiscard]] size_t liveCount() const { return live_; }
    [[nodiscard]] size_t capacity() const { return blocks_.size() * kBlock; }

    // A sequence gets a slot that held a sequence before when there is one: its item list keeps
    // the room it grew, so building the same kind of sequence again allocates nothing.
    uint32_t Acquire(bool forSequence = false);
    // The slot's callbacks may still be running: it is recycled at the next Flush.
    void Release(uint32_t index);
    // Recycles released slots; only when no tween callback is on the stack.
    void Flush();
    void Reserve(size_t count);

private:
    std::vector<std::unique_ptr<TweenCore[]>> blocks_;
    std::vector<uint32_t> free_;
    std::vector<uint32_t> freeWithItems_;  // free slots whose item list has room
    std::vector<uint32_t> pending_;
    uint32_t highWater_ = 1;  // slot 0 is never used so that a zero index is null
    size_t live_ = 0;
};

}  // namespace rq::detail
