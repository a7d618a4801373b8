#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>

#include "engine/core/Log.h"

namespace rq {

namespace {
std::atomic<uint64_t> g_nextUid{1};

SDL_Surface* ToRgba(SDL_Surface* s) {
    if (!s || s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}
}  // namespace

Texture::Texture(SDL_Surface* surface, std::string name)
    : surface_(ToRgba(surface)), name_(std::move(name)), uid_(g_nextUid++) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
        SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_BLEND);
    }
}

Texture::~Texture() {
    if (surface_) SDL_FreeSurface(surface_);
}

std::unique_ptr<Texture> Texture::Load(const std::string& path) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        Log::Warning("cannot read image " + path + ": " + IMG_GetError());
        return nullptr;
    }
    return std::make_unique<Texture>(s, path);
}

std::unique_ptr<Texture> Texture::Lazy(const std::string& path, int width, int height) {
    std::unique_ptr<Texture> t(new Texture());
    t->name_ = path;
    t->lazyPath_ = path;
    t->width_ = width;
    t->height_ = height;
    t->uid_ = g_nextUid++;
    return t;
}

void Texture::LoadNow() const {
    std::string path = std::move(lazyPath_);
    lazyPath_.clear();  // one attempt: a missing file is reported once, then draws nothing
    SDL_Surface* s = ToRgba(IMG_Load(path.c_str()));
    if (!s) {
        Log::Warning("cannot read image " + path + ": " + IMG_GetError());
        return;
    }
    if (s->w != width_ || s->h != height_) Log::Warning("image " + path + " is not the size its atlas says");
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    surface_ = s;
}

std::unique_ptr<Texture> Texture::Solid(int w, int h, uint32_t rgba) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = px + y * s->pitch + x * 4;
            p[0] = uint8_t(rgba >> 24);
            p[1] = uint8_t(rgba >> 16);
            p[2] = uint8_t(rgba >> 8);
            p[3] = uint8_t(rgba);
        }
    return std::make_unique<Texture>(s, "solid");
}

const Texture* Texture::Grayscale() const {
    if (gray_ && grayVersion_ == version_) return gray_.get();
    if (!surface()) return this;
    SDL_Surface* g = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < height_; ++y) {
        const uint8_t* src = static_cast<const uint8_t*>(surface()->pixels) + y * surface()->pitch;
        uint8_t* dst = static_cast<uint8_t*>(g->pixels) + y * g->pitch;
        for (int x = 0; x < width_; ++x) {
            const uint8_t* s = src + x * 4;
            auto l = uint8_t((299 * s[0] + 587 * s[1] + 114 * s[2]) / 1000);
            dst[x * 4 + 0] = dst[x * 4 + 1] = dst[x * 4 + 2] = l;
            dst[x * 4 + 3] = s[3];
        }
    }
    gray_ = std::make_unique<Texture>(g, name_ + "#gray");
    grayVersion_ = version_;
    return gray_.get();
}

}  // namespace rq
