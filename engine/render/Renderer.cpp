/*
 * Keeps the registry of enabled renderers and sets up the draw list for each one. OnEnable adds an
 * object, and OnDisable or the destructor removes it; the object remembers its own slot, so
 * removal needs no search. BeginDraw is for a subclass to call before it queues anything, since it
 * sets the transform, sort key and grayscale state.
 */
#include "engine/render/Renderer.h"

#include "engine/core/GameObject.h"
#include "engine/render/SortingLayers.h"

RQ_RECORD(rq::Material, rq::Asset)
RQ_COMPONENT(rq::Renderer, rq::Component)

namespace rq {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> r;
    return r;
}
}  // namespace

Material* Material::Grayscale() {
    static Material* m = [] {
        auto* g = new Material();  // lives for the process, like loaded assets
        g->_grayscale = true;
        return g;
    }();
    return m;
}

void Renderer::Reflect(TypeBuilder<Renderer>& t) {
    t.Field("_sortingLayerName", &Renderer::_sortingLayerName)
        .Field("_sortingOrder", &Renderer::_sortingOrder)
        .Field("_material", &Renderer::_material);
}

void Renderer::SetSortingLayerName(const std::string& n) {
    _sortingLayerName = n;
    layerValue_ = -1;
}

int Renderer::sortingLayerValue() const {
    // The name is compared as well because a reflected write to _sortingLayerName bypasses the
    // setter.
    if (layerValue_ < 0 || layerCachedFor_ != _sortingLayerName) {
        layerValue_ = SortingLayers::ValueOf(_sortingLayerName);
        layerCachedFor_ = _sortingLayerName;
    }
    return layerValue_;
}

const std::vector<Renderer*>& Renderer::All() { return Registry(); }

void Renderer::OnEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = int(Registry().size());
    Registry().push_back(this);
}

// Covers a renderer destroyed while still listed, which would leave a dangling pointer in All(). A
// second Unlist() does nothing.
Renderer::~Renderer() { Unlist(); }

void Renderer::OnDisable() { Unlist(); }

void Renderer::Unlist() {
    if (registryIndex_ < 0) return;
    auto& r = Registry();
    // Swap-remove: drawing order comes from the sort key, never from the registry.
    r[size_t(registryIndex_)] = r.back();
    // Removing slot 1 of 4 moves the renderer from slot 3, so its index must become 1.
    r[size_t(registryIndex_)]->registryIndex_ = registryIndex_;
    r.pop_back();
    registryIndex_ = -1;
}

Affine2D Renderer::BeginDraw(RenderContext& ctx) const {
    Affine2D world = Affine2D::World(*transform());
    ctx.list.SetTransform(ctx.worldToPixels * world);
    ctx.list.SetSort(sortingLayerValue(), _sortingOrder, transform()->position().z);
    ctx.list.SetGrayscale(_material && _material->grayscale());
    return world;
}

}  // namespace rq
