// The boss's look for interface rigs: the first rig under the level's object (on a boss level,
// the boss), copied with its skin and the animation it plays on track 0 (once, not looping).
#pragma once

namespace rq {
class SkeletonGraphic;
}

namespace Game {

class LevelScript;

// False (the graphic untouched) when the level holds no loaded rig.
bool CopyBossPortrait(LevelScript& level, rq::SkeletonGraphic& portrait);

}  // namespace Game
