// "{stars}/{max}": every star earned over all levels against three per level, counting the levels
// in reach (none past a placeholder of the level list).
#pragma once

#include <string>

#include "framework/ui/TextBase.h"

namespace Game {

class TextStarProgress : public PFramework::TextBase {
public:
    static void Reflect(rq::TypeBuilder<TextStarProgress>&) {}
    [[nodiscard]] static std::string Progress();

protected:
    void Awake() override;
};

}  // namespace Game
