/*
 * Dresses the ball's rig in the saved skin and plays its animations in answer to game events.
 * Short animations go through PlayAnim with a delayed call to Idle, and that pending call in
 * _tween doubles as the sign that the ball is busy. Looping ones leave _tween inactive. Start
 * subscribes to the events and OnDestroy undoes it, so the two lists must match.
 */
#include "game/player/render/PlayerRenderer.h"

#include <stdexcept>

#include "engine/render/skeleton/SkeletonAnimation.h"
#include "framework/core/Messenger.h"
#include "framework/core/utils/ListExtensions.h"
#include "game/data/DataMain.h"
#include "game/data/PlayerSkinConfig.h"

namespace Game {

using PFramework::GameEvent;
using PFramework::Messenger;

void PlayerRenderer::Reflect(rq::TypeBuilder<PlayerRenderer>& t) {
    t.Field("_strAnimIdle", &PlayerRenderer::_strAnimIdle)
        .Field("_strAnimDrown", &PlayerRenderer::_strAnimDrown)
        .Field("_strAnimHappy", &PlayerRenderer::_strAnimHappy)
        .Field("_strAnimWin", &PlayerRenderer::_strAnimWin)
        .Field("_strAnimHit", &PlayerRenderer::_strAnimHit)
        .Field("_animationState", &PlayerRenderer::_animationState);
}

std::string PlayerRenderer::SkinNameOf(int skinID) {
    // A save from a build with more skins (or a catalogue without them) must not leave the ball
    // naked or stop the level: fall back to the default skin, then to the rig's own.
    for (int id : {skinID, 0}) {
        // An exception on the first id must not end the search, so it is caught inside the loop
        // and the default id 0 still gets its turn.
        try {
            if (PlayerSkinConfig::IsValidSkinID(id)) return PlayerSkinConfig::GetSkin(id).StrSkin();
        } catch (const std::out_of_range&) {
        }
    }
    // Empty means that neither id gave a skin; Start then leaves the rig as it is.
    return {};
}

void PlayerRenderer::Start() {
    if (!_animationState) _animationState = CacheObject()->GetComponentInChildren<rq::SkeletonAnimation>(true);
    if (_animationState) {
        std::string skin = SkinNameOf(DataMain::SkinID());
        if (!skin.empty()) _animationState->SetSkin(skin);
    }
    Messenger::AddListener(GameEvent::Star_Collected, this, &PlayerRenderer::GameEvent_StarCollected);
    Messenger::AddListener(GameEvent::Enemy_Die, this, &PlayerRenderer::GameEvent_EnemyDie);
    Messenger::AddListener(GameEvent::Game_End, this, &PlayerRenderer::GameEvent_GameEnd);
}

// The messenger is static and does not end with this component, so a listener left behind would be
// called on a destroyed object.
void PlayerRenderer::OnDestroy() {
    Messenger::RemoveListener(GameEvent::Star_Collected, this, &PlayerRenderer::GameEvent_StarCollected);
    Messenger::RemoveListener(GameEvent::Enemy_Die, this, &PlayerRenderer::GameEvent_EnemyDie);
    Messenger::RemoveListener(GameEvent::Game_End, this, &PlayerRenderer::GameEvent_GameEnd);
    _tween.Kill();
}

void PlayerRenderer::PlayAnim(const std::string& strAnim, bool backToIdle) {
    // Leaves before touching _tween, so a missing rig or an empty name does not cancel a return to
    // idle already under way.
    if (!_animationState || strAnim.empty()) return;
    _animationState->SetAnimation(strAnim, !backToIdle, 0);
    float duration = _animationState->GetDuration(strAnim);
    // Drops the return to idle of the animation being replaced. Otherwise a hit followed by a win
    // would have the hit's delay break off the win loop.
    _tween.Kill();
    if (backToIdle) _tween = rq::Tween::DelayedCall(duration, [this] { Idle(); }).SetLink(this);
}

void PlayerRenderer::PlayRandom(const std::vector<std::string>& names, bool backToIdle) {
    if (names.empty()) return;
    PlayAnim(PFramework::ListExtensions::GetRandom(names), backToIdle);
}

void PlayerRenderer::PlayHappy() {
    // An active _tween means that a short animation is still playing, so several stars in a row do
    // not restart the happy one.
    if (_tween.IsActive()) return;
    PlayRandom(_strAnimHappy, true);
}

void PlayerRenderer::PlayWin() { PlayRandom(_strAnimWin, false); }
// Unlike PlayHappy it does not ask whether something is playing: a hit cuts a happy animation
// short, and its own delay then holds back the next happy one.
void PlayerRenderer::PlayHit() { PlayRandom(_strAnimHit, true); }
void PlayerRenderer::PlayDrown() { PlayAnim(_strAnimDrown, false); }

void PlayerRenderer::Idle() {
    if (_animationState && !_strAnimIdle.empty()) _animationState->SetAnimation(_strAnimIdle, true, 0);
}

void PlayerRenderer::GameEvent_StarCollected(rq::Vector3) { PlayHappy(); }
void PlayerRenderer::GameEvent_EnemyDie() { PlayHappy(); }
// A lost game starts no animation from here.
void PlayerRenderer::GameEvent_GameEnd(bool isWin) {
    if (isWin) PlayWin();
}

}  // namespace Game

RQ_COMPONENT(Game::PlayerRenderer, PFramework::CacheComponent)
