// The roll: the boss tucks into its shell and rolls along the floor to the far side of the arena,
// driven by its box movement, and stops `_padding` short of that side's edge.
#pragma once

#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class BoxMovement;
class EnemyRenderer;

class EnemyBossTwoMove : public EnemyBossState {
public:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnStop() override;

    [[nodiscard]] float LeftX() const { return _leftX; }
    [[nodiscard]] float RightX() const { return _rightX; }
    // The direction of the roll under way: -1, +1, or 0 when not rolling.
    [[nodiscard]] float Direction() const { return _direction; }

    static void Reflect(rq::TypeBuilder<EnemyBossTwoMove>& t);

private:
    float _padding = 1.9f;
    // Played looping while it rolls; the rig goes back to its idle when the roll ends.
    std::string _strAnimRoll = "roll";
    PFramework::AudioConfig _sfxRoll;
    float _centerX = 0;
    float _leftX = 0;
    float _rightX = 0;
    float _direction = 0;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<BoxMovement> _boxMovement;
    rq::Ref<EnemyRenderer> _enemyRenderer;
};

}  // namespace Game
