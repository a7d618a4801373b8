// Decodes an Ogg Vorbis clip a block at a time while it plays, so a music loop costs its compressed
// bytes and a decoder's few kilobytes instead of tens of megabytes of samples, and starts at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace rq {

class VorbisStream {
public:
    // Null when the clip's bytes do not open as Ogg Vorbis.
    static std::unique_ptr<VorbisStream> Open(AudioClipPtr clip);
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Writes up to `frames` interleaved stereo 16-bit frames (a mono clip on both sides) and
    // returns how many it wrote: fewer only once a one-shot has ended. A loop goes on from its
    // first frame without a gap. Allocates nothing once the first blocks are decoded.
    size_t Read(int16_t* out, size_t frames, bool loop);
    // Adds the next `frames` frames at `volume` (0..kFullVolume) onto interleaved stereo `out`,
    // saturating: how a mixer layers several streams into one buffer.
    void MixInto(int16_t* out, size_t frames, int volume, bool loop);
    static constexpr int kFullVolume = 128;
    [[nodiscard]] bool ended() const { return ended_; }

private:
    struct File;
    friend struct VorbisStreamIo;
    VorbisStream() = default;
    AudioClipPtr clip_;  // holds the bytes the decoder reads
    std::unique_ptr<File> file_;
    std::vector<int16_t> scratch_;  // one decoded block, sized once so that mixing never allocates
    size_t at_ = 0;                 // read position in the clip's bytes
    int channels_ = 0;
    bool ended_ = false;
};

}  // namespace rq
