// A ground walker. Idle ones sit still and die when pinched between two pieces of ground; Basic
// ones walk, turning at walls, ledges, obstacles and other walkers; armoured ones also charge a
// ball they see ahead, at double speed and blind to ledges, until their armour is broken.
#pragma once

#include "game/data/TemplateRef.h"
#include "game/enemies/EnemyScript.h"

namespace Game {

class BoxMovement;
class BoxSensor;
class EnemyCheckCrush;

class EnemyGround : public EnemyScript {
public:
    enum class Type : int { Idle = 0, Basic = 1, Armor = 2 };

    static constexpr float HoleAheadDistance = 0.4f;
    static constexpr float HoleAheadDepth = 0.6f;
    static constexpr float PlayerAheadDistance = 4;
    static constexpr float PlayerChaseDuration = 2;
    static constexpr float PlayerChaseSpeedScale = 2;

    [[nodiscard]] Type Kind() const { return _type; }
    [[nodiscard]] float Horizontal() const { return _horizontal; }
    [[nodiscard]] float ChaseTime() const { return _chaseTime; }
    [[nodiscard]] BoxMovement* Movement() const;

    void SetMovement(float h);
    // One walking decision: turn at walls, holes and obstacles; die squeezed between two walls.
    void Move();
    [[nodiscard]] bool IsPlayerAhead();

    void OnCollisionEnter2D(const rq::Collision2D& collision) override;
    void CharacterDrownable_OnDrown() override;
    void CharacterHealth_OnHealthChanged(int oldValue, int newValue) override;

    static void Reflect(rq::TypeBuilder<EnemyGround>& t);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override { Face(_horizontal); }
    void OnDestroy() override;

private:
    void CheckCrush_OnCrushed();
    void Chase();

    Type _type = Type::Basic;
    TemplateRef _objArmorBrokenEffect;
    std::string _strAnimNoArmor;
    rq::Ref<BoxSensor> _boxSensor;
    rq::Ref<BoxMovement> _boxMovement;
    rq::Ref<EnemyCheckCrush> _checkCrush;
    float _chaseTime = 0;
    float _horizontal = 1;
};

}  // namespace Game

RQ_ENUM_NAMES(Game::EnemyGround::Type, {"Idle", Game::EnemyGround::Type::Idle}, {"Basic", Game::EnemyGround::Type::Basic},
              {"Armor", Game::EnemyGround::Type::Armor})
