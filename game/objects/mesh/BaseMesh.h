// A mesh of sprite quads built in code and drawn through the object's MeshRenderer. A build
// (Render) runs InitRender, OnRender (the subclass adds quads) and FinishRender. The quad lists are
// members kept between builds, so a rebuild of the same size allocates nothing.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"

namespace Game {

class BaseMesh : public rq::Component {
public:
    // How the sprite is laid on a quad.
    enum class Direction { Up = 0, Down = 1, Left = 2, Right = 3 };
    static constexpr const char* SpriteShaderPath = "Sprites/Default";

    [[nodiscard]] const rq::SpriteRef& Sprite() const { return _sprite; }
    // Drops the mesh and builds it again with the new sprite.
    void SetSprite(rq::SpriteRef sprite);
    [[nodiscard]] bool isInitialized() const { return _mesh != nullptr; }

    virtual void Render();
    // Tints the drawn mesh.
    void SetColor(rq::Color color);
    [[nodiscard]] rq::Color Color() const { return _color; }
    // Mirrors the quad pivot and the sprite's texture rectangle on the flipped axes.
    void FlipMesh(bool flipX, bool flipY);

    // A quad with its corner at `position` shifted by the pivot, showing the part of the sprite
    // between the two corners (0..1 of the sprite's rectangle).
    void AddQuad(rq::Vector3 position, float width, float height, rq::Vector2 bottomLeftUV, rq::Vector2 topRightUV,
                 Direction direction);
    // The same with its own pivot and raw texture coordinates (origin and size in the texture).
    void AddCustomQuad(rq::Vector3 position, float width, float height, rq::Vector2 customUV0, rq::Vector2 customUVSize,
                       rq::Vector2 customPivot, Direction direction);
    static void GetPosition(float& left, float& right, float& bottom, float& top, rq::Vector3 position,
                            rq::Vector2 pivot, float width, float height, Direction direction);

    [[nodiscard]] rq::Vector2 Pivot() const { return _pivot; }
    void SetPivot(rq::Vector2 pivot) { _pivot = pivot; }
    [[nodiscard]] const rq::Mesh* BuiltMesh() const { return _mesh; }
    // The sprite's size in world units (zero without a sprite).
    [[nodiscard]] rq::Vector2 SpriteSize() const;

    static void Reflect(rq::TypeBuilder<BaseMesh>& t);

protected:
    void Start() override;
    virtual void InitRender();
    virtual void OnRender() {}
    virtual void FinishRender();

    rq::SpriteRef _sprite;
    int _sortingOrder = 0;
    rq::Color _color = rq::Color::White();
    std::vector<rq::Vector3> _vertices;
    std::vector<int> _triangles;
    std::vector<rq::Vector2> _uvs;
    // The sprite's rectangle in its texture, from its bottom-left corner: v runs down in our
    // textures, so the size's y is negative and (1, 1) still lands on the top-right corner.
    rq::Vector2 _uv0;
    rq::Vector2 _uvSize;
    rq::Vector2 _pivot{0.5f, 0.5f};
    rq::Mesh* _mesh = nullptr;  // the renderer's mesh once built

private:
    void AppendQuad(rq::Vector3 position, float width, float height, rq::Vector2 uvBL, rq::Vector2 uvTR,
                    rq::Vector2 pivot, Direction direction);
    rq::MeshRenderer* renderer_ = nullptr;
};

}  // namespace Game
