#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/Failure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"
#include "engine/core/SmallSort.h"
#include "engine/core/Time.h"
#include "engine/core/Workers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace rq {

Color FrameImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
    const uint8_t* p = rgba.data() + (size_t(y) * size_t(width) + size_t(x)) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

namespace {
// Taken when the library loads, before main: the origin of the first-present time.
const auto g_processStart = std::chrono::steady_clock::now();
}  // namespace

RenderSystem::RenderSystem() = default;

RenderSystem::~RenderSystem() { Shutdown(); }

RenderSystem* RenderSystem::Get() {
    Engine* e = Engine::Current();
    return e ? e->FindSystem<RenderSystem>() : nullptr;
}

void RenderSystem::Shutdown() {
    // A run that ended before a screenshot's time leaves no file: say so, as for a failed write.
    for (auto& s : shots_) {
        if (s.done) continue;
        Log::Error("screenshot " + s.path + " at " + std::to_string(s.at) + " s was not taken: the run ended at " +
                   std::to_string(Time::unscaledTime()) + " s");
        Failures::Report(Failure::Output);
    }
    shots_.clear();
    if (!window_) {  // a renderer still being made is waited for, then destroyed
        std::string ignored;
        window_ = TakeWindowRenderer(ignored);
    }
    if (window_) {
        TextureUploads::Unregister(window_);
        windowUploads_.reset();
        SDL_DestroyRenderer(window_);
        window_ = nullptr;
    }
    if (offRenderer_) {
        TextureUploads::Unregister(offRenderer_);
        offUploads_.reset();
        SDL_DestroyRenderer(offRenderer_);
        offRenderer_ = nullptr;
    }
    if (offSurface_) {
        SDL_FreeSurface(offSurface_);
        offSurface_ = nullptr;
    }
}

namespace {
// One tiny draw of each kind a frame makes (a blended, linearly filtered texture in the pages'
// format, and a blended rectangle), finished but not shown: a software GL driver compiles its
// shaders for these states here, on the renderer's worker, instead of inside the first present.
void WarmUp(SDL_Renderer* r) {
    SDL_Texture* tex = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 2, 2);
    if (tex) {
        const uint32_t px[4] = {0xffffffffu, 0x80ffffffu, 0x80ffffffu, 0xffffffffu};
        SDL_UpdateTexture(tex, nullptr, px, 8);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        const SDL_Vertex v[3] = {{{0, 0}, {255, 255, 255, 255}, {0, 0}},
                                 {{2, 0}, {255, 255, 255, 200}, {1, 0}},
                                 {{0, 2}, {255, 255, 255, 255}, {0, 1}}};
        SDL_RenderGeometry(r, tex, v, 3, nullptr, 0);
    }
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 128);
    const SDL_Rect rect{0, 0, 2, 2};
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_RenderFlush(r);
    if (tex) SDL_DestroyTexture(tex);
}

SDL_Renderer* MakeWindowRenderer(SDL_Window* win, std::string& error, bool warmUp) {
    // The desktop GL renderer compiles all of its GLSL programs up front (about 15 ms with a
    // software driver); everything drawn here is a texture or flat colour, modulated by vertex
    // colours and blended, which its fixed-function path draws the same, compiled when first used.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
    SDL_Renderer* r = SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r) r = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    if (!r) error = SDL_GetError();
    else if (warmUp) WarmUp(r);
    return r;
}

// The window's renderer being made on a worker (BeginWindowRenderer), taken by the render system.
struct Making {
    std::thread worker;
    SDL_Renderer* made = nullptr;
    std::string error;
};
Making& Pending() {
    static Making m;
    return m;
}
}  // namespace

void RenderSystem::BeginWindowRenderer(SDL_Window* win) {
    Making& m = Pending();
    if (!win || m.worker.joinable()) return;
    // Only where a context may move between threads as SDL's GL renderer does it (X11, where it is
    // measured); elsewhere (phones, other desktops) the first frame makes it on the main thread.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::string_view(driver) != "x11") return;
    // Nothing on the main thread draws into the window until the first frame, which waits for
    // this; the worker lets go of the OpenGL context so the main thread can take it.
    // Threads made while the worker loads the driver would wait for it: the page decoders come first.
    Workers::Start();
    m.worker = std::thread([&m, win] {
        m.made = MakeWindowRenderer(win, m.error, true);
        if (m.made) SDL_GL_MakeCurrent(win, nullptr);
    });
}

SDL_Renderer* RenderSystem::TakeWindowRenderer(std::string& error) {
    Making& m = Pending();
    if (!m.worker.joinable()) return nullptr;
    m.worker.join();
    error = std::move(m.error);
    m.error.clear();
    return std::exchange(m.made, nullptr);
}

void RenderSystem::DiscardWindowRenderer() {
    std::string ignored;
    if (SDL_Renderer* r = TakeWindowRenderer(ignored)) SDL_DestroyRenderer(r);
}

void RenderSystem::StartWindow() {
    readAhead_ = Platform::window() != nullptr;
    if (readAhead_) SpriteAtlas::SetReadAhead(true);
}

void RenderSystem::BeginFrame() {
    // As early in the first frame as its scene is there, so the reads overlap the frame's work.
    if (readAhead_ && !window_ && !Camera::All().empty()) {
        readAhead_ = false;
        ReadAheadFirstFrame();
    }
}

void RenderSystem::ReadAheadFirstFrame() {
    // The first frame's draw calls are made once without drawing, so that the pages it shows and
    // content did not name (sprites chosen in code) are read on workers while the frame runs and
    // the window's renderer is being finished.
    int w = 0, h = 0;
    SDL_GetWindowSize(static_cast<SDL_Window*>(Platform::window()), &w, &h);
    if (w <= 0 || h <= 0) return;
    Camera::SetTargetSize(w, h);
    list_.SetCullRect(Rect{0, 0, float(w), float(h)});
    cameras_.assign(Camera::All().begin(), Camera::All().end());
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) Submit(*c, w, h);
    overlay_.Invoke(list_, w, h);
    list_.ReadAhead();
    list_.Clear();
    Camera::SetTargetSize(0, 0);
}

void RenderSystem::EnsureWindowRenderer() {
    if (window_) return;
    std::string error;
    window_ = TakeWindowRenderer(error);
    if (!window_ && error.empty() && Platform::window())
        window_ = MakeWindowRenderer(static_cast<SDL_Window*>(Platform::window()), error, false);
    if (!window_) {
        if (!error.empty()) Log::Error("cannot create a renderer for the window: " + error);
        return;
    }
    windowUploads_ = std::make_unique<TextureUploads>(window_);
    TextureUploads::Register(window_, windowUploads_.get());
}

void RenderSystem::Render() {
    for (auto& s : shots_) {
        if (s.done || Time::unscaledTime() + 1e-6 < s.at) continue;
        s.done = true;
        if (RenderOffscreenPng(s.path, s.w, s.h))
            Log::Info("screenshot " + s.path + " at " + std::to_string(Time::unscaledTime()) + " s: " +
                      std::to_string(lastTriangles_) + " triangles" +
                      (list_.measuringOffscreen() ? ", " + std::to_string(lastOffscreen_) + " wholly off-screen" : ""));
        else
            Failures::Report(Failure::Output);
    }
    if (readAhead_ && !window_) {
        readAhead_ = false;
        ReadAheadFirstFrame();
    }
    EnsureWindowRenderer();
    if (!window_) return;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(window_, &w, &h);
    Camera::SetTargetSize(w, h);
    DrawFrame(window_, w, h);
    Camera::SetTargetSize(0, 0);
    SDL_RenderPresent(window_);
    if (firstPresent_ == 0) {
        firstPresent_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - g_processStart).count();
        // tools/perf/startup.sh reads this line.
        char line[64];
        std::snprintf(line, sizeof line, "first frame presented %.3f s after start", firstPresent_);
        Log::Info(line);
        // Later scenes read their pages when first drawn; what the first one read and did not show goes.
        SpriteAtlas::SetReadAhead(false);
        SpriteAtlas::ReleaseUnusedPages();
    }
}

void RenderSystem::DrawCamera(Camera& cam, SDL_Renderer* r, int w, int h) {
    if (cam.clearFlags() == Camera::ClearFlags::SolidColor) {
        Color c = cam.backgroundColor();
        SDL_SetRenderDrawColor(r, uint8_t(c.r * 255), uint8_t(c.g * 255), uint8_t(c.b * 255), 255);
        SDL_RenderClear(r);
    }
    Submit(cam, w, h);
    list_.Flush(r);
    AddFlushStats();
}

void RenderSystem::Submit(Camera& cam, int w, int h) {
    float ppu = float(h) / (2.0f * std::max(cam.orthographicSize(), 1e-6f));
    RenderContext ctx{list_, cam.WorldToPixels(w, h), cam.ViewRect(), ppu, &cam};
    int mask = cam.cullingMask();
    for (Renderer* rd : Renderer::All()) {
        if (!rd->isActiveAndEnabled()) continue;
        int layer = rd->gameObject()->layer();
        if (layer >= 0 && layer < 32 && !(mask & (1 << layer))) continue;
        rd->Draw(ctx);
    }
}

void RenderSystem::AddFlushStats() {
    lastBatches_ += list_.lastBatchCount();
    lastTriangles_ += list_.lastTriangleCount();
    lastOffscreen_ += list_.lastOffscreenTriangleCount();
}

void RenderSystem::DrawFrame(SDL_Renderer* r, int w, int h) {
    lastBatches_ = lastTriangles_ = lastOffscreen_ = 0;
    ++framesDrawn_;
    // Cameras and the interface alike cover the whole target.
    list_.SetCullRect(Rect{0, 0, float(w), float(h)});
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    cameras_.assign(Camera::All().begin(), Camera::All().end());
    StableSortSmall(cameras_.begin(), cameras_.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    if (cameras_.empty()) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
    }
    for (Camera* c : cameras_)
        if (c->isActiveAndEnabled()) DrawCamera(*c, r, w, h);
    list_.Clear();
    overlay_.Invoke(list_, w, h);
    list_.Flush(r);
    AddFlushStats();
}

SDL_Renderer* RenderSystem::Offscreen(int w, int h) {
    if (offSurface_ && (offSurface_->w != w || offSurface_->h != h)) {
        TextureUploads::Unregister(offRenderer_);
        offUploads_.reset();
        SDL_DestroyRenderer(offRenderer_);
        SDL_FreeSurface(offSurface_);
        offRenderer_ = nullptr;
        offSurface_ = nullptr;
    }
    if (!offSurface_) {
        offSurface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!offSurface_) return nullptr;
        offRenderer_ = SDL_CreateSoftwareRenderer(offSurface_);
        if (!offRenderer_) return nullptr;
        offUploads_ = std::make_unique<TextureUploads>(offRenderer_);
        TextureUploads::Register(offRenderer_, offUploads_.get());
    }
    return offRenderer_;
}

FrameImage RenderSystem::RenderOffscreen(int w, int h) {
    FrameImage img;
    if (!FrameSizeAllowed(w, h)) {
        Log::Error("off-screen frame " + std::to_string(w) + "x" + std::to_string(h) + " refused: each side must be 1 to " +
                   std::to_string(kMaxFrameSide) + " pixels");
        return img;
    }
    SDL_Renderer* r = Offscreen(w, h);
    if (!r) {
        Log::Error(std::string("cannot create the off-screen renderer: ") + SDL_GetError());
        return img;
    }
    Camera::SetTargetSize(w, h);
    DrawFrame(r, w, h);
    Camera::SetTargetSize(0, 0);
    SDL_RenderFlush(r);
    img.width = w;
    img.height = h;
    img.rgba.resize(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        std::memcpy(img.rgba.data() + size_t(y) * size_t(w) * 4,
                    static_cast<const uint8_t*>(offSurface_->pixels) + y * offSurface_->pitch, size_t(w) * 4);
    // The frame is opaque: cameras clear to a solid colour.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = 255;
    return img;
}

bool RenderSystem::RenderOffscreenPng(const std::string& path, int w, int h) {
    FrameImage img = RenderOffscreen(w, h);
    if (img.empty()) return false;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(img.rgba.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    bool ok = s && IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log::Error("cannot write screenshot " + path + ": " + SDL_GetError());
    if (s) SDL_FreeSurface(s);
    return ok;
}

void RenderSystem::ScheduleScreenshot(const std::string& path, double atSeconds, int w, int h) {
    shots_.push_back(Shot{path, atSeconds, w, h, false});
}

bool RenderSystem::screenshotsPending() const {
    return std::any_of(shots_.begin(), shots_.end(), [](const Shot& s) { return !s.done; });
}

}  // namespace rq
