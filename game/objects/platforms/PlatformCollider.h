// Themed ground: the outline shape on the same object wears the platform look of the map being
// played ("Shapes/Platform_<map's platform shape>"), untinted.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Reflection.h"

namespace Game {

class PlatformCollider : public rq::Component {
public:
    // The profile asset for a map's platform shape name ("grass" -> "Shapes/Platform_grass").
    [[nodiscard]] static std::string ProfilePath(const std::string& platformShape);
    // The platform shape of the level being played ("grass" when no map is configured).
    [[nodiscard]] static std::string CurrentPlatformShape();

    static void Reflect(rq::TypeBuilder<PlatformCollider>&) {}

protected:
    void Awake() override;
};

}  // namespace Game
