// A secret platform: drawn as a faint hint until the ball comes close (its reveal trigger, the
// shape's bounds grown by ColliderOffset), then it fades in and stays.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/tween/Tween.h"
#include "game/player/IPlayerCollidable.h"

namespace Game {

class PlatformHidden : public rq::Component, public IPlayerCollidable {
public:
    static constexpr float FadeDuration = 0.5f;
    static constexpr rq::Vector2 ColliderOffset{0.1f, 0.1f};
    // How much of it shows before it is found.
    static constexpr float HintAlpha = 0.15f;

    // The shape white at `alpha`, its mark black at half of it.
    void Fade(float alpha);
    [[nodiscard]] float Alpha() const { return alpha_; }

    void OnContactEnter(PlayerScript*) override {}
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript* player) override;
    void OnOverlapExit(PlayerScript*) override {}

    static void Reflect(rq::TypeBuilder<PlatformHidden>& t);

protected:
    void Awake() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    rq::Ref<rq::GameObject> _objMark;
    rq::Tween _tween;
    rq::Ref<rq::SpriteShapeRenderer> _spriteShapeRenderer;
    rq::Ref<rq::SpriteRenderer> _spriteRendererMark;
    rq::Ref<rq::BoxCollider2D> _reveal;  // the trigger, sized to the shape when created
    float alpha_ = 1;
};

}  // namespace Game
