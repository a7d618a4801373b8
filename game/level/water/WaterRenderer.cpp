/*
 * Lays out and animates the water's look from its config. Construct gives the strips their sprites
 * and calls UpdateRender, which places the strips, stretches the body beneath them and hands the
 * bubbles to SetBubble. Update then only scrolls and redraws the strips. Without a config none of
 * these do anything.
 */
#include "game/level/water/WaterRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/water/WaterConfig.h"
#include "game/objects/mesh/HOffsetMesh.h"

namespace Game {

namespace {
// Emitters of more than this are not bubbles; it bounds the buffer a wide water asks for.
constexpr int MaxBubbles = 512;

void PlaceStrip(HOffsetMesh* strip, const WaterConfig::Wave& wave, rq::Rect rect) {
    if (!strip) return;
    rq::Transform* t = strip->transform();
    t->SetLocalPosition({rect.center().x, rect.yMax() + wave.DeltaY(), t->localPosition().z});
    strip->SetWidth(rect.width);
    // Laid once just past a whole period, where a strip needs the most quads (a sliver, the whole
    // sprites, a last part): its buffers are then as large as scrolling will ever need.
    const float offset = strip->Offset();
    strip->SetOffset(1e-3f);
    strip->Render();
    // The scroll position is put back, so a new layout does not make the waves jump.
    strip->SetOffset(offset);
    strip->Render();
}
}  // namespace

void WaterRenderer::Reflect(rq::TypeBuilder<WaterRenderer>& t) {
    t.Field("_under", &WaterRenderer::_under)
        .Field("_frontWave", &WaterRenderer::_frontWave)
        .Field("_backWave", &WaterRenderer::_backWave)
        .Field("_bubblePS", &WaterRenderer::_bubblePS)
        .Field("_config", &WaterRenderer::_config);
}

void WaterRenderer::Awake() {
    // Kept before any layout writes to the shape: SetBubble takes 0.9 of the height and depth, and
    // starting from its own result would shrink 1 to 0.9, then 0.81.
    if (rq::ParticleSystem* ps = _bubblePS.get()) bubbleShapeScale_ = ps->shape()._scale;
}

void WaterRenderer::Update() {
    if (!_config) return;
    const float dt = rq::Time::deltaTime();
    if (HOffsetMesh* front = _frontWave.get()) {
        // Speed times frame time keeps the scroll rate the same at any frame rate.
        front->MoveOffset(_config->FrontWave().Speed() * dt);
        front->Render();
    }
    if (HOffsetMesh* back = _backWave.get()) {
        back->MoveOffset(_config->BackWave().Speed() * dt);
        back->Render();
    }
}

void WaterRenderer::Construct(rq::Rect rect) {
    if (!_config) return;
    if (HOffsetMesh* front = _frontWave.get()) front->SetSprite(_config->FrontWave().Sprite());
    if (HOffsetMesh* back = _backWave.get()) back->SetSprite(_config->BackWave().Sprite());
    // The sprites are set first because this call already renders the strips.
    UpdateRender(rect);
}

void WaterRenderer::UpdateRender(rq::Rect rect) {
    if (!_config) return;
    HOffsetMesh* front = _frontWave.get();
    HOffsetMesh* back = _backWave.get();
    PlaceStrip(front, _config->FrontWave(), rect);
    PlaceStrip(back, _config->BackWave(), rect);

    // The body fills from the lower strip down to the bottom, so no gap shows under the waves.
    float low = rect.yMax();
    if (front) low = front->transform()->localPosition().y;
    // With strips at -0.1 and 0.2 and the bottom at -3, `low` is -0.1, so the body is 2.9 high and
    // centred at -1.55.
    if (back) low = front ? std::min(low, back->transform()->localPosition().y) : back->transform()->localPosition().y;
    if (rq::SpriteRenderer* under = _under.get()) {
        const float bottom = rect.yMin();
        const float height = std::max(0.0f, low - bottom);
        rq::Transform* t = under->transform();
        t->SetLocalPosition({rect.center().x, (low + bottom) / 2, t->localPosition().z});
        const rq::Sprite* sprite = under->sprite();
        const rq::Vector2 own = sprite ? sprite->worldSize() : rq::Vector2{1, 1};
        // The scale is the wanted size over the sprite's own: a sprite 2 wide in water 6 wide gets
        // 3. An axis without a positive size keeps scale 1, which avoids a division by zero.
        t->SetLocalScale({own.x > 0 ? rect.width / own.x : 1, own.y > 0 ? height / own.y : 1, 1});
        under->SetColor(_config->WaterColor());
    }

    rq::ParticleSystem* bubbles = _bubblePS.get();
    if (!bubbles) return;
    if (_config->BubbleDepth() > rect.yMax()) {
        bubbles->gameObject()->SetActive(false);
        return;
    }
    // An earlier layout may have switched the bubbles off.
    bubbles->gameObject()->SetActive(true);
    SetBubble(rect);
}

void WaterRenderer::SetBubble(rq::Rect rect) {
    rq::ParticleSystem* ps = _bubblePS.get();
    if (!ps || !_config) return;
    const float rate = rect.width * static_cast<float>(_config->BubbleRate());
    ps->SetRateOverTime(rate);
    // Width 6 at 10 bubbles a unit gives a rate and a capacity of 60; width 100 gives a rate of
    // 1000 but a capacity of 512. A rate of 0 still leaves room for one particle.
    ps->SetMaxParticles(std::clamp(static_cast<int>(std::ceil(rate)), 1, MaxBubbles));
    ps->shape()._scale = {rect.width * 0.9f, bubbleShapeScale_.y * 0.9f, bubbleShapeScale_.z * 0.9f};
    rq::Transform* t = ps->transform();
    t->SetLocalPosition({rect.center().x, rect.yMax() + _config->BubbleDepth(), t->localPosition().z});
    ps->SetStartColor(_config->BubbleColor());
}

}  // namespace Game

RQ_COMPONENT(Game::WaterRenderer, rq::Component)
