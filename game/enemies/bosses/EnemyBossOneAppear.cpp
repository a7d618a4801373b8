/*
 * Plays the boss's entrance as a single timeline. OnStart parks the boss, shrunk to nothing, at
 * the drop height and makes the portal; the sequence then opens the portal, grows the boss,
 * releases it to fall, closes the portal and completes the state. The landing sound and camera
 * shake sit at a fixed time on that timeline, not at the moment of contact.
 */
#include "game/enemies/bosses/EnemyBossOneAppear.h"

#include "engine/tween/TransformTweens.h"
#include "framework/core/Messenger.h"
#include "framework/core/audio/AudioManager.h"

namespace Game {

void EnemyBossOneAppear::Reflect(rq::TypeBuilder<EnemyBossOneAppear>& t) {
    t.Field("_objFxAppearTemplate", &EnemyBossOneAppear::_objFxAppearTemplate)
        .Field("_height", &EnemyBossOneAppear::_height)
        .Field("_portalInDelay", &EnemyBossOneAppear::_portalInDelay)
        .Field("_portalInDuration", &EnemyBossOneAppear::_portalInDuration)
        .Field("_scaleDelay", &EnemyBossOneAppear::_scaleDelay)
        .Field("_scaleDuration", &EnemyBossOneAppear::_scaleDuration)
        .Field("_dropDelay", &EnemyBossOneAppear::_dropDelay)
        .Field("_portalOutDelay", &EnemyBossOneAppear::_portalOutDelay)
        .Field("_portalOutDuration", &EnemyBossOneAppear::_portalOutDuration)
        .Field("_shakeTime", &EnemyBossOneAppear::_shakeTime)
        .Field("_sfxDrop", &EnemyBossOneAppear::_sfxDrop);
}

void EnemyBossOneAppear::Init() { _rigidbody = GetComponent<rq::Rigidbody2D>(); }

// The defaults add up to 0.2 + 0.4 + 0.1 + 0.5 + 0.3 + 0.5 + 0.3 = 2.3 s. The shake time is left
// out because it is a position on the same timeline, not a further step.
float EnemyBossOneAppear::Duration() const {
    return _portalInDelay + _portalInDuration + _scaleDelay + _scaleDuration + _dropDelay + _portalOutDelay +
           _portalOutDuration;
}

void EnemyBossOneAppear::OnStart() {
    rq::Transform* self = CacheTransform();
    rq::Vector3 p = self->position();
    p.y = _height;
    if (rq::Rigidbody2D* body = _rigidbody.get()) {
        // Kinematic and at rest, the body hangs at the drop height until the sequence releases it.
        body->SetKinematic(true);
        body->SetVelocity({0, 0});
        body->SetPosition({p.x, p.y});
    }
    self->SetPosition(p);
    // Nothing of the boss shows before it grows out of the portal.
    self->SetLocalScale({0, 0, 1});

    if (rq::GameObject* old = _portal.get()) rq::Destroy(old);
    _portal = nullptr;
    rq::Transform* portal = nullptr;
    if (const rq::GameObject* fx = _objFxAppearTemplate.get()) {
        // The portal becomes a sibling of the boss, not a child, so it neither takes on the boss's
        // zero scale nor falls with it.
        rq::GameObject* made = rq::Instantiate(fx, self->parent());
        made->transform()->SetPosition(p + fx->transform()->localPosition());
        made->transform()->SetLocalScale({0, 0, 1});
        _portal = made;
        portal = made->transform();
    }

    _tween.Kill();
    _tween = rq::Sequence::Create();
    if (portal) _tween.AppendCallback([portal] { portal->SetLocalScale({0, 0, 1}); });
    _tween.AppendInterval(_portalInDelay);
    // Without a portal an interval of the same length takes the tween's place, so the later steps
    // and Duration keep their times.
    if (portal) _tween.Append(rq::Tweens::Scale(portal, 1.0f, _portalInDuration));
    else _tween.AppendInterval(_portalInDuration);
    _tween.AppendInterval(_scaleDelay)
        .Append(rq::Tweens::Scale(self, 1.0f, _scaleDuration))
        .AppendInterval(_dropDelay)
        .AppendCallback([this] {
            // Back under the physics, the boss starts to fall; with the defaults that is 1.5 s in,
            // half a second before the shake at 2 s.
            if (rq::Rigidbody2D* body = _rigidbody.get()) body->SetKinematic(false);
        })
        .AppendInterval(_portalOutDelay);
    if (portal) _tween.Append(rq::Tweens::Scale(portal, 0.0f, _portalOutDuration));
    else _tween.AppendInterval(_portalOutDuration);
    // The portal is cleared away before Complete, which lets the fight announce its start and move
    // on to the next state.
    _tween.AppendCallback([this] {
        if (rq::GameObject* old = _portal.get()) rq::Destroy(old);
        _portal = nullptr;
        Complete();
    });
    _tween.InsertCallback(_shakeTime, [this] {
        if (_sfxDrop.Clip()) PFramework::AudioManager::Play(_sfxDrop, false);
        PFramework::Messenger::Broadcast(PFramework::GameEvent::Camera_Shake);
    });
    // Stepped with physics: the drop starts on the same step in every run.
    _tween.SetUpdate(rq::UpdateType::Fixed).SetLink(this);
}

// Being a sibling, the portal would outlive a boss removed during its entrance, so it is destroyed
// here.
void EnemyBossOneAppear::OnDestroy() {
    _tween.Kill();
    if (rq::GameObject* old = _portal.get()) rq::Destroy(old);
}

}  // namespace Game

RQ_COMPONENT(Game::EnemyBossOneAppear, Game::EnemyBossState)
