// Outline-shape ground: a closed polygon (local points, either winding) filled with a tiled
// texture or a flat colour, with a textured or coloured band along the edges that face up (within
// `_edgeMaxAngle` of straight up; 180 puts it all around). The look comes from a profile asset
// (one per map theme), so the same outline can wear any theme:
//   {"$type": "rq.SpriteShapeProfile", "_fillSprite": "ground_fill_grass", "_fillTileSize": 2,
//    "_edgeSprite": "ground_top_grass", "_edgeHeight": 0.5, "_edgeOutside": 0.35, "_edgeMaxAngle": 50}
// Geometry is built once and again only when the points or the profile change, in small parts (a
// fill piece within one tile, an edge piece) with their bounds, so a frame submits only the parts
// the camera can see.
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
    // A run of the built geometry with its own vertices: [v0, v0 + vn) and indices [i0, i0 + in).
    struct Part {
        Rect bounds;
        int v0, vn, i0, in;
    };
    static void AddPart(std::vector<Part>& parts, const std::vector<Vector2>& pos, int v0, int i0, int indexEnd);
    static void DrawParts(DrawList& list, const Texture* texture, const std::vector<Vector2>& pos,
                          const std::vector<Vector2>& uv, const std::vector<int>& idx, const std::vector<Part>& parts,
                          Color tint);
    void Rebuild();
    void BuildFill(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly);
    void BuildEdge(const SpriteShapeProfile& prof, const std::vector<Vector2>& poly);

    std::vector<Vector2> _points;
    SpriteShapeProfile* _profile = nullptr;
    Color _color = Color::White();

    bool dirty_ = true;
    std::vector<Vector2> fillPos_, fillUV_, edgePos_, edgeUV_;
    std::vector<int> fillIdx_, edgeIdx_;
    std::vector<Part> fillParts_, edgeParts_;
    std::vector<int> polyTriangles_;
    const Texture* fillTex_ = nullptr;
    const Texture* edgeTex_ = nullptr;
};

// Ear clipping of a simple polygon (either winding); index triples into `poly`.
[[nodiscard]] std::vector<int> Triangulate(const std::vector<Vector2>& poly);

}  // namespace rq
