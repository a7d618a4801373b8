// A row of whole sprites with an optional gap between them and an optional solid base under them
// (parallax background layers).
#pragma once

#include "game/objects/mesh/BaseMesh.h"

namespace Game {

class HTiledMesh : public BaseMesh {
public:
    [[nodiscard]] int Count() const { return _count; }
    // Rebuilds the row.
    void SetCount(int count);
    // World widths of a tile and of a gap at the object's x scale, and of the whole row.
    [[nodiscard]] float TileWidth() const;
    [[nodiscard]] float Space() const;
    [[nodiscard]] float TotalWidth() const { return TileWidth() * _count + Space() * (_count - 1); }

    static void Reflect(rq::TypeBuilder<HTiledMesh>& t);

protected:
    void InitRender() override;
    void OnRender() override;

private:
    int _count = 1;
    float _space = 0;
    rq::Vector2 _tiledPivot;
    float _bottomSize = 0;
};

}  // namespace Game
