#include "game/ui/hud/BossPortrait.h"

#include "engine/core/GameObject.h"
#include "engine/render/skeleton/SkeletonAnimation.h"
#include "engine/render/skeleton/SkeletonGraphic.h"
#include "game/level/LevelScript.h"

namespace Game {

bool CopyBossPortrait(LevelScript& level, rq::SkeletonGraphic& portrait) {
    rq::SkeletonAnimation* boss = level.gameObject()->GetComponentInChildren<rq::SkeletonAnimation>();
    if (!boss || !boss->valid()) return false;
    // The skin in use, which the boss's renderer may have set after its template's initial one.
    const rq::SkinData* skin = boss->skeleton().skin();
    portrait.SetRig(boss->skeletonData()->name);
    portrait.SetInitialSkin(skin ? skin->name : std::string());
    portrait.Initialize(true);
    if (const auto* current = boss->state().GetCurrent(0); current && current->animation)
        portrait.SetAnimation(current->animation->name, false);
    return true;
}

}  // namespace Game
