// The draw-order queue every picture goes through (world renderers and the interface alike).
//
//   DrawList list;
//   list.SetTransform(cameraWorldToPixels * objectToWorld);   // positions below are in that space
//   list.SetSort(layerValue, order, depth);                    // applies to the items that follow
//   list.Sprite(*sprite, Rect{-0.5f, -0.5f, 1, 1}, Color::White());
//   list.Sliced(*panel, Rect{0, 0, 4, 2}, tint, unitsPerPixel);
//   list.Tiled(*tile, Rect{0, 0, 10, 1}, tint, unitsPerPixel);
//   list.Geometry(texture, positions, uvs, colors, count, indices, indexCount);
//   list.Text(*font, "Hello", {x, baseline}, lineHeight, colour, TextAlign::Center);
//   list.PushClip(Rect{...}); ... list.PopClip();              // clip to a rect of the current space
//   list.SetCullRect(Rect{0, 0, w, h});                        // the target, in pixels
//   list.Flush(renderer);                                      // sort, batch and draw; then empty
//
// Local spaces are y-up (world and canvas units alike); the final transform maps to SDL's y-down
// pixels (Affine2D::FlipY for a y-up pixel space). Items sort by (layer, order, depth far to near,
// submission); consecutive items with the same key, texture and clip share one SDL_RenderGeometry
// call. Buffers are kept between frames, so steady-state drawing allocates nothing.
//
// Culling: once the target's pixel rect is set, a quad or a Geometry call whose pixel bounds lie
// wholly outside it (or outside the current clip) is dropped before anything is queued. Those
// edges lie on whole pixels, and a primitive that only touches one from outside covers no pixel
// centre, so frames stay identical. Renderers with many parts ask LocalView() first and submit
// only the parts that overlap it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"

struct SDL_Renderer;

namespace rq {

class Texture;
class Font;
struct Sprite;
enum class TextAlign;

struct DrawVertex {
    float x, y;          // pixels after the transform
    uint8_t r, g, b, a;
    float u, v;
};

class DrawList {
public:
    void Clear();
    void SetTransform(const Affine2D& m) { transform_ = m; }
    [[nodiscard]] const Affine2D& transform() const { return transform_; }
    void SetSort(int layer, int order, float depth = 0.0f);
    // Starts reading on workers the images of every texture queued so far that has none in memory,
    // without drawing anything.
    void ReadAhead() const;
    // The grayscale material: textures are drawn in luminance.
    void SetGrayscale(bool on) { grayscale_ = on; }
    [[nodiscard]] bool grayscale() const { return grayscale_; }
    void PushClip(const Rect& localRect);
    void PopClip();
    // The pixel rect of the target; kept across Clear and Flush. Until set nothing is culled.
    void SetCullRect(const Rect& pixels);
    // Off draws everything (for measuring what culling saves); on by default.
    void SetCulling(bool on);
    [[nodiscard]] bool culling() const { return culling_; }
    // The visible part of the target (cull rect and current clip) mapped back into the current
    // local space, as a box that holds every local point that can land on a visible pixel.
    [[nodiscard]] Rect LocalView() const;
    // False when a rect of the current local space cannot touch a visible pixel.
    [[nodiscard]] bool Visible(const Rect& localRect) const;

    // An axis-aligned rect of the local space showing `uv` of the texture (v down: uv.y is the top).
    void Quad(const Texture* texture, const Rect& dst, const Rect& uv, Color color);
    // Any four corners, in the order bottom-left, top-left, bottom-right, top-right.
    void Quad(const Texture* texture, const Vector2 pos[4], const Vector2 uv[4], Color color);
    // The whole sprite stretched over dst.
    void Sprite(const rq::Sprite& sprite, const Rect& dst, Color color, bool flipX = false, bool flipY = false);
    // Nine-slice: corners keep their size (border pixels x unitsPerPixel), edges and centre stretch.
    // Borders are scaled down together when dst is smaller than they are.
    void Sliced(const rq::Sprite& sprite, const Rect& dst, Color color, float unitsPerPixel);
    // Repeats the sprite (at its own size, pixels x unitsPerPixel) from dst's bottom-left corner;
    // the last row and column are cut, not squeezed.
    void Tiled(const rq::Sprite& sprite, const Rect& dst, Color color, float unitsPerPixel);
    // Triangles; colors may be null (white). The tint multiplies every vertex colour. Indices count
    // from `indexBase`: a run of a larger mesh passes its own vertices and the mesh's indices.
    void Geometry(const Texture* texture, const Vector2* positions, const Vector2* uvs, const Color* colors,
                  int vertexCount, const int* indices, int indexCount, Color tint = Color::White(),
                  int indexBase = 0);
    // One or more lines (split at '\n'); `origin` is the baseline of the first line at the
    // alignment point; `lineHeight` is the font's pixel size mapped into local units.
    void Text(Font& font, std::string_view utf8, Vector2 origin, float lineHeight, Color color, TextAlign align);
    // The same text drawn eight times around `origin`, `width` local units out: an outline to draw
    // before the text itself.
    void TextOutline(Font& font, std::string_view utf8, Vector2 origin, float lineHeight, Color color,
                     TextAlign align, float width);

    // Sorts, batches and draws everything, then empties the list.
    void Flush(SDL_Renderer* renderer);
    [[nodiscard]] size_t itemCount() const { return items_.size(); }
    [[nodiscard]] size_t vertexCount() const { return vertices_.size(); }
    // The queued vertices, already in pixels, in submission order (four a quad).
    [[nodiscard]] const std::vector<DrawVertex>& vertices() const { return vertices_; }
    // Number of SDL_RenderGeometry calls of the last Flush.
    [[nodiscard]] int lastBatchCount() const { return lastBatches_; }
    // Triangles the last Flush handed to the renderer.
    [[nodiscard]] int lastTriangleCount() const { return lastTriangles_; }
    // Of those, the ones wholly outside the cull rect, counted only while measuring (a check per
    // triangle): what culling is there to remove.
    void SetMeasureOffscreen(bool on) { measureOffscreen_ = on; }
    [[nodiscard]] bool measuringOffscreen() const { return measureOffscreen_; }
    [[nodiscard]] int lastOffscreenTriangleCount() const { return lastOffscreen_; }

private:
    struct Item {
        int layer, order;
        float depth;
        uint32_t seq;
        const Texture* texture;
        int clip;
        uint32_t v0, vn, i0, in;
    };
    struct Box {
        float x0, y0, x1, y1;
        void Add(Vector2 p) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        static Box Of(const Vector2* p, int n);
    };
    // The item the vertices queued from `firstVertex` on belong to (a new one or the last extended).
    // For the grayscale material: the grey page that holds what the call's vertices sample, their
    // texture coordinates moved into it.
    const Texture* ToGray(const Texture* texture, size_t firstVertex);
    Item& Begin(const Texture* texture, size_t firstVertex);
    void PushPixel(Vector2 pixel, Color c, float u, float v);
    void UpdateView();
    // Touching an edge from outside is missing it: no pixel centre lies on the edge.
    [[nodiscard]] bool Misses(const Box& b) const {
        return b.x1 <= view_.x0 || b.x0 >= view_.x1 || b.y1 <= view_.y0 || b.y0 >= view_.y1;
    }
    [[nodiscard]] int CountOffscreen() const;

    Affine2D transform_;
    int layer_ = 0, order_ = 0;
    float depth_ = 0;
    bool grayscale_ = false;
    std::vector<Rect> clips_;          // pixel rects (x, y top-left), index 0 = none
    std::vector<int> clipStack_;
    std::vector<Item> items_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<uint32_t> sorted_;
    std::vector<DrawVertex> batchVertices_;
    std::vector<int> batchIndices_;
    uint32_t seq_ = 0;
    int lastBatches_ = 0;
    int lastTriangles_ = 0;
    int lastOffscreen_ = 0;
    bool measureOffscreen_ = false;
    bool culling_ = true;
    bool hasCullRect_ = false;
    Rect cullRect_;
    static constexpr float kInf = std::numeric_limits<float>::infinity();
    Box view_{-kInf, -kInf, kInf, kInf};  // what is tested: the cull rect within SDL's clip
};

// Uploads of Textures into one SDL renderer, refreshed when a texture's pixels change.
class TextureUploads {
public:
    explicit TextureUploads(SDL_Renderer* r) : renderer_(r) {}
    ~TextureUploads();
    TextureUploads(const TextureUploads&) = delete;
    TextureUploads& operator=(const TextureUploads&) = delete;
    // The SDL_Texture* (as void*) for a texture; null when it cannot be uploaded.
    void* Get(const Texture* texture);
    [[nodiscard]] bool Has(const Texture* texture) const;
    // Notes a texture about to be drawn; DecodeWanted then reads at once the images of every noted
    // texture this renderer has not uploaded yet.
    void Want(const Texture* texture);
    void DecodeWanted();
    // Uploads for the renderer in use (set by whoever owns that renderer).
    static TextureUploads* For(SDL_Renderer* r);
    static void Register(SDL_Renderer* r, TextureUploads* u);
    static void Unregister(SDL_Renderer* r);

private:
    SDL_Renderer* renderer_;
    struct Entry {
        void* texture;
        uint32_t version;
    };
    std::vector<std::pair<uint64_t, Entry>> entries_;
    std::vector<const Texture*> decode_;
    const Texture* lastWanted_ = nullptr;
};

}  // namespace rq
