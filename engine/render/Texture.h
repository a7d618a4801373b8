// Pixels (an SDL surface in RGBA32) uploaded lazily into every SDL renderer that draws them, so
// the window and the off-screen renderer share one atlas. Pixels that can be made again (an image
// file, the grey copies made from one) are let go once a renderer holds its copy and read again
// only if another renderer asks for them; pixels made in code (glyph pages, solids) stay.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace rq {

class GrayPages;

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
        if (!surface_ && reloadable()) LoadNow();
        return surface_;
    }
    // Whether the pixels can be made again after ReleasePixels.
    [[nodiscard]] bool reloadable() const { return (!lazyPath_.empty() || grayOf_) && !failed_; }
    // Whether pixels are held in memory (a read still running on a worker counts).
    [[nodiscard]] bool hasPixels() const { return surface_ != nullptr || pending_.valid(); }
    // Frees the pixels of a reloadable texture (no-op otherwise); the next surface() makes them again.
    void ReleasePixels() const;
    // Starts reading the image of a lazy texture on a worker thread; surface() then waits for it.
    void DecodeAsync() const;
    // Reads the images of every lazy texture in the list at once, one worker each.
    static void DecodeAll(const std::vector<const Texture*>& textures);
    [[nodiscard]] const std::string& name() const { return name_; }
    // Unique for the process (never reused), so caches keyed by it cannot mistake a new texture for a gone one.
    [[nodiscard]] uint64_t uid() const { return uid_; }
    // Changes whenever the pixels do (a glyph atlas that grows); uploads are refreshed then.
    [[nodiscard]] uint32_t version() const { return version_; }
    void MarkChanged() { ++version_; }

    // The grey copies of this texture's regions (the grayscale material); null when the texture
    // has no pixels to copy.
    [[nodiscard]] GrayPages* Grayscale() const;

private:
    friend class GrayPages;
    Texture() = default;
    static uint64_t NextUid();
    void LoadNow() const;
    mutable SDL_Surface* surface_ = nullptr;
    std::string lazyPath_;                    // the image file the pixels come from, if any
    const Texture* grayOf_ = nullptr;         // for a grey page: the texture it copies regions of
    int grayPage_ = 0;                        // and which of its grey pages this is
    struct Decoded {
        SDL_Surface* surface;
        std::string error;
    };
    mutable std::future<Decoded> pending_;    // a read running on a worker
    mutable bool failed_ = false;             // a missing file is reported once, then draws nothing
    std::string name_;
    int width_ = 0, height_ = 0;
    uint64_t uid_ = 0;
    uint32_t version_ = 0;
    mutable std::unique_ptr<GrayPages> gray_;
};

}  // namespace rq
