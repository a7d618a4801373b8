#include "engine/audio/AudioDevice.h"

#include <atomic>
#include <string>
#include <thread>

#include "engine/audio/DeferredAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Plugins.h"

namespace rq::Audio {

namespace {
std::unique_ptr<AudioDevice>& Current() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

// The device being opened by BeginOpen.
struct Opening {
    std::thread worker;
    std::atomic<bool> done{false};
    std::unique_ptr<SdlAudioDevice> made;
    std::string error;
    DeferredAudioDevice* standIn = nullptr;  // Start installed it: it gets the device when ready
};
Opening& Pending() {
    static Opening o;
    return o;
}

// Waits for the worker; returns what it opened (null, with the reason in `error`, if nothing).
std::unique_ptr<SdlAudioDevice> JoinOpening(std::string& error) {
    Opening& o = Pending();
    if (o.worker.joinable()) o.worker.join();
    o.done = false;
    o.standIn = nullptr;
    error = std::move(o.error);
    o.error.clear();
    return std::move(o.made);
}

// The device, or silence with one warning saying why there is none.
std::unique_ptr<AudioDevice> OrSilence(std::unique_ptr<SdlAudioDevice> sdl, const std::string& error) {
    if (sdl) return sdl;
    Log::Warning("no sound device (" + error + "); playing silently");
    return std::make_unique<SilentAudioDevice>();
}

// Hands the opened device to the stand-in, once the worker is done (or at once when `wait`).
void HandOver(bool wait) {
    Opening& o = Pending();
    if (!o.standIn || (!wait && !o.done.load(std::memory_order_acquire))) return;
    DeferredAudioDevice* standIn = o.standIn;
    std::string error;
    auto sdl = JoinOpening(error);
    standIn->Attach(OrSilence(std::move(sdl), error));
}

// Each frame: the device takes over as soon as it is open, even if nothing plays meanwhile.
struct HandOverSystem final : EngineSystem {
    void BeginFrame() override { HandOver(false); }
} g_handOver;
}  // namespace

void BeginOpen() {
    Opening& o = Pending();
    if (o.worker.joinable() || Current()) return;
    o.done = false;
    o.worker = std::thread([&o] {
        o.made = SdlAudioDevice::Open(o.error);
        o.done.store(true, std::memory_order_release);
    });
}

void Start(bool headless) {
    Opening& o = Pending();
    if (headless) {
        std::string ignored;
        JoinOpening(ignored);  // a device opened for nothing is closed again
        Current() = std::make_unique<SilentAudioDevice>();
        return;
    }
    if (o.worker.joinable()) {
        auto standIn = std::make_unique<DeferredAudioDevice>();
        o.standIn = standIn.get();
        Current() = std::move(standIn);
        return;
    }
    std::string error;
    auto sdl = SdlAudioDevice::Open(error);
    Current() = OrSilence(std::move(sdl), error);
}

void FinishOpening() { HandOver(true); }

void Shutdown() {
    std::string ignored;
    JoinOpening(ignored);
    Current().reset();
}

AudioDevice& Device() {
    auto& device = Current();
    if (!device) device = std::make_unique<SilentAudioDevice>();
    HandOver(false);
    return *device;
}

void SetDevice(std::unique_ptr<AudioDevice> device) {
    std::string ignored;
    JoinOpening(ignored);
    Current() = std::move(device);
}

}  // namespace rq::Audio

RQ_PLUGIN(audio, 300, [](rq::Engine& engine, const rq::AppOptions& options) {
    rq::Audio::Start(options.headless);
    engine.AddSystem(&rq::Audio::g_handOver, 300);
}, [] { rq::Audio::Shutdown(); })
