// Parsing JSON (text or CBOR) into a document with its nesting bounded, without ever throwing.
//
// Content files and save files both come from outside the program: a file of ten thousand nested
// brackets, or a number too large for a double, must come back as an error to report, not as a
// deep recursion later or an exception out of the parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rq {

using Json = nlohmann::json;

struct ParsedJson {
    Json value;
    // Empty when parsing worked; otherwise what went wrong and where ("line 3, byte 41: ...").
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
};

namespace JsonReader {
// Content nests a dozen levels at most; deeper documents are broken or hostile.
inline constexpr int kMaxContentDepth = 64;

[[nodiscard]] ParsedJson ParseText(std::string_view text, int maxDepth = kMaxContentDepth);
[[nodiscard]] ParsedJson ParseCbor(const std::vector<uint8_t>& bytes, int maxDepth);
}  // namespace JsonReader

}  // namespace rq
