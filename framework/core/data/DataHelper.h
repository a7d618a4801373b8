// Save files: one record per file in the persistent data folder, written through the field
// registry as CBOR (self-describing, so members may be added or removed between builds).
//
// Unlike a plain serializer call, nothing here throws: a write replaces the file atomically (see
// rq::Files::WriteAtomic; the old save survives a crash or a full disk), a record whose encoding
// the loader would refuse (over kMaxFileBytes) is never written, and a file that is missing,
// oversized, truncated, corrupt or hostile reads as "no data". The blocks of the game save all
// together through SaveSet; these are the single-file pieces it and the tools build on.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"

namespace PFramework {

class DataHelper {
public:
    // Saves stay far below this; anything larger is not ours and is never read into memory.
    static constexpr size_t kMaxFileBytes = 1u << 20;
    // Our records nest a few levels; deeper input is hostile.
    static constexpr int kMaxDepth = 32;

    // False when the type is not registered, the record cannot be encoded within kMaxFileBytes or
    // the file could not be written; the old file then stays.
    template <class T>
    [[nodiscard]] static bool Save(const T& data, const std::string& filePath) {
        return SaveRecord(rq::TypeRegistry::Get().Of<T>(), &data, filePath);
    }
    // Null when the file does not exist or cannot be read as a T.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Load(const std::string& filePath) {
        return FromDocument<T>(ReadDocument(filePath));
    }
    // Null when there is no document or it cannot be read as a T.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> FromDocument(const std::optional<rq::Json>& doc) {
        const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<T>();
        if (!type || !doc) return nullptr;
        auto made = std::make_unique<T>();
        if (!ReadRecord(type, made.get(), *doc)) return nullptr;
        return made;
    }
    static void Delete(const std::string& filePath);
    [[nodiscard]] static bool Exists(const std::string& filePath);

    // The pieces, for tools (the save inspector) and tests.
    [[nodiscard]] static rq::Json ToJson(const rq::TypeInfo* type, const void* self);
    [[nodiscard]] static std::vector<uint8_t> Encode(const rq::Json& doc);
    // The bytes a save of the record writes. Nullopt when it cannot be encoded (a string that is
    // not UTF-8); the size is the caller's to check against kMaxFileBytes.
    [[nodiscard]] static std::optional<std::vector<uint8_t>> EncodeRecord(const rq::TypeInfo* type, const void* self);
    // Nullopt for anything that is not one complete, well-formed CBOR object within the limits.
    [[nodiscard]] static std::optional<rq::Json> Decode(const std::vector<uint8_t>& bytes);
    // Nullopt when the file is missing, unreadable, oversized or not decodable.
    [[nodiscard]] static std::optional<rq::Json> ReadDocument(const std::string& filePath);
    // Reads leniently: unknown members are ignored, members of the wrong kind keep their value.
    // False only when the document cannot be applied at all.
    [[nodiscard]] static bool ReadRecord(const rq::TypeInfo* type, void* self, const rq::Json& doc);
    [[nodiscard]] static bool SaveRecord(const rq::TypeInfo* type, const void* self, const std::string& filePath);
};

}  // namespace PFramework
