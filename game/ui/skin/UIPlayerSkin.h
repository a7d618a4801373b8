// The ball on a screen (menu, shop, rewards): an interface rig wearing a skin by name and playing
// its moods. A mood is a list of animation names played one after another in random order, each
// once, the next one picked a little after the last ends (the pick goes through PRandom, so
// headless runs stay deterministic).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class UIPlayerSkin : public PFramework::CacheComponent {
public:
    static void Reflect(rq::TypeBuilder<UIPlayerSkin>& t);

    // False for a name the rig has no skin for (the current skin stays).
    bool SetSkin(const std::string& skinName);
    void PlayLoopRandom(const std::vector<std::string>& names);
    void PlayHappy() { PlayLoopRandom(_strAnimHappy); }
    void PlaySad() { PlayLoopRandom(_strAnimSad); }
    void PlayIdle() { PlayLoopRandom(_strAnimIdle); }
    // One animation, looping, until something else is played.
    void PlayLoop(const std::string& name);
    void SetColor(rq::Color color);

    [[nodiscard]] rq::SkeletonGraphic* Graphic() { return Rig(); }
    // The animation playing on track 0 (empty when none).
    [[nodiscard]] std::string CurrentAnimation();

    bool _autoInit = false;
    std::vector<std::string> _strAnimHappy{"happy", "win"};
    std::vector<std::string> _strAnimSad{"sad"};
    std::vector<std::string> _strAnimIdle{"idle"};
    rq::Ref<rq::SkeletonGraphic> _skeletonGraphic;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The rig, found on first use: a parent's creation step may dress this display before its own
    // creation step has run.
    rq::SkeletonGraphic* Rig();

    rq::Tween _tween;
};

}  // namespace Game
