// The opening: the boss stands dizzy, with stars circling over it, and a touch of the ball hurts it.
// One copy of the stars is made once and shown, following the boss, only while this state runs.
#pragma once

#include "engine/core/GameObject.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyBossOneStun : public EnemyBossTimedState {
public:
    void Init() override;
    void OnStart() override;
    void OnUpdate() override { Follow(); }
    void OnStop() override;

    // The stars (inactive outside the stun), or null when the template names none.
    [[nodiscard]] rq::GameObject* Stars() const { return _objStun.get(); }

    static void Reflect(rq::TypeBuilder<EnemyBossOneStun>& t);

protected:
    void OnDestroy() override;

private:
    void Follow();

    rq::Ref<rq::GameObject> _objStunTemplate;
    PFramework::AudioConfig _sfxStun;
    rq::Ref<rq::GameObject> _objStun;
};

}  // namespace Game
