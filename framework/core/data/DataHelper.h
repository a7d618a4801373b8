// Save files: one record per file in the persistent data folder, written through the field
// registry as CBOR (self-describing, so members may be added or removed between builds).
//
// Unlike a plain serializer call, nothing here throws: a write goes to a temporary file that is
// flushed and renamed over the old one (the old save survives a crash or a full disk), and a file
// that is missing, oversized, truncated, corrupt or hostile reads as "no data".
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

    // False when the type is not registered or the file could not be written (the old file stays).
    template <class T>
    [[nodiscard]] static bool Save(const T& data, const std::string& filePath) {
        return SaveRecord(rq::TypeRegistry::Get().Of<T>(), &data, filePath);
    }
    // Null when the file does not exist or cannot be read as a T.
    template <class T>
    [[nodiscard]] static std::unique_ptr<T> Load(const std::string& filePath) {
        const rq::TypeInfo* type = rq::TypeRegistry::Get().Of<T>();
        std::optional<rq::Json> doc = ReadDocument(filePath);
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
