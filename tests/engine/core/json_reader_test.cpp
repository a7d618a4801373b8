// Parsing never throws and bounds nesting: hostile files come back as errors that say where.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonReader.h"

namespace {

// Brackets only, so the depth is exact: Nested(2) is "[[]]".
std::string Nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

TEST(JsonReaderTest, TextErrorsSayWhatAndWhere) {
    struct Row {
        std::string text;
        const char* error;  // a piece of the error, or null when the text parses
    } rows[] = {
        {R"({"a": [1, 2.5e300, -3]})", nullptr},
        {"{\n  \"a\":\n    1e400}", "line 3, byte 18: number overflow parsing '1e400'"},
        {"[-1e400]", "line 1, byte 7: number overflow"},
        {R"({"a": )", "parse error at line 1, column 7"},
        {"", "parse error"},
        {"[1] [2]", "parse error"},  // one document per file
        {Nested(rq::JsonReader::kMaxContentDepth), nullptr},
        {Nested(rq::JsonReader::kMaxContentDepth + 1), "nesting deeper than 64 levels"},
        {Nested(100000), "nesting deeper than 64 levels"},
        {R"({"a": {"b": {"c": 1}}})", nullptr},
    };
    for (const Row& r : rows) {
        // The trace is cut to 40 characters because the deepest row is 200000 characters long.
        SCOPED_TRACE(r.text.substr(0, 40));
        rq::ParsedJson doc = rq::JsonReader::ParseText(r.text);
        if (!r.error) {
            EXPECT_TRUE(doc.ok()) << doc.error;
            EXPECT_EQ(doc.value, rq::Json::parse(r.text));
        } else {
            EXPECT_FALSE(doc.ok());
            EXPECT_NE(doc.error.find(r.error), std::string::npos) << doc.error;
            EXPECT_TRUE(doc.value.is_null());  // nothing half-built is handed out
        }
    }
}

TEST(JsonReaderTest, BinaryInputIsBoundedToo) {
    // Wraps a plain 1 in `depth` arrays. The number itself adds no level, so 32 arrays just fit a
    // limit of 32 and 33 do not.
    auto cbor = [](int depth) {
        rq::Json j = 1;
        for (int i = 0; i < depth; ++i) j = rq::Json::array({j});
        return rq::Json::to_cbor(j);
    };
    EXPECT_TRUE(rq::JsonReader::ParseCbor(cbor(32), 32).ok());
    rq::ParsedJson deep = rq::JsonReader::ParseCbor(cbor(33), 32);
    EXPECT_NE(deep.error.find("nesting deeper than 32 levels"), std::string::npos) << deep.error;
    const std::vector<uint8_t> whole = rq::Json::to_cbor(rq::Json{{"key", "value"}});
    // Without its last two bytes the text still announces a five-byte string, "value", but only
    // three of those bytes follow.
    const std::vector<uint8_t> cut(whole.begin(), whole.end() - 2);
    rq::ParsedJson truncated = rq::JsonReader::ParseCbor(cut, 32);
    EXPECT_FALSE(truncated.ok());
    EXPECT_NE(truncated.error.find("byte"), std::string::npos) << truncated.error;
}

}  // namespace
