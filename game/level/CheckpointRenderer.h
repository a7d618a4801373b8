// The checkpoint's look: a one-shot activation animation on its rig, then a looping idle.
#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class SkeletonAnimation;
}

namespace Game {

class CheckpointRenderer : public PFramework::CacheComponent {
public:
    void PlayActive();

    static void Reflect(rq::TypeBuilder<CheckpointRenderer>& t);

protected:
    void OnDestroy() override;

private:
    [[nodiscard]] rq::SkeletonAnimation* Skeleton();

    std::string _strAnimActive;
    std::string _strAnimActiveIdle;
    rq::Tween _tween;
};

}  // namespace Game
