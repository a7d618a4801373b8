/*
 * Connects an enemy's health, drowning and contact events to its ways of dying. Touches are judged
 * by angle: one from above hurts the enemy, another touch by the ball hurts the ball. The health
 * component reports back through the events subscribed in Awake, and its death event leads to
 * DieInstantly. The instant, delayed and drowning deaths differ in effects and timing but meet in
 * Die, where dead_ lets the announcement and payment happen once. Overrides of Awake and OnDestroy
 * must call the base, which subscribes and unsubscribes.
 */
#include "game/enemies/EnemyScript.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"
#include "game/data/AudioFactory.h"
#include "game/data/EffectFactory.h"
#include "game/data/GameConstant.h"
#include "game/enemies/EnemyRenderer.h"
#include "game/objects/ItemFeedback.h"
#include "game/player/CharacterDrownable.h"
#include "game/player/CharacterHealth.h"
#include "game/player/PlayerScript.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void EnemyScript::Reflect(rq::TypeBuilder<EnemyScript>& t) {
    t.Field("_health", &EnemyScript::_health)
        .Field("_coinCount", &EnemyScript::_coinCount)
        .Field("_characterHealth", &EnemyScript::_characterHealth)
        .Field("_enemyRenderer", &EnemyScript::_enemyRenderer);
}

bool EnemyScript::IsFromAbove(rq::Vector2 dir) {
    if (dir.sqrMagnitude() == 0) return false;
    // Rounding can push y just past 1, where acos would return NaN.
    const float cosAngle = std::clamp(dir.normalized().y, -1.0f, 1.0f);
    // A hair of tolerance so that a touch at exactly MinHitAngle counts despite rounding.
    return std::acos(cosAngle) * rq::Mathf::Rad2Deg <= MinHitAngle + 1e-3f;
}

void EnemyScript::Awake() {
    rq::GameObject* self = CacheObject();
    if (!_characterHealth) _characterHealth = self->GetComponent<CharacterHealth>();
    if (!_enemyRenderer) _enemyRenderer = self->GetComponent<EnemyRenderer>();
    collider_ = self->GetComponentInChildren<rq::Collider2D>(true);
    // Health is set up before subscribing, so nothing raised during set-up reaches this enemy's
    // handlers.
    if (auto* health = _characterHealth.get()) health->Construct(_health);
    Subscribe(true);
    // Read the death effect while the level is being built, not on the frame the first enemy dies.
    (void)EffectFactory::FxEnemyDie();
}

void EnemyScript::OnDestroy() {
    _tweenDieDelay.Kill();
    Subscribe(false);
}

void EnemyScript::Subscribe(bool on) {
    if (auto* health = _characterHealth.get()) {
        if (on) {
            health->OnHealthChanged.Add(this, &EnemyScript::CharacterHealth_OnHealthChanged);
            health->OnDie.Add(this, &EnemyScript::CharacterHealth_OnDie);
        } else {
            health->OnHealthChanged.Remove(this, &EnemyScript::CharacterHealth_OnHealthChanged);
            health->OnDie.Remove(this, &EnemyScript::CharacterHealth_OnDie);
        }
    }
    if (auto* drownable = GetComponent<CharacterDrownable>()) {
        if (on) drownable->OnDrown.Add(this, &EnemyScript::CharacterDrownable_OnDrown);
        else drownable->OnDrown.Remove(this, &EnemyScript::CharacterDrownable_OnDrown);
    }
}

CharacterHealth* EnemyScript::Health() const { return _characterHealth.get(); }

rq::Vector2 EnemyScript::Center() {
    if (auto* c = collider_.get()) return rq::Vector2(c->bounds().center);
    return rq::Vector2(Position());
}

void EnemyScript::OnContactEnter(PlayerScript* player) {
    if (!enabled() || dead_ || !player) return;
    CharacterHealth* ballHealth = player->Health();
    // Points from the enemy to the ball, so an upward direction means the ball is on top.
    const rq::Vector2 dir = (rq::Vector2(player->transform()->position()) - Center()).normalized();
    if (IsFromAbove(dir)) {
        // The enemy first: a stomp that kills has announced the death and paid before the ball
        // bounces off.
        if (IHealth* health = _characterHealth.get()) health->Damage(1, rq::Vector2::zero());
        if (ballHealth) static_cast<IHealth*>(ballHealth)->Damage(0, dir);
        return;
    }
    if (ballHealth) static_cast<IHealth*>(ballHealth)->Damage(1, dir);
}

void EnemyScript::OnCollisionEnter2D(const rq::Collision2D& collision) {
    rq::Collider2D* other = collision.collider;
    if (!enabled() || !other || other->gameObject()->tag() != GameConstant::TagObstacle) return;
    const rq::Vector2 center = Center();
    // The nearest point is used because a wide obstacle's centre may lie far to the side. With the
    // enemy at (0, 0) and a box from x = -1 to 5 whose underside is at 0.5, it is (0, 0.5),
    // straight above. A centre inside the box gives a zero vector and no damage.
    const rq::Vector2 closest(other->bounds().ClosestPoint(rq::Vector3(center)));
    if (!IsFromAbove(closest - center)) return;
    if (IHealth* health = _characterHealth.get()) health->Damage(1, rq::Vector2::zero());
}

void EnemyScript::CharacterDrownable_OnDrown() { DieDrown(); }

void EnemyScript::CharacterHealth_OnHealthChanged(int, int) {}

void EnemyScript::CharacterHealth_OnDie() { DieInstantly(); }

void EnemyScript::Die() {
    if (dead_) return;
    // Set before broadcasting, so a listener that causes another death call finds it already done.
    dead_ = true;
    Messenger::Broadcast(GameEvent::Enemy_Die);
    if (_coinCount <= 0) return;
    Messenger::Broadcast(GameEvent::Coin_Collected, _coinCount);
    ItemFeedback::ShowText(Position(), "+" + std::to_string(_coinCount), rq::Color(1.0f, 0.85f, 0.1f, 1.0f));
}

void EnemyScript::DieInstantly() {
    // Cancels a pending delayed death when another cause gets here first.
    _tweenDieDelay.Kill();
    if (dead_) return;
    CacheObject()->SetActive(false);
    SpawnEffect(EffectFactory::FxEnemyDie(), Center());
    PFramework::AudioManager::Play(AudioFactory::SfxEnemyDieInstantly(), false);
    Die();
}

void EnemyScript::DieInstantlyDelay() {
    if (dead_) return;
    // Disabling makes the contact handlers ignore touches during the delay. dead_ stays false,
    // because DieInstantly would otherwise return early when the timer fires.
    SetEnabled(false);
    _tweenDieDelay.Kill();
    _tweenDieDelay = rq::Tween::DelayedCall(DieDelay, [this] { DieInstantly(); }).SetLink(this);
}

void EnemyScript::DieDrown() {
    if (dead_) return;
    // Only the component is disabled; the object stays active so that the drowning animation can
    // be seen.
    SetEnabled(false);
    _tweenDieDelay.Kill();
    PFramework::AudioManager::Play(AudioFactory::SfxEnemyDieDrown(), false);
    Die();
}

void EnemyScript::Face(float dirX) {
    EnemyRenderer* renderer = _enemyRenderer.get();
    rq::SkeletonAnimation* rig = renderer ? renderer->SkeletonAnimation() : nullptr;
    if (!rig || dirX == 0) return;
    rq::Transform* t = rig->transform();
    rq::Vector3 s = t->localScale();
    // Keeps the size and changes only the sign: a scale of -0.8 becomes 0.8 when facing right.
    const float want = std::abs(s.x) * (dirX > 0 ? 1.0f : -1.0f);
    if (s.x != want) t->SetLocalScale({want, s.y, s.z});
}

void EnemyScript::SpawnEffect(const rq::GameObject* fx, rq::Vector2 at) {
    if (!fx) return;
    // The template's own local position serves as an offset from the given point.
    rq::Instantiate(fx, rq::Vector3(at) + fx->transform()->localPosition(), fx->transform()->localRotation());
}

void EnemyScript::SpawnEffect(const TemplateRef& fx, rq::Vector2 at, const std::string& where) {
    if (!fx.empty()) SpawnEffect(fx.TryGet(where), at);
}

void EnemyScript::PreloadEffect(const TemplateRef& fx, const char* component) {
    // The result is dropped: loading here reports a bad template while the level is being built,
    // not when the armour breaks.
    if (!fx.empty()) (void)fx.TryGet(CacheObject()->name() + ": " + component + ": _objArmorBrokenEffect");
}

void EnemyScript::ShowArmorBroken(const TemplateRef& fx, const char* component) {
    Messenger::Broadcast(GameEvent::Camera_Shake);
    SpawnEffect(fx, Center(), CacheObject()->name() + ": " + component + ": _objArmorBrokenEffect");
}

void EnemyScript::SetLayerRecursively(rq::GameObject* g, int layer) {
    if (!g) return;
    g->SetLayer(layer);
    rq::Transform* t = g->transform();
    // Setting a layer affects one object only, so the children are visited at every depth.
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(t->GetChild(i)->gameObject(), layer);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyScript, PFramework::CacheComponent)
