// Text in the world (floating notifications, labels): `_text` with its baseline at the object's
// origin, `_size` world units per line, aligned left, centre or right.
#pragma once

#include "engine/render/Font.h"
#include "engine/render/Renderer.h"

namespace rq {

class TextRenderer : public Renderer, public IColorable {
public:
    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string t) { _text = std::move(t); }
    [[nodiscard]] Color GetColor() const override { return _color; }
    void SetColor(Color c) override { _color = c; }
    [[nodiscard]] float size() const { return _size; }
    void SetSize(float s) { _size = s; }
    void SetAlignment(TextAlign a) { _alignment = a; }
    void SetOutline(Color color, float width) {
        _outlineColor = color;
        _outlineWidth = width;
    }

    void Draw(RenderContext& ctx) override;
    static void Reflect(TypeBuilder<TextRenderer>& t);

private:
    std::string _text;
    Color _color = Color::White();
    float _size = 0.5f;
    TextAlign _alignment = TextAlign::Center;
    std::string _font = "Fonts/DejaVuSans.ttf";
    // World units; 0 draws no outline. Its alpha follows the text's, so fades fade it too.
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;
};

}  // namespace rq

RQ_ENUM_NAMES(rq::TextAlign, {"Left", rq::TextAlign::Left}, {"Center", rq::TextAlign::Center},
              {"Right", rq::TextAlign::Right})
