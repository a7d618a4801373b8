// A sound loaded from shipped content ("Audio/coin.wav", "Audio/music_game.ogg"). Clips are shared
// and cached by path; the file's bytes stay in memory, as they are, so any backend can decode them
// when it plays them (Ogg Vorbis a few kilobytes at a time: music is never held decoded).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace rq {

class AudioClip {
public:
    enum class Format { Wav, Vorbis };

    // Cached by content path. Null (with a warning) when the file is missing or neither a PCM WAV
    // nor an Ogg Vorbis stream.
    static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
    // A clip from WAV or Ogg Vorbis bytes in memory (tests, generated sounds); not cached. Only
    // headers are read, so this is cheap. Null when unreadable.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
    // As FromBytes, for WAV only.
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::vector<uint8_t> bytes);
    static void ClearCache();

    [[nodiscard]] const std::string& path() const { return path_; }
    [[nodiscard]] Format format() const { return format_; }
    [[nodiscard]] double length() const { return length_; }  // seconds
    [[nodiscard]] int channels() const { return channels_; }
    [[nodiscard]] int frequency() const { return frequency_; }
    [[nodiscard]] const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    AudioClip() = default;
    std::string path_;
    std::vector<uint8_t> bytes_;
    Format format_ = Format::Wav;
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
