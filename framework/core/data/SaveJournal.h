// The journal of a save commit, "rollquest.commit" in the data folder: every block file of one
// save (its new bytes, or its removal) in a single file with a checksum. A commit writes it
// atomically before touching any block file and removes it once all of them are replaced, so a
// journal found on disk is a save that was cut short: replaying it finishes that save.
//
// Layout (little-endian): "RQSAVE1\n", u32 entry count, then per entry u16 name length, the name,
// u8 kind (0 removed, 1 written), u32 byte count and the bytes (written entries only), and last a
// u64 FNV-1a checksum of everything before it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PFramework {

// One block file of a save: its new content, or none when the file is removed.
struct SaveEntry {
    std::string name;
    std::optional<std::vector<uint8_t>> bytes;
};

namespace SaveJournal {

inline constexpr const char* kFileName = "rollquest.commit";
inline constexpr size_t kMaxEntries = 16;

enum class State {
    None,      // no journal: the block files are the save
    Complete,  // a whole journal: its entries are the save, laid over the block files
    Broken,    // a journal that cannot be decoded: the commit never began, the block files are the save
};
struct Pending {
    State state = State::None;
    std::vector<SaveEntry> entries;
};

// Block file names are type names ("Game.DataMain"): dotted identifiers, and never one of the
// folder's own files. A journal naming anything else is not ours.
[[nodiscard]] bool IsBlockName(const std::string& name);

[[nodiscard]] std::vector<uint8_t> Encode(const std::vector<SaveEntry>& entries);
// Nullopt unless the bytes are one whole journal whose every written entry is a save file the
// loader would accept.
[[nodiscard]] std::optional<std::vector<SaveEntry>> Decode(const std::vector<uint8_t>& bytes);
// The largest journal a commit writes or a start reads.
[[nodiscard]] size_t MaxBytes();

// Reads the data folder's journal, changing nothing.
[[nodiscard]] Pending Read();

// `next` laid over `base`: an entry of `next` replaces the one of the same name.
[[nodiscard]] std::vector<SaveEntry> Merge(std::vector<SaveEntry> base, const std::vector<SaveEntry>& next);

}  // namespace SaveJournal

}  // namespace PFramework
