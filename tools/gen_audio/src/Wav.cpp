/*
 * Writes buffers as 16-bit PCM WAV bytes and reads such bytes back by walking their chunks.
 * Encoding and quantising share one float-to-integer conversion, and decoding divides by the same
 * scale, so a quantised buffer matches what an encoded one decodes to. Numbers are stored and read
 * a byte at a time, low byte first, whatever the host's byte order.
 */
#include "Wav.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

namespace rq::audiogen {

namespace {
// Keeps only the low 16 bits: 0x1234 is stored as 0x34, 0x12.
void Put16(std::vector<uint8_t>& o, uint32_t v) {
    o.push_back(static_cast<uint8_t>(v & 0xFF));
    o.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& o, uint32_t v) {
    Put16(o, v & 0xFFFF);
    Put16(o, v >> 16);
}
void PutTag(std::vector<uint8_t>& o, const char* tag) {
    for (int i = 0; i < 4; ++i) o.push_back(static_cast<uint8_t>(tag[i]));
}
uint32_t Get16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Get32(const uint8_t* p) { return Get16(p) | (Get16(p + 2) << 16); }

// Clamping first keeps loud samples from wrapping round. The scale is symmetric, so -1 gives
// -32767, and 0.5 gives 16383.5, rounded away from zero to 16384.
int16_t ToPcm(float x) {
    return static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767.0f));
}
}  // namespace

std::vector<uint8_t> EncodeWav(const Buffer& b) {
    auto channels = static_cast<uint32_t>(b.channels);
    auto dataBytes = static_cast<uint32_t>(b.frames() * channels * 2);
    std::vector<uint8_t> o;
    o.reserve(44 + dataBytes);
    PutTag(o, "RIFF");
    // The size counts what follows this field: the remaining 36 header bytes plus the samples.
    Put32(o, 36 + dataBytes);
    PutTag(o, "WAVE");
    PutTag(o, "fmt ");
    Put32(o, 16);
    Put16(o, 1);  // PCM
    Put16(o, channels);
    Put32(o, kSampleRate);
    // Bytes per second, then bytes per frame: 176400 and 4 for stereo.
    Put32(o, kSampleRate * channels * 2);
    Put16(o, channels * 2);
    Put16(o, 16);
    PutTag(o, "data");
    Put32(o, dataBytes);
    for (size_t i = 0; i < b.frames(); ++i)
        for (uint32_t c = 0; c < channels; ++c) Put16(o, static_cast<uint16_t>(ToPcm(b.ch[c][i])));
    return o;
}

std::optional<Buffer> DecodeWav(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) || std::memcmp(bytes.data() + 8, "WAVE", 4))
        return std::nullopt;
    int channels = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint8_t* chunk = bytes.data() + at;
        uint32_t size = Get32(chunk + 4);
        // A chunk claiming more bytes than remain rejects the file, so the reads below stay within
        // the vector.
        if (at + 8 + size > bytes.size()) return std::nullopt;
        if (!std::memcmp(chunk, "fmt ", 4) && size >= 16) {
            channels = static_cast<int>(Get16(chunk + 10));
            if (Get16(chunk + 8) != 1 || Get32(chunk + 12) != kSampleRate || Get16(chunk + 22) != 16 ||
                channels < 1 || channels > 2)
                return std::nullopt;
        } else if (!std::memcmp(chunk, "data", 4) && channels) {
            // Whole frames only: 10 bytes of stereo give 2 frames and the last 2 bytes are
            // dropped.
            size_t frames = size / (2 * channels);
            Buffer b(channels, frames);
            for (size_t i = 0; i < frames; ++i)
                for (int c = 0; c < channels; ++c) {
                    auto v = static_cast<int16_t>(Get16(chunk + 8 + 2 * (i * channels + c)));
                    b.ch[c][i] = static_cast<float>(v) / 32767.0f;
                }
            return b;
        }
        // Chunks are padded to even length, so one of 5 bytes advances by 14: 8 of header, 5 of
        // content, 1 of padding.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

Buffer Quantise(const Buffer& b) {
    Buffer q = b;
    for (int c = 0; c < q.channels; ++c)
        for (float& v : q.ch[c]) v = static_cast<float>(ToPcm(v)) / 32767.0f;
    return q;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open makes the write do nothing and leaves the stream failed, so it also returns
    // false here.
    return static_cast<bool>(f);
}

}  // namespace rq::audiogen
