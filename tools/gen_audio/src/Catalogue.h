// Every clip the game ships, by file name, with its kind and loudness target.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Buffer.h"

namespace rq::audiogen {

enum class ClipKind { Sound, Music };

// Sounds peak at -3 dBFS; music sits lower so effects stay clear above it.
constexpr float kSoundPeakDb = -3.0f;
constexpr float kMusicPeakDb = -8.0f;

struct ClipSpec {
    std::string name;  // file name without extension
    ClipKind kind;
    std::function<Buffer()> render;  // raw mix
};

// Every clip ships as Ogg Vorbis, a tenth of its WAV's size; about 128 kbit/s for stereo, which
// keeps these synth mixes clean.
constexpr float kVorbisQuality = 0.4f;

const std::vector<ClipSpec>& Catalogue();
// "music_game.ogg": the file the clip ships as.
std::string FileName(const ClipSpec& spec);
// The file's bytes for a rendered clip. Empty when the encoder fails.
std::vector<uint8_t> EncodeClip(const ClipSpec& spec, const Buffer& rendered);
// Rendered, cleaned and normalised: what goes into the file.
Buffer RenderClip(const ClipSpec& spec);
const ClipSpec* FindClip(const std::string& name);

}  // namespace rq::audiogen
