// Base of everything drawn in the world: sorting layer and order, an optional material, and a
// registry of enabled renderers the render system walks each frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Content.h"
#include "engine/render/Affine2D.h"
#include "engine/render/DrawList.h"

namespace rq {

class Camera;

// Anything whose colour an animation or a fade can drive (renderers here, images in the UI layer).
class IColorable {
public:
    virtual ~IColorable() = default;
    [[nodiscard]] virtual Color GetColor() const = 0;
    virtual void SetColor(Color c) = 0;
};

// A material: a tint and, for the grayscale material, luminance-only drawing.
class Material : public Asset {
public:
    Color _color = Color::White();
    bool _grayscale = false;
    [[nodiscard]] bool grayscale() const { return _grayscale; }
    [[nodiscard]] Color color() const { return _color; }
    // The shared grayscale material (also loadable from content as {"$type": "rq.Material", "_grayscale": true}).
    [[nodiscard]] static Material* Grayscale();
    static void Reflect(TypeBuilder<Material>& t) { t.Field("_color", &Material::_color).Field("_grayscale", &Material::_grayscale); }
};

struct RenderContext {
    DrawList& list;
    Affine2D worldToPixels;
    Rect viewWorld;         // the camera's visible world rect, for culling
    float pixelsPerUnit;    // screen pixels per world unit
    const Camera* camera;
};

class Renderer : public Component {
public:
    [[nodiscard]] const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(const std::string& n);
    [[nodiscard]] int sortingLayerValue() const;
    [[nodiscard]] int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int o) { _sortingOrder = o; }
    [[nodiscard]] Material* material() const { return _material; }
    void SetMaterial(Material* m) { _material = m; }

    ~Renderer() override;
    virtual void Draw(RenderContext& ctx) = 0;

    [[nodiscard]] static const std::vector<Renderer*>& All();
    static void Reflect(TypeBuilder<Renderer>& t);

protected:
    // Subclasses that override these call the base versions.
    void OnEnable() override;
    void OnDisable() override;
    // Points the list at this object's space and sort key; returns the object -> world map.
    Affine2D BeginDraw(RenderContext& ctx) const;
    [[nodiscard]] Color MaterialTint() const { return _material ? _material->color() : Color::White(); }

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    Material* _material = nullptr;

private:
    void Unlist();
    mutable int layerValue_ = -1;
    mutable std::string layerCachedFor_;
    int registryIndex_ = -1;
};

}  // namespace rq
