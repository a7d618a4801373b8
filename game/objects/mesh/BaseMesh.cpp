/*
 * Quads are gathered as vertices, indices and texture coordinates, then copied into the renderer's
 * mesh. InitRender empties the lists and, on a first build or after SetSprite, also finds the
 * renderer and works out the texture rectangle. AddQuad needs that rectangle and FinishRender
 * needs the mesh pointer, so the order in Render matters.
 */
#include "game/objects/mesh/BaseMesh.h"

#include "engine/core/GameObject.h"

namespace Game {

void BaseMesh::Reflect(rq::TypeBuilder<BaseMesh>& t) {
    t.Field("_sprite", &BaseMesh::_sprite)
        .Field("_sortingOrder", &BaseMesh::_sortingOrder)
        .Field("_color", &BaseMesh::_color)
        .Field("_pivot", &BaseMesh::_pivot);
}

void BaseMesh::Start() {
    // A mesh placed in content draws itself; one driven by code may already have been built.
    if (!isInitialized()) Render();
}

void BaseMesh::SetSprite(rq::SpriteRef sprite) {
    _sprite = std::move(sprite);
    // Makes isInitialized false, so that InitRender takes the new sprite and its texture rectangle
    // instead of keeping the old ones.
    _mesh = nullptr;
    Render();
}

rq::Vector2 BaseMesh::SpriteSize() const {
    const rq::Sprite* s = _sprite.get();
    return s ? s->worldSize() : rq::Vector2{};
}

void BaseMesh::SetColor(rq::Color color) {
    _color = color;
    // Before the first build only the field changes; InitRender passes it on.
    if (renderer_) renderer_->SetColor(color);
}

// Affects quads added by AddQuad from now on; those already in the mesh stay until the next
// Render.
void BaseMesh::FlipMesh(bool flipX, bool flipY) {
    if (flipX) {
        _pivot.x = 1 - _pivot.x;
        // The origin moves to the far edge and the size turns negative, so the same span is read
        // backwards: origin 0.25 and size 0.5 become 0.75 and -0.5.
        _uv0.x += _uvSize.x;
        _uvSize.x = -_uvSize.x;
    }
    if (flipY) {
        _pivot.y = 1 - _pivot.y;
        _uv0.y += _uvSize.y;
        _uvSize.y = -_uvSize.y;
    }
}

void BaseMesh::Render() {
    InitRender();
    OnRender();
    FinishRender();
}

void BaseMesh::InitRender() {
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
    if (isInitialized()) return;
    // Our renderer has no shadows, probes or shaders: a mesh renderer with the sprite's page as its
    // texture and the colour as its tint is the whole material.
    renderer_ = GetComponent<rq::MeshRenderer>();
    if (!renderer_) renderer_ = gameObject()->AddComponent<rq::MeshRenderer>();
    const rq::Sprite* s = _sprite.get();
    renderer_->SetSprite(s);
    renderer_->SetColor(_color);
    renderer_->SetSortingOrder(_sortingOrder);
    _mesh = &renderer_->mesh();
    rq::Rect r = s ? s->uvRect() : rq::Rect{};
    // A rectangle with y 0.2 and height 0.3 gives an origin of 0.5 and a size of -0.3, which ends
    // at 0.2, the sprite's top.
    _uv0 = {r.x, r.y + r.height};
    _uvSize = {r.width, -r.height};
}

void BaseMesh::FinishRender() {
    // assign() reuses the mesh's buffers: no allocation unless the mesh grew.
    _mesh->Clear();
    _mesh->vertices.assign(_vertices.begin(), _vertices.end());
    _mesh->triangles.assign(_triangles.begin(), _triangles.end());
    _mesh->uvs.assign(_uvs.begin(), _uvs.end());
    _vertices.clear();
    _triangles.clear();
    _uvs.clear();
}

void BaseMesh::GetPosition(float& left, float& right, float& bottom, float& top, rq::Vector3 position,
                           rq::Vector2 pivot, float width, float height, Direction direction) {
    rq::Vector2 at;
    switch (direction) {
        case Direction::Up:
        case Direction::Down: at = {position.x - pivot.x * width, position.y - pivot.y * height}; break;
        case Direction::Left:
        // On its side the sprite's axes are swapped, so the pivot's are too. Pivot (0.5, 0) on a 2
        // by 1 quad at the origin spans x -1 to 1 for Up, but x 0 to 2 and y -0.5 to 0.5 for
        // Right.
        case Direction::Right: at = {position.x - pivot.y * width, position.y - pivot.x * height}; break;
        default: at = {}; break;
    }
    left = at.x;
    right = at.x + width;
    bottom = at.y;
    top = at.y + height;
}

void BaseMesh::AddQuad(rq::Vector3 position, float width, float height, rq::Vector2 bottomLeftUV,
                       rq::Vector2 topRightUV, Direction direction) {
    // Fractions are scaled into the sprite's rectangle, and through it pick up any mirroring from
    // FlipMesh.
    rq::Vector2 bl{_uv0.x + bottomLeftUV.x * _uvSize.x, _uv0.y + bottomLeftUV.y * _uvSize.y};
    rq::Vector2 tr{_uv0.x + topRightUV.x * _uvSize.x, _uv0.y + topRightUV.y * _uvSize.y};
    AppendQuad(position, width, height, bl, tr, _pivot, direction);
}

void BaseMesh::AddCustomQuad(rq::Vector3 position, float width, float height, rq::Vector2 customUV0,
                             rq::Vector2 customUVSize, rq::Vector2 customPivot, Direction direction) {
    // The given coordinates and pivot are used as they are, so FlipMesh has no effect on these
    // quads.
    AppendQuad(position, width, height, customUV0,
               {customUV0.x + customUVSize.x, customUV0.y + customUVSize.y}, customPivot, direction);
}

void BaseMesh::AppendQuad(rq::Vector3 position, float width, float height, rq::Vector2 uvBL, rq::Vector2 uvTR,
                          rq::Vector2 pivot, Direction direction) {
    float left, right, bottom, top;
    GetPosition(left, right, bottom, top, position, pivot, width, height, direction);
    _vertices.push_back({left, bottom, position.z});
    _vertices.push_back({left, top, position.z});
    _vertices.push_back({right, bottom, position.z});
    _vertices.push_back({right, top, position.z});
    int n = int(_vertices.size());
    // Counted after the four pushes, so n - 4 is this quad's bottom-left corner. The first quad
    // gives 0, 1, 2 and 2, 1, 3, both clockwise.
    for (int i : {n - 4, n - 3, n - 2, n - 2, n - 3, n - 1}) _triangles.push_back(i);
    const rq::Vector2 tl{uvBL.x, uvTR.y}, br{uvTR.x, uvBL.y};
    // Coordinates follow the vertex order: bottom-left, top-left, bottom-right, top-right. Down
    // mirrors the sprite top to bottom, Left turns it a quarter so its top edge faces left, and
    // Right puts the top edge on the right but mirrored as well.
    switch (direction) {
        case Direction::Down: _uvs.insert(_uvs.end(), {tl, uvBL, uvTR, br}); break;
        case Direction::Left: _uvs.insert(_uvs.end(), {tl, uvTR, uvBL, br}); break;
        case Direction::Right: _uvs.insert(_uvs.end(), {uvBL, br, tl, uvTR}); break;
        default: _uvs.insert(_uvs.end(), {uvBL, tl, br, uvTR}); break;
    }
}

}  // namespace Game

RQ_COMPONENT(Game::BaseMesh, rq::Component)
