// Ogg Vorbis: how the game ships its clips (SDL_mixer decodes it), about a tenth of the WAV's size.
// Decoding is here so tests can hear what the file will hold.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Buffer.h"

namespace rq::audiogen {

// Variable bit rate at `quality` (-0.1 to 1; 0.4 is about 128 kbit/s for stereo). Deterministic:
// the same buffer gives the same bytes, so builds stay reproducible. Empty on an encoder failure.
std::vector<uint8_t> EncodeVorbis(const Buffer& b, float quality);
// Null unless the bytes open as an Ogg Vorbis stream at kSampleRate with one or two channels.
std::optional<Buffer> DecodeVorbis(const std::vector<uint8_t>& bytes);

}  // namespace rq::audiogen
