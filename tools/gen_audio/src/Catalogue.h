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

// Music loops are long and ship compressed; sounds stay WAV, small and ready to play at once.
constexpr float kMusicVorbisQuality = 0.4f;  // about 128 kbit/s, clean for these synth mixes

const std::vector<ClipSpec>& Catalogue();
// "music_game.ogg", "coin.wav": the file the clip ships as.
std::string FileName(const ClipSpec& spec);
// The file's bytes for a rendered clip. Empty when the encoder fails.
std::vector<uint8_t> EncodeClip(const ClipSpec& spec, const Buffer& rendered);
// Rendered, cleaned and normalised: what goes into the file.
Buffer RenderClip(const ClipSpec& spec);
const ClipSpec* FindClip(const std::string& name);

}  // namespace rq::audiogen
