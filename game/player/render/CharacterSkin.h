// A ball skin with moods on an interface preview (free-skin offer, shop): prefers an interface rig
// among its children, else a world rig, which takes the skin and tint but plays no moods.
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace rq {
class SkeletonAnimation;
class SkeletonGraphic;
}  // namespace rq

namespace Game {

class CharacterSkin : public PFramework::CacheComponent {
public:
    // Wears the skin and returns to the setup pose.
    void SetSkin(const std::string& strSkin);
    void PlayHappy();
    void PlaySad();
    void PlayIdle();
    void SetColor(rq::Color color);

    static void Reflect(rq::TypeBuilder<CharacterSkin>& t);

private:
    // The rig below, found on first use (interface rig first); false when there is none.
    bool FindSkeleton();
    void PlayMood(const std::string& anim);
    template <class F>
    void WithRig(F&& f);

    std::string _strAnimHappy;
    std::string _strAnimSad;
    std::string _strAnimIdle;
    // One of the two is set: the interface rig, or the world rig when there is no interface rig.
    rq::Ref<rq::SkeletonGraphic> _skeleton;
    rq::Ref<rq::SkeletonAnimation> _worldSkeleton;
};

}  // namespace Game
