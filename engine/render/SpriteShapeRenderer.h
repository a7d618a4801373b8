// Outline-shape ground: a closed polygon (local points, either winding) filled with a tiled
// texture or a flat colour, with a textured or coloured band along the edges that face up (within
// `_edgeMaxAngle` of straight up; 180 puts it all around). The look comes from a profile asset
// (one per map theme), so the same outline can wear any theme:
//   {"$type": "rq.SpriteShapeProfile", "_fillSprite": "ground_fill_grass", "_fillTileSize": 2,
//    "_edgeSprite": "ground_top_grass", "_edgeHeight": 0.5, "_edgeOutside": 0.35, "_edgeMaxAngle": 50}
// Geometry is built once and again only when the points or the profile change.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rq {

class SpriteShapeProfile : public Asset {
public:
    SpriteRef _fillSprite;
    Color _fillColor = Color::White();
    float _fillTileSize = 2;  // world size of one fill tile
    SpriteRef _edgeSprite;
    Color _edgeColor = Color::White();
    float _edgeHeight = 0.4f;
    float _edgeOutside = 0.35f;  // share of the band outside the outline
    float _edgeMaxAngle = 50;
    static void Reflect(TypeBuilder<SpriteShapeProfile>& t);
};

class SpriteShapeRenderer : public Renderer, public IColorable {
public:
    [[nodiscard]] const std::vector<Vector2>& points() const { return _points; }
    void SetPoints(std::vector<Vector2> p) {
        _points = std::move(p);
        dirty_ = true;
    }
    [[nodiscard]] SpriteShapeProfile* profile() const { return _profile; }
    void SetProfile(SpriteShapeProfile* p) {
        _profile = p;
        dirty_ = true;
    }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    // Triangles of the fill (local), built on demand; for tests and colliders.
    [[nodiscard]] const std::vector<int>& fillTriangles();
    [[nodiscard]] const std::vector<Vector2>& fillVertices();

    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<SpriteShapeRenderer>& t);

private:
    void Rebuild();
    void BuildFill(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly);
    void BuildEdge(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly);

    std::vector<Vector2> _points;
    SpriteShapeProfile* _profile = nullptr;
    Color _color = Color::White();

    bool dirty_ = true;
    std::vector<Vector2> fillPos_, fillUV_, edgePos_, edgeUV_;
    std::vector<int> fillIdx_, edgeIdx_;
    std::vector<int> polyTriangles_;
    const Texture* fillTex_ = nullptr;
    const Texture* edgeTex_ = nullptr;
};

// Ear clipping of a simple polygon (either winding); index triples into `poly`.
[[nodiscard]] std::vector<int> Triangulate(const std::vector<Vector2>& poly);

}  // namespace rq
