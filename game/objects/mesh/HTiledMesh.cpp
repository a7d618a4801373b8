/*
 * Lays `_count` whole sprites side by side and, if `_bottomSize` is positive, one wide quad
 * beneath them. OnRender works in local units, while the width getters multiply by the current x
 * scale.
 */
#include "game/objects/mesh/HTiledMesh.h"

#include "engine/core/Transform.h"

namespace Game {

void HTiledMesh::Reflect(rq::TypeBuilder<HTiledMesh>& t) {
    t.Field("_count", &HTiledMesh::_count)
        .Field("_space", &HTiledMesh::_space)
        .Field("_tiledPivot", &HTiledMesh::_tiledPivot)
        .Field("_bottomSize", &HTiledMesh::_bottomSize);
}

void HTiledMesh::SetCount(int count) {
    _count = count;
    Render();
}

float HTiledMesh::TileWidth() const { return SpriteSize().x * transform()->localScale().x; }

float HTiledMesh::Space() const { return _space * transform()->localScale().x; }

void HTiledMesh::InitRender() {
    // Tiles are placed by their corners.
    if (!isInitialized()) _pivot = {0, 0};
    BaseMesh::InitRender();
}

void HTiledMesh::OnRender() {
    const rq::Vector2 size = SpriteSize();
    const float w = size.x, h = size.y;
    // Gaps lie only between tiles: 3 tiles of 2 with a gap of 0.5 make 7. A pivot of 0.5 then puts
    // their left edges at -3.5, -1 and 1.5.
    const float rowWidth = w * _count + _space * (_count - 1);
    const float px = _tiledPivot.x * rowWidth;
    // The vertical pivot spans the tiles and the base together, so changing `_bottomSize` also
    // shifts the tiles.
    const float py = (h + _bottomSize) * _tiledPivot.y;
    for (int i = 0; i < _count; ++i)
        AddQuad({(w + _space) * i - px, _bottomSize - py, 0}, w, h, {0, 0}, {1, 1}, Direction::Up);
    // The base samples a corner of the sprite so small that it reads as one flat colour.
    if (_bottomSize > 0 && _count > 0) AddQuad({-px, -py, 0}, rowWidth, _bottomSize, {0, 0}, {0.001f, 0.001f}, Direction::Up);
}

}  // namespace Game

RQ_COMPONENT(Game::HTiledMesh, Game::BaseMesh)
