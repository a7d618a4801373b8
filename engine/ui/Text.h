// A text label in a rect: nine alignments, word wrapping or overflow, a fixed size or the largest
// size that fits (best fit). Line breaking and size fitting are cached and redone only when the
// text, the rect or a setting changes; glyphs come from the font's atlas, rasterised once.
#pragma once

#include <string>
#include <vector>

#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace rq {

class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft = 0, UpperCenter, UpperRight,
        MiddleLeft, MiddleCenter, MiddleRight,
        LowerLeft, LowerCenter, LowerRight,
    };

    static void Reflect(TypeBuilder<Text>& t);
    void Populate(const GraphicContext& ctx) override;

    [[nodiscard]] const std::string& text() const { return _text; }
    void SetText(std::string s) { _text = std::move(s); }
    [[nodiscard]] int fontSize() const { return _fontSize; }
    void SetFontSize(int s) { _fontSize = s; }

    // Lays the text out for a rect (canvas units) and a screen scale; cached.
    struct Layout {
        std::vector<std::string> lines;
        float size = 0;  // canvas units per line of the font's pixel size
        float width = 0;
    };
    const Layout& LayoutFor(Vector2 rectSize, float pixelsPerUnit);

    std::string _text;
    std::string _font = "Fonts/DejaVuSans.ttf";
    int _fontSize = 32;
    Anchor _alignment = Anchor::UpperLeft;
    bool _wrap = true;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    float _lineSpacing = 1.0f;
    // An outline of this width (canvas units) keeps light text readable over busy art; 0 is none.
    Color _outlineColor = Color::Black();
    float _outlineWidth = 0;

private:
    [[nodiscard]] Font* FontFor(float canvasSize, float pixelsPerUnit) const;
    void Break(Font* font, float size, float maxWidth, std::vector<std::string>& out, float& widest) const;
    [[nodiscard]] float LineWidth(Font* font, float size, std::string_view line) const;

    struct Key {
        std::string text;
        Vector2 rect;
        float ppu = 0;
        int fontSize = 0, minSize = 0, maxSize = 0;
        bool wrap = false, bestFit = false;
        float spacing = 0;
        std::string font;
    };
    Key key_;
    Layout layout_;
    bool laidOut_ = false;
};

}  // namespace rq

RQ_ENUM_NAMES(rq::Text::Anchor, {"UpperLeft", rq::Text::Anchor::UpperLeft},
              {"UpperCenter", rq::Text::Anchor::UpperCenter}, {"UpperRight", rq::Text::Anchor::UpperRight},
              {"MiddleLeft", rq::Text::Anchor::MiddleLeft}, {"MiddleCenter", rq::Text::Anchor::MiddleCenter},
              {"MiddleRight", rq::Text::Anchor::MiddleRight}, {"LowerLeft", rq::Text::Anchor::LowerLeft},
              {"LowerCenter", rq::Text::Anchor::LowerCenter}, {"LowerRight", rq::Text::Anchor::LowerRight})
