#include "framework/core/data/DataHelper.h"

#include "engine/core/Files.h"

namespace PFramework {

namespace {

using rq::Json;

// nlohmann's DOM builder behind a depth limit: a file of nested one-byte arrays would otherwise
// build a tree as deep as the file is long.
class BoundedSax {
public:
    explicit BoundedSax(Json& root) : dom_(root, false) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool end_object() { --depth_; return dom_.end_object(); }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() { --depth_; return dom_.end_array(); }
    bool parse_error(std::size_t pos, const std::string& tok, const nlohmann::detail::exception& e) {
        failed_ = true;
        return dom_.parse_error(pos, tok, e);
    }
    [[nodiscard]] bool failed() const { return failed_ || dom_.is_errored(); }

private:
    bool Enter() {
        if (++depth_ > DataHelper::kMaxDepth) failed_ = true;
        return !failed_;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int depth_ = 0;
    bool failed_ = false;
};

}  // namespace

rq::Json DataHelper::ToJson(const rq::TypeInfo* type, const void* self) {
    Json doc = Json::object();
    rq::SaveContext ctx;
    type->WriteFields(self, doc, ctx);
    return doc;
}

std::vector<uint8_t> DataHelper::Encode(const rq::Json& doc) { return Json::to_cbor(doc); }

std::optional<rq::Json> DataHelper::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > kMaxFileBytes) return std::nullopt;
    Json root;
    BoundedSax sax(root);
    try {
        bool ok = Json::sax_parse(bytes.begin(), bytes.end(), &sax, Json::input_format_t::cbor, true);
        if (!ok || sax.failed() || !root.is_object()) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return root;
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
    if (rq::Files::Exists(path)) rq::Files::Delete(path);
}

bool DataHelper::Exists(const std::string& filePath) { return rq::Files::Exists(rq::Files::DataPath(filePath)); }

}  // namespace PFramework
