// A small animation described as data: its steps become one tween sequence on this object, built
// on first use. Callers play, restart or kill it through Tween(); with `_autoKill` on, a finished
// sequence is gone, so an animation that is replayed has `_autoKill` off.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "framework/ui/AutoStep.h"

namespace rq {
class RectTransform;
class Graphic;
class Rigidbody2D;
}  // namespace rq

namespace PFramework {

class AutoSequence : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<AutoSequence>& t);

    // The controllable tween, built on first access (later calls return the same handle).
    [[nodiscard]] rq::Tween Tween();
    [[nodiscard]] std::vector<std::unique_ptr<AutoStep>>& Steps() { return _steps; }
    [[nodiscard]] bool IsBuilt() const { return built_; }

    // Shorthands for content event lists and callers.
    void Play();
    void Restart();
    void Kill();

    // Used by the steps while building. Null (and a warning naming the object) when missing.
    [[nodiscard]] rq::RectTransform* CacheRectTransform();
    [[nodiscard]] rq::Graphic* CacheGraphic();
    [[nodiscard]] rq::Rigidbody2D* CacheRigidbody();
    // A step that moves a physics body: the sequence then advances in the fixed step.
    void RequireFixedUpdate() { needsFixed_ = true; }

    std::vector<std::unique_ptr<AutoStep>> _steps;
    int _loopTime = 0;
    rq::LoopType _loopType = rq::LoopType::Restart;
    float _delay = 0;
    rq::UpdateType _updateType = rq::UpdateType::Normal;
    bool _ignoreTimeScale = false;
    bool _autoKill = true;
    bool _playOnAwake = false;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    rq::Tween InitTween();
    void Warn(const char* missing);

    rq::Sequence sequence_;
    bool built_ = false;
    bool needsFixed_ = false;
    bool rectLooked_ = false, graphicLooked_ = false, bodyLooked_ = false;
    rq::RectTransform* rect_ = nullptr;
    rq::Graphic* graphic_ = nullptr;
    rq::Rigidbody2D* body_ = nullptr;
};

}  // namespace PFramework
