/*
 * Converts between sample buffers and Ogg Vorbis bytes held in memory. Encoding writes three
 * header packets, then feeds the samples in chunks, draining finished blocks into packets and
 * pages after each one, and ends with an explicit end of stream. Decoding lets vorbisfile pull
 * bytes through a read callback and collects float samples until the stream ends. Both directions
 * release the library's state before they return.
 */
#include "Vorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace rq::audiogen {

namespace {
// A fixed stream serial: libogg would otherwise take whatever the caller picks, and a random one
// would make every build's files differ.
constexpr int kSerial = 0x52510001;
constexpr size_t kChunkFrames = 1024;

// Page memory belongs to the ogg stream and may be reused by its next call, so header and body are
// copied at once.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the encoder's state so that every exit path clears it.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // Stays false until the dsp, block and stream are all set up, so the destructor leaves them
    // alone when encoding stops early.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            // The block goes before the dsp state it was made from, and the info last because the
            // dsp state refers to it.
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Moves every finished block into pages.
    void Drain(std::vector<uint8_t>& out) {
        // Blocks become packets through the bitrate manager, and packets collect in the stream
        // until a page is full. A partly filled page stays there for a later call or the final
        // flush.
        ogg_packet packet;
        ogg_page page;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) Append(out, page);
            }
        }
    }
};

struct Reader {
    const std::vector<uint8_t>* bytes;
    size_t at = 0;
};

// Follows fread's contract, as vorbisfile expects: it returns whole items read, and zero once the
// bytes run out.
size_t Read(void* dst, size_t size, size_t count, void* source) {
    auto* r = static_cast<Reader*>(source);
    // Clamped to what is left, so the position never passes the end of the vector.
    size_t n = std::min(size * count, r->bytes->size() - r->at);
    if (n) std::memcpy(dst, r->bytes->data() + r->at, n);
    r->at += n;
    return size ? n / size : 0;
}
}  // namespace

std::vector<uint8_t> EncodeVorbis(const Buffer& b, float quality) {
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, b.channels, kSampleRate, quality) != 0) return {};
    if (vorbis_analysis_init(&e.dsp, &e.info) != 0) return {};
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, kSerial);
    e.analysing = true;
    // The tag must be in place before the headers are built, since the second header packet
    // carries it.
    vorbis_comment_add_tag(&e.comment, "ENCODER", "rollquest gen_audio");

    std::vector<uint8_t> out;
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &id, &comments, &codebooks);
    // The format fixes this order: identification, comments, codebooks.
    ogg_stream_packetin(&e.stream, &id);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    // The headers end on a page of their own, as decoders expect.
    ogg_page page;
    while (ogg_stream_flush(&e.stream, &page)) Append(out, page);

    for (size_t at = 0; at < b.frames(); at += kChunkFrames) {
        // The last chunk may be short: 2500 frames go in as 1024, 1024 and 452.
        size_t n = std::min(kChunkFrames, b.frames() - at);
        // The library lends one array per channel with room for n samples; vorbis_analysis_wrote
        // then says how many were filled.
        float** in = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (int c = 0; c < b.channels; ++c)
            std::copy_n(b.ch[static_cast<size_t>(c)].begin() + static_cast<std::ptrdiff_t>(at), n, in[c]);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        e.Drain(out);
    }
    vorbis_analysis_wrote(&e.dsp, 0);  // end of stream: flushes the last blocks
    e.Drain(out);
    while (ogg_stream_flush(&e.stream, &page)) Append(out, page);
    return out;
}

std::optional<Buffer> DecodeVorbis(const std::vector<uint8_t>& bytes) {
    Reader reader{&bytes};
    ov_callbacks io{Read, nullptr, nullptr, nullptr};  // no seeking: the stream is read front to back
    OggVorbis_File file;
    // On failure vorbisfile has already released its own state, so ov_clear is needed only after a
    // successful open.
    if (ov_open_callbacks(&reader, &file, nullptr, 0, io) != 0) return std::nullopt;
    std::optional<Buffer> result;
    vorbis_info* info = ov_info(&file, -1);
    if (info && info->rate == kSampleRate && info->channels >= 1 && info->channels <= 2) {
        Buffer b(info->channels, 0);
        for (;;) {
            float** pcm = nullptr;
            int section = 0;
            // The count is in frames per channel, at most 4096 and often fewer, so the loop
            // appends whatever arrives.
            long n = ov_read_float(&file, &pcm, 4096, &section);
            if (n == 0) {
                // The result is set only at a proper end of stream; a decoding error midway yields
                // null, not a shortened clip.
                result = std::move(b);
                break;
            }
            if (n < 0) break;  // a damaged stream
            for (int c = 0; c < b.channels; ++c)
                b.ch[static_cast<size_t>(c)].insert(b.ch[static_cast<size_t>(c)].end(), pcm[c], pcm[c] + n);
        }
    }
    ov_clear(&file);
    return result;
}

}  // namespace rq::audiogen
