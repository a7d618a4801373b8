// A spider on a thread: waits, drops `_height`, waits at the bottom, climbs back, forever. Its
// body is kinematic and moved in the physics step; the thread hangs from a fixed point above the
// start and stretches down to the spider.
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/enemies/EnemyScript.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class EnemySpider : public EnemyScript {
public:
    // The thread's top above the start height, and how long it is with the spider at the top.
    static constexpr float RopeOffsetY = 0.52f;
    static constexpr float RopeMinLength = 0.5f;

    [[nodiscard]] rq::Sequence Sequence() const { return _sequence; }
    [[nodiscard]] float StartY() const { return _startY; }
    [[nodiscard]] rq::SpriteRenderer* Rope() const { return _sprRope.get(); }

    static void Reflect(rq::TypeBuilder<EnemySpider>& t);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Build();

    rq::Ref<rq::SpriteRenderer> _sprRope;
    float _height = 2;
    float _downDelay = 1;
    float _downSpeed = 4;
    rq::Ease _downEase = rq::Ease::InQuad;
    float _upDelay = 0.5f;
    float _upSpeed = 1.5f;
    rq::Ease _upEase = rq::Ease::InOutSine;
    rq::Sequence _sequence;
    float _startY = 0;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
};

}  // namespace Game
