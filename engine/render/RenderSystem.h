// Drawing of a frame: every enabled camera by depth (its renderers sorted by layer, order and z),
// then the interface overlay on top. In a window it draws with SDL's hardware renderer; headless
// runs draw nothing unless asked for an off-screen frame (screenshots, tests), which uses SDL's
// software renderer on a surface so no display is needed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace rq {

class Camera;

struct FrameImage {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // row-major, top row first
    [[nodiscard]] Color At(int x, int y) const;
    [[nodiscard]] bool empty() const { return rgba.empty(); }
};

class RenderSystem : public EngineSystem {
public:
    static constexpr int kOrder = 900;
    // The largest off-screen frame side. SDL's software renderer overflows inside its triangle
    // filler on bigger targets (a level frame of 6000x4096 crashes it; 4096x4096 draws fine).
    static constexpr int kMaxFrameSide = 4096;
    [[nodiscard]] static bool FrameSizeAllowed(int w, int h) {
        return w > 0 && h > 0 && w <= kMaxFrameSide && h <= kMaxFrameSide;
    }
    RenderSystem();
    ~RenderSystem() override;

    // The system plugged into the running engine, if any.
    [[nodiscard]] static RenderSystem* Get();

    void BeginFrame() override;
    void Render() override;
    void Shutdown() override;
    // Starts making the window's renderer on a worker, right after the window opens, so it is
    // ready when the first frame draws; the render system takes it then.
    static void BeginWindowRenderer(SDL_Window* window);
    // Before the window closes: waits for a renderer begun and never taken (a run that stopped
    // before drawing) and destroys it.
    static void DiscardWindowRenderer();
    // Called before the first scene loads: in a window, the pages the scene names are read on
    // workers while it loads. A no-op without a window.
    void StartWindow();
    // Seconds from the start of the process to the first frame shown in the window; 0 before it.
    [[nodiscard]] double firstPresentSeconds() const { return firstPresent_; }

    // Draws cameras then the overlay into any SDL renderer whose target is w x h pixels.
    void DrawFrame(SDL_Renderer* renderer, int w, int h);
    // Renders the current state into a fresh w x h picture; empty (and logged) when the size is not
    // allowed or the renderer cannot be made.
    [[nodiscard]] FrameImage RenderOffscreen(int w, int h);
    // Same, written as PNG. False when it could not be written.
    bool RenderOffscreenPng(const std::string& path, int w, int h);
    // A screenshot taken at the first drawn frame whose unpaused frame-clock time (the clock input
    // scripts run on) is at least `atSeconds`. One that cannot be written, or is still pending at
    // shutdown, reports Failure::Output.
    void ScheduleScreenshot(const std::string& path, double atSeconds, int w, int h);
    [[nodiscard]] bool screenshotsPending() const;

    // The interface layer draws here after every camera, into pixel space (y down, origin top-left;
    // use Affine2D::FlipY(h) for a y-up space). Arguments: the list, target width, target height.
    [[nodiscard]] Callback<DrawList&, int, int>& onDrawOverlay() { return overlay_; }
    // Drawing statistics of the last frame: SDL_RenderGeometry calls and triangles submitted.
    [[nodiscard]] int lastBatchCount() const { return lastBatches_; }
    [[nodiscard]] int lastTriangleCount() const { return lastTriangles_; }
    // Frames drawn so far, into any target: tells whether the figures above are new.
    [[nodiscard]] int64_t framesDrawn() const { return framesDrawn_; }
    // Culling of what lies off the target (on by default); off draws everything, for comparisons.
    void SetCulling(bool on) { list_.SetCulling(on); }
    // While on, frames also count the submitted triangles that lie wholly off the target.
    void SetMeasureOffscreen(bool on) { list_.SetMeasureOffscreen(on); }
    [[nodiscard]] int lastOffscreenTriangleCount() const { return lastOffscreen_; }

private:
    void EnsureWindowRenderer();
    // The renderer BeginWindowRenderer made (null, with the error when it failed, or when none was begun).
    static SDL_Renderer* TakeWindowRenderer(std::string& error);
    void DrawCamera(Camera& cam, SDL_Renderer* r, int w, int h);
    // Queues what a camera shows into the draw list.
    void Submit(Camera& cam, int w, int h);
    void ReadAheadFirstFrame();
    bool readAhead_ = false;  // a window's first frame reads its pages ahead
    SDL_Renderer* Offscreen(int w, int h);

    SDL_Renderer* window_ = nullptr;
    std::unique_ptr<TextureUploads> windowUploads_;
    SDL_Surface* offSurface_ = nullptr;
    SDL_Renderer* offRenderer_ = nullptr;
    std::unique_ptr<TextureUploads> offUploads_;
    DrawList list_;
    std::vector<Camera*> cameras_;
    Callback<DrawList&, int, int> overlay_;
    struct Shot {
        std::string path;
        double at;
        int w, h;
        bool done;
    };
    std::vector<Shot> shots_;
    int lastBatches_ = 0;
    int lastTriangles_ = 0;
    int lastOffscreen_ = 0;
    int64_t framesDrawn_ = 0;
    void AddFlushStats();
    double firstPresent_ = 0;
};

}  // namespace rq
