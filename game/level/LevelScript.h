// Root component of every level template: the level's size, whether it is a boss fight or a
// placeholder for a map still being built, and its checkpoints (element 0 is the start point).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "framework/core/CacheComponent.h"

namespace Game {

class CheckpointScript;

class LevelScript : public PFramework::CacheComponent {
public:
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float ExtendHeight() const { return _extendHeight; }
    [[nodiscard]] bool IsBossFight() const { return _isBoss; }
    // A stand-in that keeps the level list whole until the real level is built: it plays, but the
    // menus never start it (LevelAccess).
    [[nodiscard]] bool IsPlaceholder() const { return _isPlaceholder; }
    [[nodiscard]] const std::vector<CheckpointScript*>& Checkpoints() const { return _checkpoints; }

    // World position of the start checkpoint; the level's origin when it has none.
    [[nodiscard]] rq::Vector3 GetSpawnPoint();
    // From x = 0 to the width, from y = 0 to the standard view height plus the extra height.
    [[nodiscard]] rq::Rect GetRect() const;
    [[nodiscard]] float GetLeftBounds() const { return 0.0f; }
    [[nodiscard]] float GetRightBounds() const { return _width; }

    // Every checkpoint below the root in hierarchy order, each told its position in that order.
    void ConstructCheckpoints();
    // What the level lacks to be played: "no start checkpoint", "no finish" or "no ground" (a solid
    // collider on a ground layer); empty when it has all three.
    [[nodiscard]] std::string MissingPart() const;

    static void Reflect(rq::TypeBuilder<LevelScript>& t);

protected:
    void Awake() override;

private:
    float _width = 0;
    float _extendHeight = 0;
    bool _isBoss = false;
    bool _isPlaceholder = false;
    // Filled from the hierarchy when the level is created; never authored.
    std::vector<CheckpointScript*> _checkpoints;
};

}  // namespace Game
