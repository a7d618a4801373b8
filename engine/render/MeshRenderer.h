// Code-built meshes: vertices in the object's space, texture coordinates in the texture (0..1,
// v down as in SDL), optional per-vertex colours, triangles as index triples. A MeshRenderer draws
// its mesh with a texture (usually a sprite's atlas page) and a colour.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rq {

class Mesh {
public:
    void Clear();
    void SetVertices(std::vector<Vector3> v) { vertices = std::move(v); }
    void SetUVs(std::vector<Vector2> uv) { uvs = std::move(uv); }
    void SetColors(std::vector<Color> c) { colors = std::move(c); }
    void SetTriangles(std::vector<int> t) { triangles = std::move(t); }
    // A consistent mesh: uvs (and colours, when any) match the vertices; indices are in range.
    [[nodiscard]] bool IsValid() const;
    [[nodiscard]] Rect LocalBounds() const;

    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> triangles;
};

class MeshRenderer : public Renderer, public IColorable {
public:
    [[nodiscard]] Mesh& mesh() { return mesh_; }
    [[nodiscard]] const Mesh& mesh() const { return mesh_; }
    [[nodiscard]] const Texture* texture() const { return texture_; }
    void SetTexture(const Texture* t) { texture_ = t; }
    // The sprite's page becomes the texture (uvs then address the page, see Sprite::uvRect).
    void SetSprite(const Sprite* s) { texture_ = s ? s->texture : nullptr; }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }

    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<MeshRenderer>& t) { t.Field("_color", &MeshRenderer::_color); }

private:
    Color _color = Color::White();
    Mesh mesh_;
    const Texture* texture_ = nullptr;
    std::vector<Vector2> positions_;  // reused between frames
};

}  // namespace rq
