/*
 * Plays a Vorbis clip from its compressed bytes in memory. Open passes the stream object itself to
 * libvorbisfile as the data source, so the callbacks in VorbisStreamIo fetch bytes from the clip
 * and move the shared position at_. Read turns the decoded floats into stereo 16-bit frames, and
 * MixInto calls Read block by block and adds the result to a buffer. Both stop once ended_ is set,
 * and nothing here clears it again.
 */
#include "engine/audio/VorbisStream.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace rq {

struct VorbisStream::File {
    OggVorbis_File vf{};
};

namespace {
constexpr size_t kScratchFrames = 1024;

VorbisStream* Self(void* p) { return static_cast<VorbisStream*>(p); }
}  // namespace

// libvorbisfile reads through callbacks; these read the clip's bytes in memory.
struct VorbisStreamIo {
    static size_t Read(void* dst, size_t size, size_t count, void* self) {
        auto* s = Self(self);
        const auto& bytes = s->clip_->bytes();
        // at_ stays within the clip: Seek refuses targets outside it, and this method adds no more
        // than is left. So the subtraction cannot wrap, and at the end n is 0.
        size_t n = std::min(size * count, bytes.size() - s->at_);
        if (n) std::memcpy(dst, bytes.data() + s->at_, n);
        s->at_ += n;
        return size ? n / size : 0;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto* s = Self(self);
        auto size = static_cast<ogg_int64_t>(s->clip_->bytes().size());
        ogg_int64_t base = whence == SEEK_CUR ? static_cast<ogg_int64_t>(s->at_) : whence == SEEK_END ? size : 0;
        if (base + offset < 0 || base + offset > size) return -1;
        s->at_ = static_cast<size_t>(base + offset);
        return 0;
    }
    static long Tell(void* self) { return static_cast<long>(Self(self)->at_); }
};

std::unique_ptr<VorbisStream> VorbisStream::Open(AudioClipPtr clip) {
    if (!clip || clip->format() != AudioClip::Format::Vorbis) return nullptr;
    auto s = std::unique_ptr<VorbisStream>(new VorbisStream());
    s->clip_ = std::move(clip);
    s->file_ = std::make_unique<File>();
    // The null entry is the close callback: there is nothing to close, as clip_ holds the bytes.
    ov_callbacks io{VorbisStreamIo::Read, VorbisStreamIo::Seek, nullptr, VorbisStreamIo::Tell};
    if (ov_open_callbacks(s.get(), &s->file_->vf, nullptr, 0, io) != 0) {
        // The destructor calls ov_clear whenever file_ is set, so a decoder that failed to open is
        // dropped first.
        s->file_.reset();
        return nullptr;
    }
    vorbis_info* info = ov_info(&s->file_->vf, -1);
    s->channels_ = info ? info->channels : 0;
    if (s->channels_ < 1 || s->channels_ > 2) return nullptr;
    s->scratch_.resize(2 * kScratchFrames);
    return s;
}

VorbisStream::~VorbisStream() {
    if (file_) ov_clear(&file_->vf);
}

size_t VorbisStream::Read(int16_t* out, size_t frames, bool loop) {
    size_t done = 0;
    bool rewound = false;  // a loop that yields nothing after a rewind is broken, not endless
    while (done < frames && !ended_) {
        float** pcm = nullptr;
        int section = 0;
        long n = ov_read_float(&file_->vf, &pcm, static_cast<int>(frames - done), &section);
        if (n > 0) {
            rewound = false;
            for (long i = 0; i < n; ++i) {
                // For mono, channels_ - 1 is 0, so both sides read the same channel.
                float l = pcm[0][i], r = pcm[channels_ - 1][i];
                out[2 * done] = static_cast<int16_t>(std::clamp(l, -1.0f, 1.0f) * 32767.0f);
                out[2 * done + 1] = static_cast<int16_t>(std::clamp(r, -1.0f, 1.0f) * 32767.0f);
                ++done;
            }
        } else if (n == OV_HOLE) {
            continue;  // a damaged page: skip it and go on
        } else if (loop && n == 0 && !rewound && ov_pcm_seek(&file_->vf, 0) == 0) {
            rewound = true;
        } else {
            ended_ = true;
        }
    }
    return done;
}

void VorbisStream::MixInto(int16_t* out, size_t frames, int volume, bool loop) {
    for (size_t at = 0; at < frames && !ended_;) {
        size_t got = Read(scratch_.data(), std::min(frames - at, kScratchFrames), loop);
        for (size_t i = 0; i < 2 * got; ++i) {
            // A sample of 10000 at volume 64 adds 5000; onto 30000 that makes 35000, which is
            // stored as 32767.
            int v = out[2 * at + i] + scratch_[i] * volume / kFullVolume;
            out[2 * at + i] = static_cast<int16_t>(std::clamp(v, -32768, 32767));
        }
        at += got;
    }
}

}  // namespace rq
