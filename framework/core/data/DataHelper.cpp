/*
 * Turns registered records into CBOR bytes and back. Saving goes through ToJson, Encode and a size
 * check before the atomic write; loading goes through ReadDocument, Decode and ReadRecord.
 * EncodeRecord and ReadRecord turn exceptions into nullopt or false, while ToJson and Encode
 * called directly let them through.
 */
#include "framework/core/data/DataHelper.h"

#include "engine/core/Files.h"
#include "engine/core/JsonReader.h"

namespace PFramework {

using rq::Json;

// Uses type without a null check; EncodeRecord makes that check first.
rq::Json DataHelper::ToJson(const rq::TypeInfo* type, const void* self) {
    Json doc = Json::object();
    rq::SaveContext ctx;
    type->WriteFields(self, doc, ctx);
    return doc;
}

std::vector<uint8_t> DataHelper::Encode(const rq::Json& doc) { return Json::to_cbor(doc); }

std::optional<rq::Json> DataHelper::Decode(const std::vector<uint8_t>& bytes) {
    // Exactly kMaxFileBytes (1 << 20 = 1,048,576) still passes, the same bound SaveRecord applies.
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return std::nullopt;
    rq::ParsedJson parsed = rq::JsonReader::ParseCbor(bytes, kMaxDepth);
    // A bare array or number can be well-formed CBOR, but it has no named fields to read.
    if (!parsed.ok() || !parsed.value.is_object()) return std::nullopt;
    return std::move(parsed.value);
}

std::optional<rq::Json> DataHelper::ReadDocument(const std::string& filePath) {
    auto bytes = rq::Files::ReadAll(rq::Files::DataPath(filePath), kMaxFileBytes);
    if (!bytes) return std::nullopt;
    return Decode(*bytes);
}

bool DataHelper::ReadRecord(const rq::TypeInfo* type, void* self, const rq::Json& doc) {
    if (!type || !doc.is_object()) return false;
    rq::LoadContext ctx;
    ctx.file = type->name;
    ctx.lenient = true;
    try {
        // Fields are written straight into self, so a throw can leave it partly filled;
        // FromDocument then discards its object.
        type->ReadFields(self, doc, ctx);
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

std::optional<std::vector<uint8_t>> DataHelper::EncodeRecord(const rq::TypeInfo* type, const void* self) {
    if (!type) return std::nullopt;
    try {
        return Encode(ToJson(type, self));
    } catch (const std::exception&) {
        // Encoding fails only on values JSON cannot hold (e.g. invalid UTF-8 in a string).
        return std::nullopt;
    }
}

bool DataHelper::SaveRecord(const rq::TypeInfo* type, const void* self, const std::string& filePath) {
    std::optional<std::vector<uint8_t>> bytes = EncodeRecord(type, self);
    // The next start would refuse a larger file and lose everything in it: keep the old one.
    if (!bytes || bytes->size() > kMaxFileBytes) return false;
    return rq::Files::WriteAtomic(rq::Files::DataPath(filePath), bytes->data(), bytes->size());
}

void DataHelper::Delete(const std::string& filePath) {
    std::string path = rq::Files::DataPath(filePath);
    // Deleting a save that does not exist does nothing.
    if (rq::Files::Exists(path)) rq::Files::Delete(path);
}

bool DataHelper::Exists(const std::string& filePath) { return rq::Files::Exists(rq::Files::DataPath(filePath)); }

}  // namespace PFramework
