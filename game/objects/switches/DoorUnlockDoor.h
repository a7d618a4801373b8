// The door of a lock: solid until its key arrives, then every sprite in it fades out together and
// the object goes (its colliders with it).
#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class DoorUnlockDoor : public PFramework::CacheComponent {
public:
    static constexpr float FadeDuration = 0.5f;

    // Starts the fade; a door already fading or gone ignores it.
    void Unlock();
    [[nodiscard]] bool IsUnlocking() const { return _tween.IsActive(); }

    static void Reflect(rq::TypeBuilder<DoorUnlockDoor>&) {}

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    struct Faded {
        rq::Ref<rq::SpriteRenderer> renderer;
        float alpha;
    };
    rq::Tween _tween;
    std::vector<Faded> faded_;
};

}  // namespace Game
