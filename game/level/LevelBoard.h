// The board at the start of an ordinary level showing its number ("Level 1" for index 0).
#pragma once

#include <string>

#include "framework/core/CacheComponent.h"

namespace Game {

class LevelBoard : public PFramework::CacheComponent {
public:
    [[nodiscard]] static std::string TextFor(int levelIndex);

    static void Reflect(rq::TypeBuilder<LevelBoard>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
