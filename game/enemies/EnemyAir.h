// A flyer: back and forth along a straight path, easing in and out at the ends, moved as a
// kinematic body in the physics step so that it carries and pushes what it meets. Idle ones hover
// in place; an armoured one slows to half speed once its armour is broken.
#pragma once

#include "game/data/TemplateRef.h"
#include "game/enemies/EnemyScript.h"

namespace rq {
class Rigidbody2D;
}

namespace Game {

class EnemyAir : public EnemyScript {
public:
    enum class Type : int { Idle = 0, Basic = 1, Armor = 2 };

    [[nodiscard]] Type Kind() const { return _type; }
    [[nodiscard]] rq::Tween MoveTween() const { return _tweenMove; }

    void CharacterHealth_OnHealthChanged(int oldValue, int newValue) override;

    static void Reflect(rq::TypeBuilder<EnemyAir>& t);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float _moveSpeed = 1;
    rq::Vector3 _destination;
    Type _type = Type::Basic;
    TemplateRef _objArmorBrokenEffect;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Tween _tweenMove;
    float lastX_ = 0;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyAir::Type, {"Idle", Game::EnemyAir::Type::Idle}, {"Basic", Game::EnemyAir::Type::Basic},
              {"Armor", Game::EnemyAir::Type::Armor})
