#include "engine/audio/AudioClip.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace rq {

namespace {
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

struct WavFormat {
    int channels = 0, frequency = 0, bits = 0;
    uint32_t dataBytes = 0;
};

// Reads the header only: enough to know the length without decoding a sample.
bool ParseWav(const std::vector<uint8_t>& b, WavFormat& f) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    for (size_t at = 12; at + 8 <= b.size();) {
        const uint8_t* chunk = b.data() + at;
        uint32_t size = Le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16 && at + 8 + 16 <= b.size()) {
            if (Le16(chunk + 8) != 1) return false;  // PCM only
            f.channels = static_cast<int>(Le16(chunk + 10));
            f.frequency = static_cast<int>(Le32(chunk + 12));
            f.bits = static_cast<int>(Le16(chunk + 22));
        } else if (!std::memcmp(chunk, "data", 4)) {
            // A truncated file still plays what it holds.
            f.dataBytes = static_cast<uint32_t>(std::min<size_t>(size, b.size() - at - 8));
            return f.channels > 0 && f.frequency > 0 && (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
        }
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return false;
}

std::mutex cacheMutex;
std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}
}  // namespace

AudioClipPtr AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes) {
    WavFormat f;
    if (!ParseWav(bytes, f)) return nullptr;
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->path_ = std::move(name);
    clip->channels_ = f.channels;
    clip->frequency_ = f.frequency;
    size_t frameBytes = static_cast<size_t>(f.channels) * (f.bits / 8);
    clip->length_ = static_cast<double>(f.dataBytes / frameBytes) / f.frequency;
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClipPtr AudioClip::Load(const std::string& contentPath) {
    std::lock_guard lock(cacheMutex);
    auto& cache = Cache();
    if (auto it = cache.find(contentPath); it != cache.end()) return it->second;
    std::string full = Assets::Resolve(contentPath);
    auto bytes = full.empty() ? std::nullopt : Files::ReadAll(full);
    if (!bytes) {
        Log::Warning("audio clip not found: " + contentPath);
        return nullptr;
    }
    auto clip = FromWav(contentPath, std::move(*bytes));
    if (!clip) {
        Log::Warning("audio clip is not a PCM WAV file: " + contentPath);
        return nullptr;
    }
    cache.emplace(contentPath, clip);
    return clip;
}

void AudioClip::ClearCache() {
    std::lock_guard lock(cacheMutex);
    Cache().clear();
}

void FieldTraits<AudioClipPtr>::Read(const Json& j, AudioClipPtr& v, LoadContext& c) {
    if (j.is_null()) {
        v.reset();
        return;
    }
    if (!detail::CheckKind(c, j.is_string(), "a clip path", j)) return;
    v = AudioClip::Load(j.get<std::string>());
    if (!v) c.Problem("audio clip \"" + j.get<std::string>() + "\" cannot be loaded");
}

}  // namespace rq
