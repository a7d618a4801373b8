#include "engine/audio/AudioDevice.h"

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
}  // namespace

void Start(bool headless) {
    if (headless) {
        Current() = std::make_unique<SilentAudioDevice>();
        return;
    }
    std::string error;
    if (auto sdl = SdlAudioDevice::Open(error)) {
        Current() = std::move(sdl);
        return;
    }
    Log::Warning("no sound device (" + error + "); playing silently");
    Current() = std::make_unique<SilentAudioDevice>();
}

void Shutdown() { Current().reset(); }

AudioDevice& Device() {
    auto& device = Current();
    if (!device) device = std::make_unique<SilentAudioDevice>();
    return *device;
}

void SetDevice(std::unique_ptr<AudioDevice> device) { Current() = std::move(device); }

}  // namespace rq::Audio

RQ_PLUGIN(audio, 300, [](rq::Engine&, const rq::AppOptions& options) { rq::Audio::Start(options.headless); },
          [] { rq::Audio::Shutdown(); })
