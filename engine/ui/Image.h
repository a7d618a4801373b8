// An atlas sprite in a rect: stretched, nine-sliced, tiled or partly filled (progress bars,
// radial countdowns). Without a sprite it draws a flat colour.
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace rq {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    static void Reflect(TypeBuilder<Image>& t);
    void Populate(const GraphicContext& ctx) override;

    [[nodiscard]] const Sprite* sprite() const { return _sprite.get(); }
    void SetSprite(SpriteRef s) { _sprite = std::move(s); }
    [[nodiscard]] float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float f) { _fillAmount = Mathf::Clamp01(f); }
    // Sizes the rect to the sprite's pixels (in canvas units).
    void SetNativeSize();

    SpriteRef _sprite;
    Type _type = Type::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 top, then clockwise
    // quarter turns.
    int _fillOrigin = 0;
    float _fillAmount = 1.0f;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    // Canvas units per sprite pixel for sliced borders and tiles.
    float _pixelsPerUnitMultiplier = 1.0f;

private:
    void PopulateFilled(const GraphicContext& ctx, const Sprite& s, const Rect& r);
    void PopulateRadial(const GraphicContext& ctx, const Sprite& s, const Rect& r);
};

}  // namespace rq

RQ_ENUM_NAMES(rq::Image::Type, {"Simple", rq::Image::Type::Simple}, {"Sliced", rq::Image::Type::Sliced},
              {"Tiled", rq::Image::Type::Tiled}, {"Filled", rq::Image::Type::Filled})
RQ_ENUM_NAMES(rq::Image::FillMethod, {"Horizontal", rq::Image::FillMethod::Horizontal},
              {"Vertical", rq::Image::FillMethod::Vertical}, {"Radial360", rq::Image::FillMethod::Radial360})
