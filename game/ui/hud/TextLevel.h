// "Level N": the level being played, or the one the menu's Play starts (`_lastest`), never past
// the last shipped level.
#pragma once

#include <string>

#include "framework/ui/TextBase.h"

namespace Game {

class TextLevel : public PFramework::TextBase {
public:
    [[nodiscard]] static std::string Format(int levelNumber);
    // The number shown: Play's level or the current index, plus 1, clamped to 0..total.
    [[nodiscard]] static int LevelNumber(bool lastest);

    static void Reflect(rq::TypeBuilder<TextLevel>& t);

protected:
    void Awake() override;

private:
    bool _lastest = false;
};

}  // namespace Game
