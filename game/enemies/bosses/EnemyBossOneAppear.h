// The entrance: a portal opens high over the arena, the boss grows out of it, drops to the floor
// (the landing shakes the camera) and the portal closes.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "framework/core/audio/AudioConfig.h"
#include "game/enemies/bosses/EnemyBossState.h"

namespace Game {

class EnemyBossOneAppear : public EnemyBossState {
public:
    void Init() override;
    void OnStart() override;

    [[nodiscard]] rq::GameObject* Portal() const { return _portal.get(); }
    // From the start of the entrance to its OnComplete.
    [[nodiscard]] float Duration() const;

    static void Reflect(rq::TypeBuilder<EnemyBossOneAppear>& t);

protected:
    void OnDestroy() override;

private:
    rq::Ref<rq::GameObject> _objFxAppearTemplate;
    float _height = 7;
    float _portalInDelay = 0.2f;
    float _portalInDuration = 0.4f;
    float _scaleDelay = 0.1f;
    float _scaleDuration = 0.5f;
    float _dropDelay = 0.3f;
    float _portalOutDelay = 0.5f;
    float _portalOutDuration = 0.3f;
    float _shakeTime = 2;
    PFramework::AudioConfig _sfxDrop;
    rq::Sequence _tween;
    rq::Ref<rq::Rigidbody2D> _rigidbody;
    rq::Ref<rq::GameObject> _portal;
};

}  // namespace Game
