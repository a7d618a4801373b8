// Pixels kept in memory (an SDL surface in RGBA32) and uploaded lazily into every SDL renderer
// that draws them, so the window and the off-screen renderer can share one atlas.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace rq {

class Texture {
public:
    // Takes ownership; the surface is converted to RGBA32 when it is in another format.
    explicit Texture(SDL_Surface* surface, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // PNG (or anything SDL_image reads); null with a logged warning when unreadable.
    static std::unique_ptr<Texture> Load(const std::string& path);
    // Reads the image only when its pixels are first needed: a run that never draws (headless) or
    // never shows a page (another map's theme) never pays its memory. Size is known up front.
    static std::unique_ptr<Texture> Lazy(const std::string& path, int width, int height);
    // A w x h texture filled with one colour (0xRRGGBBAA).
    static std::unique_ptr<Texture> Solid(int w, int h, uint32_t rgba);

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] SDL_Surface* surface() const {
        if (!surface_ && !lazyPath_.empty()) LoadNow();
        return surface_;
    }
    [[nodiscard]] const std::string& name() const { return name_; }
    // Unique for the process (never reused), so caches keyed by it cannot mistake a new texture for a gone one.
    [[nodiscard]] uint64_t uid() const { return uid_; }
    // Changes whenever the pixels do (a glyph atlas that grows); uploads are refreshed then.
    [[nodiscard]] uint32_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    // The same picture in luminance (the grayscale material), made on first request.
    [[nodiscard]] const Texture* Grayscale() const;

private:
    Texture() = default;
    void LoadNow() const;
    mutable SDL_Surface* surface_ = nullptr;
    mutable std::string lazyPath_;
    std::string name_;
    int width_ = 0, height_ = 0;
    uint64_t uid_ = 0;
    uint32_t version_ = 0;
    mutable std::unique_ptr<Texture> gray_;
    mutable uint32_t grayVersion_ = 0;
};

}  // namespace rq
