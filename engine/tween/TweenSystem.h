// Owns every tween and advances them in the engine loop: per-frame and after-all-updates tweens
// after the components' steps (order 200), fixed-step tweens in each fixed step before physics
// (order 50), manual tweens only through ManualUpdate. Storage is pooled: running tweens cost no
// heap allocation per frame.
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/tween/detail/TweenCore.h"

namespace rq {

class TweenSystem {
public:
    static constexpr int kFrameOrder = 200;
    static constexpr int kFixedOrder = 50;

    static TweenSystem& Get();
    // Plugs the tween stages into an engine (the app does this through the plugin; tests call it).
    static void Install(Engine& engine);
    static void Uninstall(Engine& engine);

    // Advances tweens whose update kind is Manual.
    void ManualUpdate(float deltaTime, float unscaledDeltaTime);
    // Both return how many tweens were killed. Kill matches a tween's target or its link.
    int KillAll(bool complete = false);
    int Kill(const Object* targetOrLink, bool complete = false);
    // Silently drops every tween (no callbacks, no values applied); handles read as inactive.
    void Clear();

    [[nodiscard]] size_t activeCount() const { return pool_.liveCount(); }
    // Preallocates room for this many tweens so that creating them later does not grow the pool.
    void Reserve(size_t tweens) { pool_.Reserve(tweens); }

    // --- internal: used by the Tween and Sequence handles --------------------------------------
    [[nodiscard]] detail::TweenCore* Resolve(TweenId id) { return pool_.Resolve(id); }
    TweenId Create(detail::TweenKind kind);
    void Play(TweenId id);
    void Pause(TweenId id);
    void PlayForward(TweenId id);
    void PlayBackwards(TweenId id);
    void Restart(TweenId id, bool includeDelay);
    void Rewind(TweenId id, bool includeDelay);
    void Complete(TweenId id, bool withCallbacks);
    void Goto(TweenId id, float position, bool andPlay);
    void Kill(TweenId id, bool complete);
    enum class Placement { Append, Join, Insert };
    void SequenceAdd(TweenId sequence, TweenId child, Placement where, float at);
    void SequenceAddCallback(TweenId sequence, Placement where, float at, std::function<void()> fn);
    void SequenceInterval(TweenId sequence, float seconds, bool prepend);
    [[nodiscard]] float NextRandom();  // [0, 1), seeded per engine for deterministic shakes

private:
    TweenSystem() = default;
    struct FrameStage : EngineSystem {
        void Update() override;
        void LateUpdate() override;
        void Shutdown() override;
    };
    struct FixedStage : EngineSystem {
        void FixedStep(float dt) override;
    };

    void Pass(UpdateType type, float dt, float unscaledDt);
    void EndOp();
    [[nodiscard]] bool TargetsAlive(const detail::TweenCore& c) const;
    // Playback (TweenPlayback.cpp). Each returns false when the tween died in a callback.
    bool Advance(uint32_t index, float dt);
    // mayComplete false: going to the start (restart, rewind) never counts as reaching the end.
    bool SetElapsed(uint32_t index, double to, bool fire, bool mayComplete = true);
    bool CrossLoop(uint32_t index, int64_t from, bool forward, bool fire);
    bool RenderSequenceAt(uint32_t index, int64_t loop, double pos, bool fire);
    bool RenderTimeline(uint32_t index, double t, bool fire);
    void RenderValue(detail::TweenCore& c, int64_t loop, float progress);
    void Startup(detail::TweenCore& c);
    void BuildShakePath(detail::TweenCore& c);
    bool Invoke(uint32_t index, uint32_t generation, std::function<void()> detail::TweenCore::*member);
    bool InvokeItem(uint32_t index, uint32_t generation, size_t item);
    void KillSlot(uint32_t index, bool fireKill);
    void FinishTopLevel(uint32_t index);

    detail::TweenPool pool_;
    FrameStage frame_;
    FixedStage fixed_;
    uint64_t passId_ = 0;
    int passDepth_ = 0;
    int opDepth_ = 0;
    uint64_t rng_ = 0x9E3779B97F4A7C15ull;
};

}  // namespace rq
