// The map's finish skin animating: doors sliding open onto a growing portal, or (boss levels) the
// whole finish growing in once the boss is beaten.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class FinishAnimation : public PFramework::CacheComponent {
public:
    rq::Sequence PlayOpen();
    rq::Sequence PlayAppear();

    static void Reflect(rq::TypeBuilder<FinishAnimation>& t);

protected:
    void OnDestroy() override;

private:
    rq::Ref<rq::GameObject> _tfLeftDoor;
    rq::Ref<rq::GameObject> _tfRightDoor;
    rq::Ref<rq::GameObject> _objPortal;
    float _openDelay = 0;
    float _openDuration = 0.3f;
    rq::Ease _openEase = rq::Ease::InQuart;
    float _portalDuration = 0.3f;
    float _appearDelay = 0;
    float _appearDuration = 0;
    rq::Ease _appearEase = rq::Ease::Unset;
    rq::Sequence _sequence;
};

}  // namespace Game
