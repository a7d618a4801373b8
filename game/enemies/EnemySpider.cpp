/*
 * Runs the spider's endless drop and climb as one looping tween sequence on its rigidbody, and
 * refits the thread to match. Awake records the starting height before it calls Build, because the
 * moves and the thread are both measured from it. The sequence advances with the physics step,
 * while LateUpdate reads the position that results.
 */
#include "game/enemies/EnemySpider.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/RigidbodyTweens.h"
#include "game/enemies/EnemyRenderer.h"

namespace Game {

void EnemySpider::Reflect(rq::TypeBuilder<EnemySpider>& t) {
    t.Field("_sprRope", &EnemySpider::_sprRope)
        .Field("_height", &EnemySpider::_height)
        .Field("_downDelay", &EnemySpider::_downDelay)
        .Field("_downSpeed", &EnemySpider::_downSpeed)
        .Field("_downEase", &EnemySpider::_downEase)
        .Field("_upDelay", &EnemySpider::_upDelay)
        .Field("_upSpeed", &EnemySpider::_upSpeed)
        .Field("_upEase", &EnemySpider::_upEase)
        .Field("_rigidbody", &EnemySpider::_rigidbody);
}

void EnemySpider::Awake() {
    EnemyScript::Awake();
    if (!_rigidbody) _rigidbody = GetComponent<rq::Rigidbody2D>();
    _startY = Position().y;
    Build();
}

void EnemySpider::OnDestroy() {
    _sequence.Kill();
    EnemyScript::OnDestroy();
}

void EnemySpider::Build() {
    _sequence.Kill();
    rq::Rigidbody2D* body = _rigidbody.get();
    if (!body) return;
    // The form !(x > 0) refuses NaN along with zero and negatives. The finite checks catch a
    // duration that overflows, as an ordinary height over a minute speed would.
    if (!(_height > 0) || !(_downSpeed > 0) || !(_upSpeed > 0) || !std::isfinite(_height / _downSpeed) ||
        !std::isfinite(_height / _upSpeed)) {
        rq::Log::ContentError(CacheObject()->name() + ": Game.EnemySpider: _height/_downSpeed/_upSpeed: must be above 0; it stays up");
        return;
    }
    auto renderer = [this] { return _enemyRenderer.get(); };
    _sequence = rq::Sequence::Create();
    // Distance over speed gives each move its duration: with the defaults 2 / 4 = 0.5 s down and 2
    // / 1.5, about 1.33 s, up. With the waits of 1 s and 0.5 s a round takes about 3.33 s. A
    // negative delay counts as zero.
    _sequence.AppendCallback([renderer] { if (auto* r = renderer()) r->PlayIdle(); })
        .AppendInterval(std::max(0.0f, _downDelay))
        .AppendCallback([renderer] { if (auto* r = renderer()) r->PlayDown(); })
        .Append(rq::Tweens::MoveY(body, _startY - _height, _height / _downSpeed).SetEase(_downEase))
        .AppendCallback([renderer] { if (auto* r = renderer()) r->PlayIdle(); })
        .AppendInterval(std::max(0.0f, _upDelay))
        .AppendCallback([renderer] { if (auto* r = renderer()) r->PlayUp(); })
        .Append(rq::Tweens::MoveY(body, _startY, _height / _upSpeed).SetEase(_upEase))
        .SetLoops(-1)
        .SetUpdate(rq::UpdateType::Fixed)
        .SetLink(this);
}

void EnemySpider::LateUpdate() {
    rq::SpriteRenderer* rope = _sprRope.get();
    if (!rope) return;
    // A spider 2 below its start gets a thread 0.5 + 2 = 2.5 long.
    const float drop = _startY - Position().y;
    rope->SetSize({rope->size().x, RopeMinLength + drop});
    rq::Transform* t = rope->transform();
    const rq::Vector3 p = t->position();
    t->SetPosition({p.x, _startY + RopeOffsetY, p.z});
}

}  // namespace Game

RQ_COMPONENT(Game::EnemySpider, Game::EnemyScript)
