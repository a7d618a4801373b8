// Which levels the menus may start. The level list keeps placeholders where a map's levels are
// still to be built: a placeholder, and every level after the first one, is out of reach and shows
// locked whatever the progress says. The progress itself is kept (a level unlocked before its
// placeholders are replaced stays unlocked), and `--level N` plays any level.
#pragma once

#include <string>

namespace Game {

struct LevelAccess {
    // What the LevelScript on the root of the level's file says, read without building the level.
    // A file that cannot be read is no placeholder: playing it reports why.
    [[nodiscard]] static bool IsPlaceholder(int levelIndex);
    // In the list, with no placeholder at or before it.
    [[nodiscard]] static bool IsReachable(int levelIndex);
    // Unlocked by the progress and in reach: what a level button may start.
    [[nodiscard]] static bool IsPlayable(int levelIndex);
    // The furthest level the menu's Play starts: the last unlocked one, or the last in reach before
    // it (0 when none is).
    [[nodiscard]] static int LastPlayable();
    // What the menu says instead of starting a level out of reach: its map is coming (or, past the
    // end of the list, more levels are).
    [[nodiscard]] static std::string ComingSoonNotice(int levelIndex);
};

}  // namespace Game
