#include "engine/audio/AudioDevice.h"

#include <string>
#include <thread>

#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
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
    std::unique_ptr<SdlAudioDevice> made;
    std::string error;
    bool taken = false;  // Start asked for it: the first Device() installs it
};
Opening& Pending() {
    static Opening o;
    return o;
}

// Waits for the worker; returns what it opened (null, with the reason in `error`, if nothing).
std::unique_ptr<SdlAudioDevice> JoinOpening(std::string& error) {
    Opening& o = Pending();
    if (o.worker.joinable()) o.worker.join();
    o.taken = false;
    error = std::move(o.error);
    o.error.clear();
    return std::move(o.made);
}

void Install(std::unique_ptr<SdlAudioDevice> sdl, const std::string& error) {
    if (sdl) {
        Current() = std::move(sdl);
        return;
    }
    Log::Warning("no sound device (" + error + "); playing silently");
    Current() = std::make_unique<SilentAudioDevice>();
}
}  // namespace

void BeginOpen() {
    Opening& o = Pending();
    if (o.worker.joinable() || Current()) return;
    o.worker = std::thread([&o] { o.made = SdlAudioDevice::Open(o.error); });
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
        Current().reset();
        o.taken = true;
        return;
    }
    std::string error;
    Install(SdlAudioDevice::Open(error), error);
}

void Shutdown() {
    std::string ignored;
    JoinOpening(ignored);
    Current().reset();
}

AudioDevice& Device() {
    auto& device = Current();
    if (!device) {
        if (Pending().taken) {
            std::string error;
            auto sdl = JoinOpening(error);
            Install(std::move(sdl), error);
        } else {
            device = std::make_unique<SilentAudioDevice>();
        }
    }
    return *device;
}

void SetDevice(std::unique_ptr<AudioDevice> device) {
    std::string ignored;
    JoinOpening(ignored);
    Current() = std::move(device);
}

}  // namespace rq::Audio

RQ_PLUGIN(audio, 300, [](rq::Engine&, const rq::AppOptions& options) { rq::Audio::Start(options.headless); },
          [] { rq::Audio::Shutdown(); })
