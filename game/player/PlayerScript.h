// The ball's root component: finds its parts, turns health, drowning and falling out of the level
// into death, forwards every contact to the touched object's IPlayerCollidable, and comes back to
// life on Revive.
#pragma once

#include "engine/core/Object.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/tween/Tween.h"
#include "framework/core/Singleton.h"

namespace rq {
class Collider2D;
class Rigidbody2D;
class GameObject;
}  // namespace rq

namespace Game {

class BallRenderer;
class BallSensor;
class CharacterDrownable;
class CharacterHealth;
class CharacterInvulnerable;
class IPlayerMagnet;
class PlayerPhysics;
class PlayerRenderer;

class PlayerScript : public PFramework::Singleton<PlayerScript>, public rq::ICollisionListener {
public:
    // What started the ball's current (or last) death; the first cause wins while one is under way.
    // Hit: health worn down to 0; Killed: one blow of at least InstantKillDamage (a laser, a hazard
    // marked to kill at once).
    enum class DeathCause { None, Fall, Drown, Hit, Killed };
    [[nodiscard]] static const char* DeathCauseName(DeathCause cause);

    static constexpr float DieDelay = 1.0f;
    // Damage that kills outright, whatever health is left: hazards marked to kill at once deal 999.
    static constexpr int InstantKillDamage = 999;
    static constexpr float MinY = -1.0f;

    [[nodiscard]] rq::Collider2D* Collider() const { return _collider; }
    [[nodiscard]] rq::Rigidbody2D* Rigidbody() const { return _rigidbody; }
    [[nodiscard]] BallSensor* Sensor() const { return _ballSensor; }
    [[nodiscard]] BallRenderer* Renderer() const { return _ballRenderer; }
    [[nodiscard]] CharacterHealth* Health() const { return _characterHealth; }
    [[nodiscard]] CharacterInvulnerable* Invulnerable() const { return _characterInvulnerable; }
    [[nodiscard]] PlayerPhysics* Physics() const { return _playerPhysics; }
    [[nodiscard]] PlayerRenderer* PlayerRendererComponent() const { return _playerRenderer; }
    // A death is scheduled (drowned or fell out) and has not happened yet.
    [[nodiscard]] bool IsDying() const { return _tweenDie.IsActive(); }
    // Set when a death starts, kept through Player_Die, cleared on Revive.
    [[nodiscard]] DeathCause LastDeathCause() const { return _deathCause; }

    void ActiveMagnet();
    void Finish(rq::Vector3 destination);
    void Revive();
    void Die();

    // Contact dispatch: the first IPlayerCollidable on the other object or its parents.
    void OnCollisionEnter2D(const rq::Collision2D& collision) override;
    void OnCollisionExit2D(const rq::Collision2D& collision) override;
    void OnTriggerEnter2D(rq::Collider2D* other) override;
    void OnTriggerExit2D(rq::Collider2D* other) override;

    static void Reflect(rq::TypeBuilder<PlayerScript>&) {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindParts();
    void Subscribe();
    void Unsubscribe();
    void ScheduleDie();
    void NoteDeathCause(DeathCause cause);

    void Health_OnHealthChanged(int oldHealth, int newHealth);
    void Health_OnDie();
    void Health_OnDamaged(int damage, rq::Vector2 dir);
    void Physics_OnJump();
    void Drownable_OnDrown();

    CharacterDrownable* _characterDrownable = nullptr;
    CharacterHealth* _characterHealth = nullptr;
    CharacterInvulnerable* _characterInvulnerable = nullptr;
    PlayerPhysics* _playerPhysics = nullptr;
    IPlayerMagnet* _playerMagnet = nullptr;
    rq::Ref<rq::GameObject> _playerMagnetObject;
    rq::Collider2D* _collider = nullptr;
    rq::Rigidbody2D* _rigidbody = nullptr;
    PlayerRenderer* _playerRenderer = nullptr;
    BallSensor* _ballSensor = nullptr;
    BallRenderer* _ballRenderer = nullptr;
    rq::Tween _tweenDie;
    DeathCause _deathCause = DeathCause::None;
    int _lastDamage = 0;  // the damage of the blow that came last, to tell a kill from a worn-down death
};

}  // namespace Game
