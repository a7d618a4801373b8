/*
 * Turns the bytes of a sound file into an AudioClip by checking its headers and working out its
 * length, while the bytes themselves are stored undecoded. Load looks in a cache shared under one
 * lock, then resolves and reads the file and hands the bytes to FromBytes, which tries Ogg Vorbis
 * first and falls back to FromWav. Reading a clip field from JSON ends in the same Load, so fields
 * naming the same path share one clip until ClearCache.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace rq {

namespace {
uint32_t Le16(const uint8_t* p) { return p[0] | (p[1] << 8); }
// Assembled byte by byte, so neither alignment nor the host's byte order matters: 44 AC 00 00
// gives 0xAC44, which is 44100.
uint32_t Le32(const uint8_t* p) { return Le16(p) | (Le16(p + 2) << 16); }

struct WavFormat {
    int channels = 0, frequency = 0, bits = 0;
    uint32_t dataBytes = 0;
};

// Reads the header only: enough to know the length without decoding a sample.
bool ParseWav(const std::vector<uint8_t>& b, WavFormat& f) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return false;
    // Each chunk is a 4-byte tag, a 4-byte size and the payload, so at least 8 bytes must be left
    // to go on; unknown tags are skipped. The walk ends at "data", so "fmt " has to come before
    // it: otherwise channels is still 0 and the file is refused.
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
        // Chunks are padded to an even size, and the pad byte is not counted in the size: a
        // payload of 5 bytes moves on by 8 + 5 + 1 = 14.
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return false;
}

uint64_t Le64(const uint8_t* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

// An Ogg page header is 27 bytes, then one lacing byte per segment, then the body.
constexpr size_t kOggHeader = 27;

// The identification header (channels, rate) on the first page and the last page's granule
// position, which for Vorbis is the stream's length in frames: no packet is decoded.
bool ParseVorbis(const std::vector<uint8_t>& b, int& channels, int& frequency, uint64_t& frames) {
    if (b.size() < kOggHeader || std::memcmp(b.data(), "OggS", 4) != 0) return false;
    // Byte 26 is the segment count. With one segment the body starts at 27 + 1 = 28, which puts
    // the channel count at byte 39 and the rate at bytes 40 to 43.
    size_t body = kOggHeader + b[26];
    if (body + 16 > b.size() || b[body] != 1 || std::memcmp(b.data() + body + 1, "vorbis", 6) != 0) return false;
    channels = b[body + 11];
    frequency = static_cast<int>(Le32(b.data() + body + 12));
    // Searches backwards for the last page. The first index tried is size - 27, where a whole page
    // header just fits, so the 8 granule bytes read below stay inside the buffer; the size check
    // at the top keeps the subtraction from wrapping.
    for (size_t at = b.size() - kOggHeader + 1; at-- > 0;) {
        if (std::memcmp(b.data() + at, "OggS", 4) != 0) continue;
        frames = Le64(b.data() + at + 6);
        // A page of headers only (a stream cut short) has no audio to give a length to.
        return at > 0 && channels > 0 && frequency > 0 && frames != ~uint64_t{0};
    }
    return false;
}

std::mutex cacheMutex;
// Built on first use. Callers hold cacheMutex for as long as they use the map.
std::unordered_map<std::string, AudioClipPtr>& Cache() {
    static std::unordered_map<std::string, AudioClipPtr> cache;
    return cache;
}
}  // namespace

AudioClipPtr AudioClip::FromWav(std::string name, std::vector<uint8_t> bytes) {
    WavFormat f;
    if (!ParseWav(bytes, f)) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->path_ = std::move(name);
    clip->channels_ = f.channels;
    clip->frequency_ = f.frequency;
    size_t frameBytes = static_cast<size_t>(f.channels) * (f.bits / 8);
    // The integer division drops a partial last frame. For 16-bit stereo at 44100 Hz a frame is 4
    // bytes, so 88200 data bytes are 22050 frames, or 0.5 seconds. ParseWav accepts only positive
    // channels and at least 8 bits, so neither divisor is zero.
    clip->length_ = static_cast<double>(f.dataBytes / frameBytes) / f.frequency;
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClipPtr AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    int channels = 0, frequency = 0;
    uint64_t frames = 0;
    // The bytes are moved only once the Vorbis check has failed, so FromWav receives them whole.
    // Ogg data refused here comes back null from there, as it has no RIFF tag.
    if (!ParseVorbis(bytes, channels, frequency, frames)) return FromWav(std::move(name), std::move(bytes));
    auto clip = std::shared_ptr<AudioClip>(new AudioClip());
    clip->path_ = std::move(name);
    clip->format_ = Format::Vorbis;
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    clip->length_ = static_cast<double>(frames) / frequency;
    clip->bytes_ = std::move(bytes);
    return clip;
}

AudioClipPtr AudioClip::Load(const std::string& contentPath) {
    // Held through the file read as well, so two threads asking for the same new path get one
    // clip; the second waits and finds it cached.
    std::lock_guard lock(cacheMutex);
    auto& cache = Cache();
    if (auto it = cache.find(contentPath); it != cache.end()) return it->second;
    std::string full = Assets::Resolve(contentPath);
    auto bytes = full.empty() ? std::nullopt : Files::ReadAll(full);
    // Failures are not cached: the next Load of this path tries the file again and warns again.
    if (!bytes) {
        Log::Warning("audio clip not found: " + contentPath);
        return nullptr;
    }
    auto clip = FromBytes(contentPath, std::move(*bytes));
    if (!clip) {
        Log::Warning("audio clip is neither a PCM WAV nor an Ogg Vorbis file: " + contentPath);
        return nullptr;
    }
    cache.emplace(contentPath, clip);
    return clip;
}

// Drops only the cache's own references. Clips held elsewhere live on, and a later Load of the
// same path makes a separate object.
void AudioClip::ClearCache() {
    std::lock_guard lock(cacheMutex);
    Cache().clear();
}

// A null clears the field, a value of the wrong kind leaves it as it was, and a path that fails to
// load sets it to null and reports a problem.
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
