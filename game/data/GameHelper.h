// Level and scene changes, and the short number format of coin displays.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Game {

struct GameHelper {
    static constexpr int SceneMenu = 0;
    static constexpr int SceneGame = 1;
    static constexpr int CountNameCount = 57;

    [[nodiscard]] static int TotalLevel();
    // Past the last level: back to the menu, level index kept. Otherwise stores the index
    // (negative becomes 0) and loads the game scene. With no levels at all it reports the empty
    // list and abandons the level.
    static void LoadLevel(int levelIndex);
    // `notice` (when given) is shown to the player once the menu is in.
    static void LoadMenu(const std::string& notice = {});
    // Back to the menu because the level cannot be played; whoever found why has reported it as a
    // content error. The menu shows `notice` to the player once.
    static void AbandonLevel(const std::string& notice);
    // True from an abandoned level until the next level is loaded.
    [[nodiscard]] static bool LevelAbandoned() { return _levelAbandoned; }
    // The notice for the menu, handed out once (empty when there is none).
    [[nodiscard]] static std::string TakeMenuNotice();
    static void ReplayLevel();
    // Every scene change of the game goes through here.
    static void LoadScene(int buildIndex);

    // "899", "0.9k", "1k", "123.4k", "2.5M": one decimal, cut rather than rounded.
    [[nodiscard]] static std::string GetModernCount(int64_t count);
    // The suffixes: "", "k", "M", "B", "T", "aa".."az", "ba".."bz".
    [[nodiscard]] static const std::array<std::string, CountNameCount>& CountNames();

private:
    static inline bool _levelAbandoned = false;
    static inline std::string _menuNotice;
};

}  // namespace Game
