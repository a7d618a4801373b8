// 16-bit PCM WAV at 44.1 kHz: encoding for the files, decoding so tests can read them back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Buffer.h"

namespace rq::audiogen {

std::vector<uint8_t> EncodeWav(const Buffer& b);
// Null unless the bytes are a 16-bit PCM WAV at kSampleRate with one or two channels.
std::optional<Buffer> DecodeWav(const std::vector<uint8_t>& bytes);
// Rounds to 16 bits and back: the signal exactly as the file will hold it.
Buffer Quantise(const Buffer& b);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace rq::audiogen
