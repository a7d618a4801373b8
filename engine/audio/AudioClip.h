// A sound loaded from shipped content ("Audio/coin.wav"). Clips are shared and cached by path; the
// bytes stay in memory so any backend can decode them on first play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace rq {

class AudioClip {
public:
    // Cached by content path. Null (with a warning) when the file is missing or not a PCM WAV.
    static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
    // A clip from WAV bytes in memory (generated sounds, tests); not cached. Null when unreadable.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes);
    static void ClearCache();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] double length() const { return length_; }  // seconds
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    AudioClip() = default;
    std::string path_;
    std::vector<uint8_t> bytes_;
    double length_ = 0;
    int channels_ = 0;
    int frequency_ = 0;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;

// Content names a clip by its path: "_clip": "Audio/coin.wav" (or null).
template <>
struct FieldTraits<AudioClipPtr> {
    static void Read(const Json& j, AudioClipPtr& v, LoadContext& c);
    static void Write(const AudioClipPtr& v, Json& j, SaveContext&) { j = v ? Json(v->path()) : Json(nullptr); }
    static void Copy(AudioClipPtr& d, const AudioClipPtr& s, CopyContext&) { d = s; }
};

}  // namespace rq
