/*
 * Plays a list of sprites as an endless tween sequence whose steps call SetFrame. Sequence builds
 * it on first use, from Awake when _autoPlay is set or from a caller; afterwards enabling and
 * disabling the object resume and pause it, and destruction kills it.
 */
#include "framework/ui/utils/SpriteAnimated.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace PFramework {

void SpriteAnimated::Reflect(rq::TypeBuilder<SpriteAnimated>& t) {
    t.Field("_sprFrames", &SpriteAnimated::_sprFrames)
        .Field("_fps", &SpriteAnimated::_fps)
        .Field("_autoPlay", &SpriteAnimated::_autoPlay)
        .Method("SetFrame", &SpriteAnimated::SetFrame)
        .Method("Destroy", &SpriteAnimated::Destroy);
}

void SpriteAnimated::Awake() {
    // Inactive children count: a frame holder may be switched on later.
    renderer_ = CacheObject()->GetComponentInChildren<rq::SpriteRenderer>(true);
    if (_autoPlay) Sequence().Play();
}

void SpriteAnimated::OnEnable() {
    // Resumes any sequence already built, even with _autoPlay off.
    if (sequence_.IsActive()) sequence_.Play();
}

void SpriteAnimated::OnDisable() { sequence_.Pause(); }

void SpriteAnimated::OnDestroy() { sequence_.Kill(); }

rq::Sequence SpriteAnimated::Sequence() {
    // An empty loop forever would spin without showing anything.
    if (sequence_.IsActive() || _sprFrames.empty()) return sequence_;
    // An _fps of 0 or less counts as 1, which avoids dividing by zero.
    float frame = 1.0f / static_cast<float>(std::max(1, _fps));
    sequence_ = rq::Sequence::Create();
    // Each step shows its frame and then holds it, so 3 frames at 30 fps loop every 0.1 s. The
    // number of steps and their timing are fixed here; later changes to _fps have no effect on a
    // built sequence.
    for (size_t i = 0; i < _sprFrames.size(); ++i)
        sequence_.AppendCallback([this, i] { SetFrame(static_cast<int>(i)); }).AppendInterval(frame);
    sequence_.SetLoops(-1).SetAutoKill(false).SetLink(this);
    return sequence_;
}

void SpriteAnimated::SetFrame(int i) {
    rq::SpriteRenderer* r = renderer_.get();
    // Also covers a frame list shortened after the sequence was built.
    if (!r || i < 0 || static_cast<size_t>(i) >= _sprFrames.size()) return;
    r->SetSprite(_sprFrames[static_cast<size_t>(i)]);
}

void SpriteAnimated::Destroy() { rq::Destroy(CacheObject()); }

}  // namespace PFramework

RQ_COMPONENT(PFramework::SpriteAnimated, PFramework::CacheComponent)
