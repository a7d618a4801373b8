// Frame-by-frame sprite animation: shows `_sprFrames` in turn on the first sprite renderer on the
// object or below it, `_fps` frames per second of game time, looping for as long as it lives.
// Pauses while the object is inactive.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace PFramework {

class SpriteAnimated : public CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<SpriteAnimated>& t);

    // Built on first use; inactive when there are no frames (nothing to play).
    [[nodiscard]] rq::Sequence Sequence();
    // Shows frame i (ignored outside the frames or without a renderer).
    void SetFrame(int i);
    void Destroy();
    [[nodiscard]] rq::SpriteRenderer* Renderer() const { return renderer_.get(); }

    std::vector<rq::SpriteRef> _sprFrames;
    int _fps = 30;
    bool _autoPlay = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    rq::Sequence sequence_;
    rq::Ref<rq::SpriteRenderer> renderer_;
};

}  // namespace PFramework
