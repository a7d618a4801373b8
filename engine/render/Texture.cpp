/*
 * Holds images as RGBA32 surfaces whose pixels can come and go while the Texture lives. A lazy
 * texture starts with only a path and a size; DecodeAsync can begin the read on a worker, and
 * LoadNow collects that result or reads the file itself. ReleasePixels drops what can be made
 * again. A gray page is painted from its original instead of a file. Loading happens inside const
 * methods, so a const Texture still changes its pixel state.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"
#include "engine/core/Workers.h"
#include "engine/render/GrayPages.h"

namespace rq {

namespace {
// Atomic, so textures made on different threads cannot draw the same number.
std::atomic<uint64_t> g_nextUid{1};

// Takes over s: it comes back as it is, or is freed in favour of a converted copy. A failed
// conversion gives null, with the original gone too.
SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// Safe on any thread: SDL keeps its error text per thread, so it is taken along with the result.
SDL_Surface* ReadImage(const std::string& path, std::string& error) {
    SDL_Surface* s = ToRgba(IMG_Load(path.c_str()));
    if (!s) error = IMG_GetError();
    return s;
}

// The image library sets itself up on first use, which is not safe from two threads at once.
void ImageLibraryReady() {
    // A local static is initialised once, and other threads arriving meanwhile wait for it.
    static const bool ready = [] {
        IMG_Init(IMG_INIT_PNG);
        return true;
    }();
    (void)ready;
}

}  // namespace

// Owns the surface from here on, and conversion may free it at once, so the caller must not use
// its pointer again.
Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(ToRgba(surface)), name_(std::move(name)), uid_(NextUid()) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    }
}

Texture::~Texture() {
    if (pending_.valid()) {
        // Waits for a read still under way, since its surface has no other owner and would leak.
        Decoded d = pending_.get();
        if (d.surface) SDL_FreeSurface(d.surface);
    }
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Warning("cannot read image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    auto t = std::make_unique<Texture>(s, path);
    if (t->surface_) t->lazyPath_ = path;  // read again after an upload lets the pixels go
    return t;
}

std::unique_ptr<Texture> Texture::Lazy(const std::string& path, int width, int height) {
    std::unique_ptr<Texture> t(new Texture());
    t->name_ = path;
    t->lazyPath_ = path;
    t->width_ = width;
    t->height_ = height;
    t->uid_ = NextUid();
    return t;
}

void Texture::DecodeAsync() const {
    if (surface_ || pending_.valid() || lazyPath_.empty() || failed_) return;
    ImageLibraryReady();
    // The job gets its own copy of the path and touches nothing of this object.
    pending_ = Workers::Run([path = lazyPath_] {
        Decoded d{nullptr, {}};
        d.surface = ReadImage(path, d.error);
        return d;
    });
}

void Texture::DecodeAll(const std::vector<const Texture*>& textures) {
    // All reads are started before the first result is asked for, so they can overlap.
    for (const Texture* t : textures) t->DecodeAsync();
    for (const Texture* t : textures) (void)t->surface();
}

void Texture::LoadNow() const {
    SDL_Surface* s = nullptr;
    if (grayOf_) {
        // Made from the original; pixels read only for this are let go again.
        const bool had = grayOf_->hasPixels();
        s = grayOf_->gray_->Paint(grayPage_);
        if (!had) grayOf_->ReleasePixels();
        if (!s) failed_ = true;
        surface_ = s;
        return;
    }
    std::string error;
    if (pending_.valid()) {
        Decoded d = pending_.get();
        s = d.surface;
        error = std::move(d.error);
    } else {
        s = ReadImage(lazyPath_, error);
    }
    if (!s) {
        failed_ = true;  // one attempt: a missing file is reported once, then draws nothing
        Log::Warning("cannot read image " + lazyPath_ + ": " + error);
        return;
    }
    if (s->w != width_ || s->h != height_) Log::Warning("image " + lazyPath_ + " is not the size its atlas says");
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    surface_ = s;
}

void Texture::ReleasePixels() const {
    if (!reloadable()) return;
    if (pending_.valid()) {
        Decoded d = pending_.get();
        if (d.surface) SDL_FreeSurface(d.surface);
    }
    if (surface_) SDL_FreeSurface(surface_);
    // Null marks the pixels as absent; otherwise the freed surface would still be in use.
    surface_ = nullptr;
}

std::unique_ptr<Texture> Texture::Solid(int w, int h, uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px + y * s->pitch + x * 4;
            // The colour is 0xRRGGBBAA, so 0xFF000080 is red at about half alpha. Writing single
            // bytes gives the order RGBA32 has in memory on any machine, and rows step by pitch,
            // which may exceed w * 4.
            p[0] = uint8_t(rgba >> 24);
            p[1] = uint8_t(rgba >> 16);
            p[2] = uint8_t(rgba >> 8);
            p[3] = uint8_t(rgba);
        }
    return std::make_unique<Texture>(s, "solid");
}

GrayPages* Texture::Grayscale() const {
    if (!gray_) {
        // Without pixels or a way to get them there is nothing to paint from. Otherwise the pages
        // are made once and belong to this texture.
        if (!hasPixels() && !reloadable()) return nullptr;
        gray_ = std::make_unique<GrayPages>(*this);
    }
    return gray_.get();
}

uint64_t Texture::NextUid() { return g_nextUid++; }

}  // namespace rq
