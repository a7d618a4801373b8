/*
 * Turns a list of save entries into one checksummed block of bytes and back. Encode() and Decode()
 * must agree on the layout byte for byte. Decode() checks size, magic and checksum before parsing,
 * then rejects the whole journal at the first bad entry. Read() turns that result into a state,
 * and Merge() combines two entry lists by name.
 */
#include "framework/core/data/SaveJournal.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <set>

#include "engine/core/Files.h"
#include "framework/core/data/DataHelper.h"

namespace PFramework::SaveJournal {

namespace {

constexpr char kMagic[] = "RQSAVE1\n";
// Leaves out the terminating NUL, so 8 bytes are written and compared.
constexpr size_t kMagicSize = sizeof kMagic - 1;
constexpr size_t kMaxNameBytes = 128;
constexpr uint8_t kRemoved = 0;
constexpr uint8_t kWritten = 1;

uint64_t Checksum(const uint8_t* p, size_t n) {
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

// Low byte first whatever the platform: 258 in 2 bytes becomes 02 01.
void PutInt(std::vector<uint8_t>& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A bounds-checked cursor: every read past the end fails and leaves the reader failed.
class Reader {
public:
    Reader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
    bool Int(uint64_t& v, int bytes) {
        if (!Has(static_cast<size_t>(bytes))) return false;
        v = 0;
        for (int i = 0; i < bytes; ++i) v |= static_cast<uint64_t>(p_[at_ + static_cast<size_t>(i)]) << (8 * i);
        at_ += static_cast<size_t>(bytes);
        return true;
    }
    // Hands out a pointer into the source buffer, valid only while that buffer lives.
    bool Bytes(size_t n, const uint8_t*& out) {
        if (!Has(n)) return false;
        out = p_ + at_;
        at_ += n;
        return true;
    }
    [[nodiscard]] bool AtEnd() const { return at_ == n_; }

private:
    // at_ never exceeds n_, so the subtraction cannot wrap, whereas at_ + n could for a huge n.
    bool Has(size_t n) const { return n <= n_ - at_; }
    const uint8_t* p_;
    size_t n_;
    size_t at_ = 0;
};

bool ReadEntry(Reader& r, SaveEntry& e) {
    uint64_t nameLen = 0, kind = 0, size = 0;
    const uint8_t* name = nullptr;
    if (!r.Int(nameLen, 2) || !r.Bytes(nameLen, name) || !r.Int(kind, 1)) return false;
    e.name.assign(reinterpret_cast<const char*>(name), nameLen);
    if (!IsBlockName(e.name)) return false;
    // e.bytes stays empty, which is how a SaveEntry marks a removal.
    if (kind == kRemoved) return true;
    const uint8_t* bytes = nullptr;
    if (kind != kWritten || !r.Int(size, 4) || size > DataHelper::kMaxFileBytes || !r.Bytes(size, bytes)) return false;
    e.bytes.emplace(bytes, bytes + size);
    // Replaying must never write a file that the loader would then refuse.
    return DataHelper::Decode(*e.bytes).has_value();
}

}  // namespace

// Names become paths in the data folder, so separators are refused. "Game.DataMain" passes;
// "Game..X" fails at the second dot and "Game.2D" at the digit that starts a segment.
bool IsBlockName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameBytes || name == kFileName || name == rq::Files::kLockFileName) return false;
    bool segmentStart = true;
    for (char c : name) {
        // isalpha and isdigit are undefined for negative char values.
        const auto u = static_cast<unsigned char>(c);
        if (c == '.') {
            if (segmentStart) return false;
            segmentStart = true;
        } else if (std::isalpha(u) || c == '_' || (!segmentStart && std::isdigit(u))) {
            segmentStart = false;
        } else {
            return false;
        }
    }
    // Still true after a trailing dot, so "Game." is refused.
    return !segmentStart;
}

// The 8 covers an entry's 7 bytes of name length, kind and size; the 12 is the 4-byte count plus
// the 8-byte checksum.
size_t MaxBytes() { return kMaxEntries * (DataHelper::kMaxFileBytes + kMaxNameBytes + 8) + kMagicSize + 12; }

std::vector<uint8_t> Encode(const std::vector<SaveEntry>& entries) {
    std::vector<uint8_t> out(kMagic, kMagic + kMagicSize);
    size_t total = out.size() + 12;
    for (const SaveEntry& e : entries) total += e.name.size() + 7 + (e.bytes ? e.bytes->size() : 0);
    out.reserve(total);
    PutInt(out, entries.size(), 4);
    for (const SaveEntry& e : entries) {
        PutInt(out, e.name.size(), 2);
        out.insert(out.end(), e.name.begin(), e.name.end());
        out.push_back(e.bytes ? kWritten : kRemoved);
        if (!e.bytes) continue;
        PutInt(out, e.bytes->size(), 4);
        out.insert(out.end(), e.bytes->begin(), e.bytes->end());
    }
    // Computed before PutInt appends anything, so it covers all bytes but its own.
    PutInt(out, Checksum(out.data(), out.size()), 8);
    return out;
}

std::optional<std::vector<SaveEntry>> Decode(const std::vector<uint8_t>& bytes) {
    // The minimum, 8 + 12 = 20 bytes, is a journal with no entries; it keeps the memcmp and the
    // size() - 8 below within the buffer.
    if (bytes.size() < kMagicSize + 12 || bytes.size() > MaxBytes()) return std::nullopt;
    if (std::memcmp(bytes.data(), kMagic, kMagicSize) != 0) return std::nullopt;
    const size_t body = bytes.size() - 8;
    uint64_t stored = 0;
    Reader tail(bytes.data() + body, 8);
    if (!tail.Int(stored, 8) || stored != Checksum(bytes.data(), body)) return std::nullopt;

    Reader r(bytes.data() + kMagicSize, body - kMagicSize);
    uint64_t count = 0;
    // Checked before the vector is sized, so a bad count cannot demand a huge allocation.
    if (!r.Int(count, 4) || count > kMaxEntries) return std::nullopt;
    std::vector<SaveEntry> entries(count);
    std::set<std::string> seen;
    for (SaveEntry& e : entries)
        if (!ReadEntry(r, e) || !seen.insert(e.name).second) return std::nullopt;
    // Leftover bytes mean the count and the content disagree.
    if (!r.AtEnd()) return std::nullopt;
    return entries;
}

Pending Read() {
    Pending p;
    const std::string path = rq::Files::DataPath(kFileName);
    if (!rq::Files::Exists(path)) return p;
    // A journal that exists but yields no bytes ends up Broken, like one that fails to decode.
    auto bytes = rq::Files::ReadAll(path, MaxBytes());
    auto entries = bytes ? Decode(*bytes) : std::nullopt;
    p.state = entries ? State::Complete : State::Broken;
    if (entries) p.entries = std::move(*entries);
    return p;
}

// Keeps the order of base and appends new names. Duplicates within next collapse to the last one,
// which SaveSet::ClearAll() uses by merging onto an empty base.
std::vector<SaveEntry> Merge(std::vector<SaveEntry> base, const std::vector<SaveEntry>& next) {
    for (const SaveEntry& e : next) {
        auto same = std::find_if(base.begin(), base.end(), [&](const SaveEntry& b) { return b.name == e.name; });
        if (same != base.end())
            *same = e;
        else
            base.push_back(e);
    }
    return base;
}

}  // namespace PFramework::SaveJournal
