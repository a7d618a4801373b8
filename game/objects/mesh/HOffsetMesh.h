// An endless horizontal strip: the sprite repeated with a gap, scrolled by an offset of 0..1 of
// one period (water waves).
#pragma once

#include "game/objects/mesh/BaseMesh.h"

namespace Game {

class HOffsetMesh : public BaseMesh {
public:
    // Scrolls by `delta` world units (local, before the x scale); wraps back into 0..1 once.
    void MoveOffset(float delta);
    // Only the wrap of MoveOffset.
    void FixOffset();
    // The strip's length in world units (the object's x scale divided out).
    void SetWidth(float width);
    [[nodiscard]] float Width() const { return _width; }
    [[nodiscard]] float Offset() const { return _offset; }
    void SetOffset(float offset) { _offset = offset; }

    static void Reflect(rq::TypeBuilder<HOffsetMesh>& t);

protected:
    void InitRender() override;
    void OnRender() override;

private:
    float _width = 1;
    float _offset = 0;
    float _padding = 0;
    rq::Vector2 _offsetPivot{0.5f, 0.5f};
};

}  // namespace Game
