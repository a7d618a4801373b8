#include "game/level/water/WaterScript.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/BuoyancyEffector2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsGuard.h"
#include "engine/render/ParticleSystem.h"
#include "game/data/MapConfig.h"
#include "game/level/GameStatic.h"
#include "game/level/water/WaterRenderer.h"

namespace Game {

namespace {
constexpr int LookChild = 2;
constexpr int EffectChild = 3;
// Above this a water volume is not level content.
constexpr float MaxSize = 1000;

rq::GameObject* Child(rq::Transform* t, int i) { return t->childCount() > i ? t->GetChild(i)->gameObject() : nullptr; }

// A template copied under `parent` with its own position, rotation and scale as local values.
void CreateChild(const rq::GameObject* original, rq::Transform* parent) {
    if (!original) return;
    const rq::Transform* from = original->transform();
    rq::GameObject* copy = rq::Instantiate(original, parent);
    if (!copy) return;
    copy->transform()->SetLocalPosition(from->localPosition());
    copy->transform()->SetLocalRotation(from->localRotation());
    copy->transform()->SetLocalScale(from->localScale());
}
}  // namespace

void WaterScript::Reflect(rq::TypeBuilder<WaterScript>& t) {
    t.Field("_size", &WaterScript::_size).Field("_pivot", &WaterScript::_pivot);
}

void WaterScript::Awake() {
    const bool usable = _size.x > 0 && _size.y > -ColliderOffsetY && _size.x <= MaxSize && _size.y <= MaxSize &&
                        rq::PhysicsGuard::Usable(_pivot, MaxSize);
    if (!usable) {
        rq::PhysicsGuard::Report(this, "_size",
                                 "the width must be above 0 and the height above 0.25, both at most 1000, with a finite pivot; (1, 1) at pivot (0, 0) is used");
        _size = {1, 1};
        _pivot = {0, 0};
    }
    CreateLook();
    UpdateWater();
}

void WaterScript::CreateLook() {
    const Game::MapConfig* map = GameStatic::MapConfig();
    if (!map) return;
    rq::Transform* self = CacheTransform();
    // Children 2 and 3 by position: the layout below finds them there.
    if (self->childCount() != LookChild) return;
    CreateChild(map->ObjWaterRenderer(), self);
    CreateChild(map->ObjWaterEffect(), self);
    if (rq::GameObject* effect = Child(self, EffectChild)) {
        effectBaseY_ = effect->transform()->localPosition().y;
        if (auto* ps = effect->GetComponentInChildren<rq::ParticleSystem>(true)) effectBaseRate_ = ps->rateOverTimeMultiplier();
    }
}

rq::Rect WaterScript::LocalRect() const {
    const rq::Vector2 center{_size.x * (0.5f - _pivot.x), _size.y * (0.5f - _pivot.y)};
    return {center.x - _size.x / 2, center.y - _size.y / 2, _size.x, _size.y};
}

void WaterScript::UpdateWater() {
    const rq::Rect rect = LocalRect();
    UpdateCollider(rect);
    UpdateRenderer(rect);
}

void WaterScript::UpdateCollider(rq::Rect rect) {
    // The top comes down, the bottom stays: bodies float a little below the drawn waves.
    rect.height += ColliderOffsetY;
    const rq::GameObject* self = CacheObject();
    if (auto* box = self->GetComponentInChildren<rq::BoxCollider2D>(true)) {
        box->SetSize(rect.size());
        box->SetOffset(rect.center());
    }
    if (auto* edge = self->GetComponentInChildren<rq::EdgeCollider2D>(true))
        edge->SetPoints({{rect.xMin(), rect.yMin()}, {rect.xMax(), rect.yMin()}});
    // The surface is the trigger's top. With the default pivot that is the rectangle's height
    // above the origin; measuring the top itself keeps it right for any pivot.
    if (auto* buoyancy = self->GetComponentInChildren<rq::BuoyancyEffector2D>(true)) buoyancy->SetSurfaceLevel(rect.yMax());
    _surfaceY = Position().y + rect.yMax();
}

void WaterScript::UpdateRenderer(rq::Rect rect) {
    rq::Transform* self = CacheTransform();
    if (self->childCount() < EffectChild + 1) return;
    if (rq::GameObject* look = Child(self, LookChild)) {
        // The look lays out its strips and body itself, so its wave sprites keep their height
        // instead of being stretched with the water.
        if (auto* renderer = look->GetComponent<WaterRenderer>()) {
            const rq::Vector3 at = look->transform()->localPosition();
            renderer->Construct({rect.x - at.x, rect.y - at.y, rect.width, rect.height});
        }
    }
    rq::GameObject* effect = Child(self, EffectChild);
    auto* ps = effect ? effect->GetComponentInChildren<rq::ParticleSystem>(true) : nullptr;
    if (!ps) return;
    rq::Transform* t = effect->transform();
    const rq::Vector3 p = t->localPosition();
    t->SetLocalPosition({rect.center().x, effectBaseY_ + _size.y, p.z});
    ps->shape()._radius = std::max(0.0f, _size.x / 2 - ParticleHorizontalPadding);
    ps->SetRateOverTimeMultiplier(effectBaseRate_ * (_size.x / 2));
}

void WaterScript::OnTriggerEnter2D(rq::Collider2D* other) {
    // Sensors (the ball's magnet field, other triggers) are not bodies in the water.
    if (!other || other->isTrigger()) return;
    auto* target = other->gameObject()->GetComponentInParent<IWaterCollidable>();
    if (!target) return;
    for (Inside& in : inside_) {
        if (in.target == target && in.owner) {
            ++in.colliders;
            return;
        }
    }
    std::erase_if(inside_, [](const Inside& in) { return !in.owner; });
    inside_.push_back({target, dynamic_cast<rq::Component*>(target), 1});
    target->OnWaterEnter(this);
}

void WaterScript::OnTriggerExit2D(rq::Collider2D* other) {
    if (!other || other->isTrigger()) return;
    auto* target = other->gameObject()->GetComponentInParent<IWaterCollidable>();
    if (!target) return;
    for (auto it = inside_.begin(); it != inside_.end(); ++it) {
        if (it->target != target) continue;
        if (--it->colliders > 0) return;
        const bool alive = static_cast<bool>(it->owner);
        inside_.erase(it);
        if (alive) target->OnWaterExit(this);
        return;
    }
}

// Water that goes lets go of what was in it.
void WaterScript::OnDisable() {
    for (Inside& in : inside_)
        if (in.owner) in.target->OnWaterExit(this);
    inside_.clear();
}

}  // namespace Game

RQ_COMPONENT(Game::WaterScript, PFramework::CacheComponent)
