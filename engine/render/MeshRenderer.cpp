/*
 * Checks a code-built mesh and hands it to the frame's draw list as indexed geometry. Draw returns
 * before BeginDraw when there are no triangles, the colour has no alpha or the arrays do not fit
 * together.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"

RQ_COMPONENT(rq::MeshRenderer, rq::Renderer)

namespace rq {

void Mesh::Clear() {
    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
}

// Colours may be left out altogether, but not given for some vertices only. Seven indices fail, as
// the last triangle would be unfinished.
bool Mesh::IsValid() const {
    if (uvs.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    if (triangles.size() % 3 != 0) return false;
    return std::all_of(triangles.begin(), triangles.end(), [&](int i) { return i >= 0 && size_t(i) < vertices.size(); });
}

Rect Mesh::LocalBounds() const {
    if (vertices.empty()) return {};
    float x0 = vertices[0].x, x1 = x0, y0 = vertices[0].y, y1 = y0;
    for (auto& v : vertices) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    return Rect::MinMax(x0, y0, x1, y1);
}

void MeshRenderer::Draw(RenderContext& ctx) {
    if (mesh_.triangles.empty() || _color.a <= 0) return;
    if (!mesh_.IsValid()) return;  // a half-filled mesh draws nothing rather than garbage
    BeginDraw(ctx);
    // The list takes 2D points, so z is dropped here.
    positions_.resize(mesh_.vertices.size());
    for (size_t i = 0; i < positions_.size(); ++i) positions_[i] = mesh_.vertices[i];
    ctx.list.Geometry(texture_, positions_.data(), mesh_.uvs.data(), mesh_.colors.empty() ? nullptr : mesh_.colors.data(),
                      int(positions_.size()), mesh_.triangles.data(), int(mesh_.triangles.size()),
                      _color * MaterialTint());
}

}  // namespace rq
