#include "game/objects/decor/SpikeRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace Game {

void SpikeRenderer::Awake() {
    auto* sprite = GetComponent<rq::SpriteRenderer>();
    auto* box = GetComponent<rq::BoxCollider2D>();
    if (!sprite || !box) return;
    // The sprite's pivot is the row's bottom centre, so the box starts at the base.
    const rq::Vector2 size = sprite->size();
    box->SetSize({size.x * HurtWidth, size.y * HurtHeight});
    box->SetOffset({0, size.y * HurtHeight * 0.5f});
}

}  // namespace Game

RQ_COMPONENT(Game::SpikeRenderer, rq::Component)
