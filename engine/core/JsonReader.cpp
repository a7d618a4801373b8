#include "engine/core/JsonReader.h"

#include <algorithm>

namespace rq {

namespace {

// nlohmann's DOM builder behind a depth limit. The parser itself is iterative; it is what we do with
// a document afterwards (building object trees, copying values) that would recurse as deep as the
// file is long.
class BoundedSax {
public:
    BoundedSax(Json& root, int maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool v) { return dom_.boolean(v); }
    bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
    bool string(Json::string_t& v) { return dom_.string(v); }
    bool binary(Json::binary_t& v) { return dom_.binary(v); }
    bool start_object(std::size_t n) { return Enter() && dom_.start_object(n); }
    bool key(Json::string_t& v) { return dom_.key(v); }
    bool end_object() {
        --depth_;
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return Enter() && dom_.start_array(n); }
    bool end_array() {
        --depth_;
        return dom_.end_array();
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        position_ = position;
        message_ = e.what();
        // "[json.exception.parse_error.101] parse error at ..." -> "parse error at ..."
        if (auto close = message_.find("] "); close != std::string::npos) message_.erase(0, close + 2);
        // Syntax errors name their line and column already; the others (a number out of range) do not.
        hasPlace_ = dynamic_cast<const Json::parse_error*>(&e) != nullptr;
        failed_ = true;
        return false;
    }

    // Why parsing stopped; `text` (when the input was text) turns the byte offset into a line.
    [[nodiscard]] std::string Error(std::string_view text) const {
        if (tooDeep_) return "nesting deeper than " + std::to_string(maxDepth_) + " levels";
        if (message_.empty()) return "malformed input";
        if (hasPlace_) return message_;
        std::string where = "byte " + std::to_string(position_);
        if (!text.empty()) {
            size_t upTo = std::min(position_, text.size());
            auto line = std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(upTo), '\n') + 1;
            where = "line " + std::to_string(line) + ", " + where;
        }
        return where + ": " + message_;
    }
    [[nodiscard]] bool failed() const { return failed_ || tooDeep_ || dom_.is_errored(); }

private:
    bool Enter() {
        if (++depth_ > maxDepth_) tooDeep_ = true;
        return !tooDeep_;
    }
    nlohmann::detail::json_sax_dom_parser<Json> dom_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
    bool failed_ = false;
    bool hasPlace_ = false;
    size_t position_ = 0;
    std::string message_;
};

template <class Run>
ParsedJson Parse(int maxDepth, std::string_view text, Run run) {
    ParsedJson out;
    BoundedSax sax(out.value, maxDepth);
    bool ok = false;
    try {
        ok = run(sax);
    } catch (const std::exception& e) {
        // The readers report through the handler; this is only for what they cannot (allocation).
        out.error = e.what();
    }
    if (out.error.empty() && (!ok || sax.failed())) out.error = sax.Error(text);
    if (!out.ok()) out.value = Json();
    return out;
}

}  // namespace

namespace JsonReader {

ParsedJson ParseText(std::string_view text, int maxDepth) {
    return Parse(maxDepth, text, [&](BoundedSax& sax) {
        return Json::sax_parse(text.begin(), text.end(), &sax, Json::input_format_t::json, true);
    });
}

ParsedJson ParseCbor(const std::vector<uint8_t>& bytes, int maxDepth) {
    return Parse(maxDepth, {}, [&](BoundedSax& sax) {
        return Json::sax_parse(bytes.begin(), bytes.end(), &sax, Json::input_format_t::cbor, true);
    });
}

}  // namespace JsonReader

}  // namespace rq
