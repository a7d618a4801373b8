#include "engine/render/DrawList.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/render/Font.h"
#include "engine/render/GrayPages.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace rq {

namespace {
uint8_t To8(float v) { return uint8_t(std::lround(Mathf::Clamp01(v) * 255.0f)); }
// The rect SDL clips to for a clip of pixel rect c (Flush passes it the same).
SDL_Rect SdlClip(const Rect& c) {
    return SDL_Rect{int(std::floor(c.x)), int(std::floor(c.y)), int(std::ceil(c.width)), int(std::ceil(c.height))};
}
}  // namespace

DrawList::Box DrawList::Box::Of(const Vector2* p, int n) {
    Box b{kInf, kInf, -kInf, -kInf};
    for (int i = 0; i < n; ++i) b.Add(p[i]);
    return b;
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    indices_.clear();
    clips_.clear();
    clipStack_.clear();
    UpdateView();
    seq_ = 0;
    transform_ = {};
    layer_ = order_ = 0;
    depth_ = 0;
    grayscale_ = false;
}

void DrawList::SetSort(int layer, int order, float depth) {
    layer_ = layer;
    order_ = order;
    depth_ = depth;
}

void DrawList::PushClip(const Rect& r) {
    Vector2 p[4] = {transform_ * Vector2{r.xMin(), r.yMin()}, transform_ * Vector2{r.xMax(), r.yMin()},
                    transform_ * Vector2{r.xMin(), r.yMax()}, transform_ * Vector2{r.xMax(), r.yMax()}};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    if (!clipStack_.empty()) {  // nested clips intersect
        const Rect& o = clips_[size_t(clipStack_.back())];
        x0 = std::max(x0, o.xMin()), y0 = std::max(y0, o.yMin());
        x1 = std::min(x1, o.xMax()), y1 = std::min(y1, o.yMax());
    }
    if (clips_.empty()) clips_.push_back({});  // slot 0 means "no clip"
    clips_.push_back(Rect::MinMax(x0, y0, std::max(x0, x1), std::max(y0, y1)));
    clipStack_.push_back(int(clips_.size()) - 1);
    UpdateView();
}

void DrawList::PopClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
    UpdateView();
}

void DrawList::SetCullRect(const Rect& pixels) {
    cullRect_ = pixels;
    hasCullRect_ = true;
    UpdateView();
}

void DrawList::SetCulling(bool on) {
    culling_ = on;
    UpdateView();
}

void DrawList::UpdateView() {
    view_ = {-kInf, -kInf, kInf, kInf};
    if (!culling_) return;
    if (hasCullRect_) view_ = {cullRect_.xMin(), cullRect_.yMin(), cullRect_.xMax(), cullRect_.yMax()};
    if (!clipStack_.empty()) {
        const SDL_Rect c = SdlClip(clips_[size_t(clipStack_.back())]);
        view_ = {std::max(view_.x0, float(c.x)), std::max(view_.y0, float(c.y)), std::min(view_.x1, float(c.x + c.w)),
                 std::min(view_.y1, float(c.y + c.h))};
    }
}

Rect DrawList::LocalView() const {
    const float d = transform_.Determinant();
    if (!std::isfinite(view_.x0) || !std::isfinite(view_.y0) || !std::isfinite(view_.x1) || !std::isfinite(view_.y1) ||
        !std::isfinite(d) || d == 0)
        return Rect::MinMax(-kInf, -kInf, kInf, kInf);  // unbounded, or a space that cannot be mapped back
    const Affine2D inv = transform_.Inverse();
    const Vector2 p[4] = {inv * Vector2{view_.x0, view_.y0}, inv * Vector2{view_.x1, view_.y0},
                          inv * Vector2{view_.x0, view_.y1}, inv * Vector2{view_.x1, view_.y1}};
    const Box b = Box::Of(p, 4);
    return Rect::MinMax(b.x0, b.y0, b.x1, b.y1);
}

bool DrawList::Visible(const Rect& r) const {
    const Vector2 p[4] = {transform_ * r.min(), transform_ * r.max(), transform_ * Vector2{r.xMin(), r.yMax()},
                          transform_ * Vector2{r.xMax(), r.yMin()}};
    return !Misses(Box::Of(p, 4));
}

const Texture* DrawList::ToGray(const Texture* texture, size_t firstVertex) {
    GrayPages* gray = texture->Grayscale();
    if (!gray || firstVertex >= vertices_.size()) return texture;
    // The texels the call samples, one more on each side for linear filtering, are what is copied.
    const float w = float(texture->width()), h = float(texture->height());
    float u0 = kInf, v0 = kInf, u1 = -kInf, v1 = -kInf;
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        const DrawVertex& d = vertices_[i];
        u0 = std::min(u0, d.u * w), u1 = std::max(u1, d.u * w);
        v0 = std::min(v0, d.v * h), v1 = std::max(v1, d.v * h);
    }
    const int iw = texture->width(), ih = texture->height();
    const int x0 = std::clamp(int(std::floor(u0)) - 1, 0, iw), x1 = std::clamp(int(std::ceil(u1)) + 1, 0, iw);
    const int y0 = std::clamp(int(std::floor(v0)) - 1, 0, ih), y1 = std::clamp(int(std::ceil(v1)) + 1, 0, ih);
    const GrayPages::Place at = gray->Find(x0, y0, x1, y1);
    // Same texel, same fraction: the page's side is a power of two and the offset whole.
    const float pw = float(at.page->width()), ph = float(at.page->height());
    for (size_t i = firstVertex; i < vertices_.size(); ++i) {
        DrawVertex& d = vertices_[i];
        d.u = (d.u * w + float(at.dx)) / pw;
        d.v = (d.v * h + float(at.dy)) / ph;
    }
    return at.page;
}

DrawList::Item& DrawList::Begin(const Texture* texture, size_t firstVertex) {
    if (grayscale_ && texture) texture = ToGray(texture, firstVertex);
    int clip = clipStack_.empty() ? 0 : clipStack_.back();
    if (!items_.empty()) {
        Item& last = items_.back();
        if (last.layer == layer_ && last.order == order_ && last.depth == depth_ && last.texture == texture &&
            last.clip == clip)
            return last;  // extends the previous run
    }
    items_.push_back(Item{layer_, order_, depth_, seq_++, texture, clip, uint32_t(firstVertex), 0,
                          uint32_t(indices_.size()), 0});
    return items_.back();
}

void DrawList::PushPixel(Vector2 p, Color c, float u, float v) {
    vertices_.push_back(DrawVertex{p.x, p.y, To8(c.r), To8(c.g), To8(c.b), To8(c.a), u, v});
}

void DrawList::Quad(const Texture* texture, const Vector2 pos[4], const Vector2 uv[4], Color color) {
    if (color.a <= 0.0f) return;
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = transform_ * pos[i];
    // A quad goes whole or not at all: SDL's software path draws two triangles that make a rect as
    // one copy, so dropping half of one would change how the other half is drawn.
    if (Misses(Box::Of(p, 4))) return;
    const size_t start = vertices_.size();
    for (int i = 0; i < 4; ++i) PushPixel(p[i], color, uv[i].x, uv[i].y);
    Item& it = Begin(texture, start);
    const int base = int(start - it.v0);
    // bl, tl, br, tr -> (bl, tl, br) and (br, tl, tr)
    const int tri[6] = {0, 1, 2, 2, 1, 3};
    for (int t : tri) indices_.push_back(base + t);
    it.vn += 4;
    it.in += 6;
}

void DrawList::Quad(const Texture* texture, const Rect& d, const Rect& uv, Color color) {
    const Vector2 pos[4] = {{d.xMin(), d.yMin()}, {d.xMin(), d.yMax()}, {d.xMax(), d.yMin()}, {d.xMax(), d.yMax()}};
    const Vector2 t[4] = {{uv.xMin(), uv.yMax()}, {uv.xMin(), uv.yMin()}, {uv.xMax(), uv.yMax()}, {uv.xMax(), uv.yMin()}};
    Quad(texture, pos, t, color);
}

void DrawList::Sprite(const rq::Sprite& s, const Rect& dst, Color color, bool flipX, bool flipY) {
    Rect uv = s.uvRect();
    if (flipX) uv = {uv.xMax(), uv.y, -uv.width, uv.height};
    if (flipY) uv = {uv.x, uv.yMax(), uv.width, -uv.height};
    Quad(s.texture, dst, uv, color);
}

namespace {
// A texture coordinate for the texel boundary `px` of a texture `size` texels wide that survives
// the trip back: renderers that turn coordinates into texel rects (SDL's software path truncates
// u * size) must land on `px` itself, never on the texel before it.
float TexelEdge(float px, float size) {
    float u = px / size;
    while (u * size < px) u = std::nextafter(u, 2.0f);
    return u;
}
}  // namespace

void DrawList::Sliced(const rq::Sprite& s, const Rect& dst, Color color, float upp) {
    if (!s.hasBorder()) {
        Sprite(s, dst, color);
        return;
    }
    float l = s.border[0] * upp, b = s.border[1] * upp, r = s.border[2] * upp, t = s.border[3] * upp;
    // Borders wider than the rect shrink together so the corners never overlap.
    float kx = (l + r > std::fabs(dst.width) && l + r > 0) ? std::fabs(dst.width) / (l + r) : 1.0f;
    float ky = (b + t > std::fabs(dst.height) && b + t > 0) ? std::fabs(dst.height) / (b + t) : 1.0f;
    l *= kx, r *= kx, b *= ky, t *= ky;
    float xs[4] = {dst.xMin(), dst.xMin() + l, dst.xMax() - r, dst.xMax()};
    float ys[4] = {dst.yMin(), dst.yMin() + b, dst.yMax() - t, dst.yMax()};
    float tw = float(s.texture->width()), th = float(s.texture->height());
    // Texture coordinates, v downwards: the sprite's bottom is rect.y + h.
    const float us[4] = {TexelEdge(s.rect.x, tw), TexelEdge(s.rect.x + s.border[0], tw),
                         TexelEdge(s.rect.x + s.rect.width - s.border[2], tw), TexelEdge(s.rect.x + s.rect.width, tw)};
    const float vs[4] = {TexelEdge(s.rect.y + s.rect.height, th), TexelEdge(s.rect.y + s.rect.height - s.border[1], th),
                         TexelEdge(s.rect.y + s.border[3], th), TexelEdge(s.rect.y, th)};
    // On an unrotated target the slice lines go to whole pixels, drawn in pixel space so that no
    // transform rounds them off again: at a fractional scale, a renderer that truncates each
    // piece's position and size on its own leaves a pixel-wide seam between neighbours.
    bool empty[2][3];  // slices with no extent in the local space are left out
    for (int i = 0; i < 3; ++i) empty[0][i] = xs[i + 1] - xs[i] <= 0, empty[1][i] = ys[i + 1] - ys[i] <= 0;
    const Affine2D local = transform_;
    const bool snap = local.b == 0 && local.c == 0 && local.a != 0 && local.d != 0;
    if (snap) {
        for (float& x : xs) x = std::round(local.a * x + local.tx);
        for (float& y : ys) y = std::round(local.d * y + local.ty);
        transform_ = {};
    }
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (empty[0][i] || empty[1][j] || xs[i + 1] == xs[i] || ys[j + 1] == ys[j]) continue;
            const Vector2 pos[4] = {{xs[i], ys[j]}, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}};
            const Vector2 uv[4] = {{us[i], vs[j]}, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}};
            Quad(s.texture, pos, uv, color);
        }
    transform_ = local;
}

void DrawList::Tiled(const rq::Sprite& s, const Rect& dst, Color color, float upp) {
    float tw = s.rect.width * upp, th = s.rect.height * upp;
    if (tw <= 0 || th <= 0 || dst.width <= 0 || dst.height <= 0) return;
    Rect uv = s.uvRect();
    // Guard against a tiny tile flooding the queue.
    if (dst.width / tw * dst.height / th > 20000) return Sprite(s, dst, color);
    for (float y = dst.yMin(); y < dst.yMax() - 1e-5f; y += th) {
        float h = std::min(th, dst.yMax() - y), fv = h / th;
        for (float x = dst.xMin(); x < dst.xMax() - 1e-5f; x += tw) {
            float w = std::min(tw, dst.xMax() - x), fu = w / tw;
            // A cut tile keeps its bottom-left part.
            Rect part{uv.x, uv.yMax() - uv.height * fv, uv.width * fu, uv.height * fv};
            Quad(s.texture, Rect{x, y, w, h}, part, color);
        }
    }
}

void DrawList::Geometry(const Texture* texture, const Vector2* pos, const Vector2* uvs, const Color* colors,
                        int vertexCount, const int* indices, int indexCount, Color tint, int indexBase) {
    if (vertexCount <= 0 || indexCount <= 0 || tint.a <= 0) return;
    // Vertices are mapped first, so the call's pixel bounds come for free; a call that lands wholly
    // outside takes them back.
    const size_t start = vertices_.size();
    Box b{kInf, kInf, -kInf, -kInf};
    for (int i = 0; i < vertexCount; ++i) {
        Color c = colors ? colors[i] * tint : tint;
        Vector2 uv = uvs ? uvs[i] : Vector2{};
        Vector2 p = transform_ * pos[i];
        b.Add(p);
        PushPixel(p, c, uv.x, uv.y);
    }
    if (Misses(b)) {
        vertices_.resize(start);
        return;
    }
    Item& it = Begin(texture, start);
    const int base = int(start - it.v0);
    for (int i = 0; i < indexCount; ++i) {
        int k = indices[i] - indexBase;
        indices_.push_back(base + std::clamp(k, 0, vertexCount - 1));
    }
    it.vn += uint32_t(vertexCount);
    it.in += uint32_t(indexCount);
}

void DrawList::TextOutline(Font& font, std::string_view text, Vector2 origin, float lineHeight, Color color,
                           TextAlign align, float width) {
    // Diagonals pulled in so the outline reads as round rather than square.
    constexpr float d = 0.7071f;
    static constexpr Vector2 kDirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {d, d}, {-d, d}, {d, -d}, {-d, -d}};
    for (Vector2 dir : kDirs) Text(font, text, {origin.x + dir.x * width, origin.y + dir.y * width}, lineHeight, color, align);
}

void DrawList::Text(Font& font, std::string_view text, Vector2 origin, float lineHeight, Color color,
                    TextAlign align) {
    float k = lineHeight / float(font.pixelSize());  // local units per font pixel
    float y = origin.y;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        float w = font.MeasureLine(line) * k;
        float x = origin.x - (align == TextAlign::Center ? w * 0.5f : align == TextAlign::Right ? w : 0.0f);
        char32_t prev = 0;
        for (size_t i = 0; i < line.size();) {
            char32_t ch = Font::NextCodePoint(line, i);
            x += font.Kerning(prev, ch) * k;
            const Font::Glyph& g = font.GetGlyph(ch);
            if (g.valid) {
                const Texture* atlas = g.page;
                float gx = x + g.bearingX * k, top = y + g.top * k;
                Rect uv{g.rect.x / float(atlas->width()), g.rect.y / float(atlas->height()),
                        g.rect.width / float(atlas->width()), g.rect.height / float(atlas->height())};
                Quad(atlas, Rect{gx, top - g.rect.height * k, g.rect.width * k, g.rect.height * k}, uv, color);
            }
            x += g.advance * k;
            prev = ch;
        }
        y -= font.lineHeight() * k;
        start = end + 1;
    }
}

// Triangles of the batch whose pixel bounds miss the cull rect (clips ignored): drawn for nothing,
// because they lie off the target.
int DrawList::CountOffscreen() const {
    if (!hasCullRect_) return 0;
    const float x0 = cullRect_.xMin(), y0 = cullRect_.yMin(), x1 = cullRect_.xMax(), y1 = cullRect_.yMax();
    int n = 0;
    for (size_t k = 0; k + 2 < batchIndices_.size(); k += 3) {
        const DrawVertex& a = batchVertices_[size_t(batchIndices_[k])];
        const DrawVertex& b = batchVertices_[size_t(batchIndices_[k + 1])];
        const DrawVertex& c = batchVertices_[size_t(batchIndices_[k + 2])];
        if (std::max({a.x, b.x, c.x}) <= x0 || std::min({a.x, b.x, c.x}) >= x1 || std::max({a.y, b.y, c.y}) <= y0 ||
            std::min({a.y, b.y, c.y}) >= y1)
            ++n;
    }
    return n;
}

void DrawList::Flush(SDL_Renderer* renderer) {
    lastBatches_ = 0;
    lastTriangles_ = 0;
    lastOffscreen_ = 0;
    sorted_.resize(items_.size());
    for (uint32_t i = 0; i < sorted_.size(); ++i) sorted_[i] = i;
    // Far (larger z) first within the same layer and order, then submission order.
    std::sort(sorted_.begin(), sorted_.end(), [this](uint32_t x, uint32_t y) {
        const Item &a = items_[x], &b = items_[y];
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.seq < b.seq;
    });
    TextureUploads* uploads = renderer ? TextureUploads::For(renderer) : nullptr;
    if (uploads) {
        for (const Item& it : items_) uploads->Want(it.texture);
        uploads->DecodeWanted();
    }
    size_t n = sorted_.size();
    for (size_t i = 0; i < n && renderer;) {
        const Item& first = items_[sorted_[i]];
        batchVertices_.clear();
        batchIndices_.clear();
        size_t j = i;
        for (; j < n; ++j) {
            const Item& it = items_[sorted_[j]];
            if (it.texture != first.texture || it.clip != first.clip) break;
            int base = int(batchVertices_.size());
            batchVertices_.insert(batchVertices_.end(), vertices_.begin() + it.v0, vertices_.begin() + it.v0 + it.vn);
            for (uint32_t k = 0; k < it.in; ++k) batchIndices_.push_back(base + indices_[it.i0 + k]);
        }
        i = j;
        SDL_Texture* tex = nullptr;
        if (first.texture) {
            tex = uploads ? static_cast<SDL_Texture*>(uploads->Get(first.texture)) : nullptr;
            if (!tex) continue;
        }
        if (first.clip > 0) {
            const SDL_Rect r = SdlClip(clips_[size_t(first.clip)]);
            SDL_RenderSetClipRect(renderer, &r);
        } else {
            SDL_RenderSetClipRect(renderer, nullptr);
        }
        const DrawVertex* v = batchVertices_.data();
        SDL_RenderGeometryRaw(renderer, tex, &v->x, sizeof(DrawVertex), reinterpret_cast<const SDL_Color*>(&v->r),
                              sizeof(DrawVertex), &v->u, sizeof(DrawVertex), int(batchVertices_.size()),
                              batchIndices_.data(), int(batchIndices_.size()), sizeof(int));
        ++lastBatches_;
        lastTriangles_ += int(batchIndices_.size() / 3);
        if (measureOffscreen_) lastOffscreen_ += CountOffscreen();
    }
    if (renderer) SDL_RenderSetClipRect(renderer, nullptr);
    Clear();
}

void DrawList::ReadAhead() const {
    for (const Item& it : items_)
        if (it.texture) it.texture->DecodeAsync();
}

// --- uploads ---------------------------------------------------------------------------------

namespace {
std::unordered_map<SDL_Renderer*, TextureUploads*>& UploadRegistry() {
    static std::unordered_map<SDL_Renderer*, TextureUploads*> m;
    return m;
}
}  // namespace

TextureUploads::~TextureUploads() {
    for (auto& [uid, e] : entries_) SDL_DestroyTexture(static_cast<SDL_Texture*>(e.texture));
}

bool TextureUploads::Has(const Texture* t) const {
    for (auto& [uid, e] : entries_)
        if (uid == t->uid()) return true;
    return false;
}

void TextureUploads::Want(const Texture* t) {
    if (!t || t == lastWanted_) return;
    lastWanted_ = t;
    if (t->hasPixels() || !t->reloadable() || Has(t)) return;
    if (std::find(decode_.begin(), decode_.end(), t) == decode_.end()) decode_.push_back(t);
}

void TextureUploads::DecodeWanted() {
    // Images a frame draws for the first time are read together, one worker each, rather than one
    // after another as the batches reach them.
    if (decode_.size() > 1) Texture::DecodeAll(decode_);
    decode_.clear();
    lastWanted_ = nullptr;
}

void* TextureUploads::Get(const Texture* t) {
    for (auto& [uid, e] : entries_) {
        if (uid != t->uid()) continue;
        if (e.version != t->version()) {
            if (SDL_Surface* s = t->surface())
                SDL_UpdateTexture(static_cast<SDL_Texture*>(e.texture), nullptr, s->pixels, s->pitch);
            e.version = t->version();
            t->ReleasePixels();
        }
        return e.texture;
    }
    SDL_Surface* s = t->surface();
    if (!s) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t->width(),
                                         t->height());
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, s->pixels, s->pitch);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    entries_.push_back({t->uid(), Entry{tex, t->version()}});
    // The renderer holds its own copy now; an image file is read again if another renderer needs it.
    t->ReleasePixels();
    return tex;
}

TextureUploads* TextureUploads::For(SDL_Renderer* r) {
    auto& m = UploadRegistry();
    auto it = m.find(r);
    return it == m.end() ? nullptr : it->second;
}
void TextureUploads::Register(SDL_Renderer* r, TextureUploads* u) { UploadRegistry()[r] = u; }
void TextureUploads::Unregister(SDL_Renderer* r) { UploadRegistry().erase(r); }

}  // namespace rq
