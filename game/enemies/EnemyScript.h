// What every ordinary enemy shares: its health, who gets hurt when the ball touches it (a ball
// coming down on it from above stomps it, any other touch hurts the ball), falling obstacles, and
// the three ways of dying: killed (gone at once with a puff), crushed (the same, a moment later)
// and drowned (left lying in the water). Each death pays the enemy's coins once.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"
#include "game/data/TemplateRef.h"
#include "game/player/IPlayerCollidable.h"

namespace rq {
class Collider2D;
}

namespace Game {

class CharacterHealth;
class EnemyRenderer;

class EnemyScript : public PFramework::CacheComponent, public IPlayerCollidable, public rq::ICollisionListener {
public:
    // Largest angle from straight up, in degrees, at which a touch still counts as coming from above.
    static constexpr float MinHitAngle = 60;
    static constexpr float DieDelay = 0.2f;

    // Whether `dir` (from the enemy towards the toucher) lies within MinHitAngle of straight up.
    [[nodiscard]] static bool IsFromAbove(rq::Vector2 dir);

    void OnCollisionEnter2D(const rq::Collision2D& collision) override;

    void OnContactEnter(PlayerScript* player) override;
    void OnContactExit(PlayerScript*) override {}
    void OnOverlapEnter(PlayerScript*) override {}
    void OnOverlapExit(PlayerScript*) override {}

    virtual void CharacterDrownable_OnDrown();
    virtual void CharacterHealth_OnHealthChanged(int oldValue, int newValue);
    virtual void CharacterHealth_OnDie();
    // Announces the death and pays the coins; the first call only.
    virtual void Die();

    void DieInstantly();
    void DieDrown();
    // Crushed or squeezed: stops at once, vanishes DieDelay later.
    void DieInstantlyDelay();

    [[nodiscard]] CharacterHealth* Health() const;
    [[nodiscard]] int CoinCount() const { return _coinCount; }
    [[nodiscard]] bool IsDead() const { return dead_; }
    // The middle of the enemy's body (its collider), which the stomp rule measures from.
    [[nodiscard]] rq::Vector2 Center();

    static void Reflect(rq::TypeBuilder<EnemyScript>& t);

protected:
    void Awake() override;
    void OnDestroy() override;

    // Turns the rig to look along `dirX` (sprites face right); 0 keeps the way it looks.
    void Face(float dirX);
    // An effect at `at`, shifted by the template's own position; none when `fx` is null.
    static void SpawnEffect(const rq::GameObject* fx, rq::Vector2 at);
    // The same for a template named in a field; one that fails to load is reported under `where`.
    static void SpawnEffect(const TemplateRef& fx, rq::Vector2 at, const std::string& where);
    // Loads an armour's effect with the level, so that breaking it never reads a file mid-run.
    void PreloadEffect(const TemplateRef& fx, const char* component);
    // What every armour break shows: the camera shakes and `fx` bursts at the enemy's middle.
    void ShowArmorBroken(const TemplateRef& fx, const char* component);
    // Moves the object and everything under it to `layer`.
    static void SetLayerRecursively(rq::GameObject* g, int layer);

    int _health = 1;
    int _coinCount = 100;
    rq::Ref<CharacterHealth> _characterHealth;
    rq::Tween _tweenDieDelay;
    rq::Ref<EnemyRenderer> _enemyRenderer;

private:
    void Subscribe(bool on);

    rq::Ref<rq::Collider2D> collider_;
    bool dead_ = false;
};

}  // namespace Game
