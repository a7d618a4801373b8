// Integer fields given floating-point JSON: whole numbers in range read, everything else (NaN,
// fractions, out of range) is a problem and leaves the value alone, never an undefined conversion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Reflection.h"

namespace {

// Reads `j` into a T that holds 7; returns the value and whether a problem was reported.
template <class T>
std::pair<T, bool> Read(const rq::Json& j) {
    T v = 7;
    rq::LoadContext c;
    c.lenient = true;
    rq::FieldTraits<T>::Read(j, v, c);
    return {v, !c.warnings.empty()};
}

TEST(IntegerFieldTest, FloatingPointInputIsCheckedBeforeConversion) {
    EXPECT_EQ(Read<int>(3.0), std::make_pair(3, false));
    EXPECT_EQ(Read<int>(-2147483648.0), std::make_pair(std::numeric_limits<int>::min(), false));
    EXPECT_EQ(Read<uint32_t>(4294967295.0), std::make_pair(4294967295u, false));
    for (double bad : {2.5, std::nan(""), 2147483648.0, 1e300, -1e300}) EXPECT_EQ(Read<int>(bad), std::make_pair(7, true)) << bad;
    EXPECT_EQ(Read<int64_t>(9223372036854775808.0), std::make_pair(int64_t{7}, true));  // 2^63 does not fit
    EXPECT_EQ(Read<uint32_t>(-1.0), std::make_pair(7u, true));
}

TEST(IntegerFieldTest, LenientLoadsKeepABoundedNumberOfWarnings) {
    rq::LoadContext c;
    c.lenient = true;
    for (int i = 0; i < 100000; ++i) c.Problem("unknown field");
    EXPECT_LE(c.warnings.size(), 100u);
    EXPECT_FALSE(c.warnings.empty());
}

}  // namespace

// Content reads strictly: a value the field's type cannot hold is an error naming the range, never
// a wrapped number.
template <class T>
std::string ReadStrict(const char* json, std::string* message) {
    T v{7};
    rq::LoadContext c;
    c.file = "f.json";
    try {
        rq::FieldTraits<T>::Read(rq::Json::parse(json), v, c);
    } catch (const rq::ContentError& e) {
        *message = e.what();
        return "refused";
    }
    return rq::Json(v).dump();
}

TEST(IntegerFieldTest, EveryWidthRefusesWhatItCannotHold) {
    enum class Small : int8_t {};
    struct Row {
        const char* type;
        const char* json;
        const char* result;  // the value read, or "refused"
    } rows[] = {
        {"int8", "127", "127"}, {"int8", "128", "refused"}, {"int8", "-128", "-128"}, {"int8", "-129", "refused"},
        {"uint16", "65535", "65535"}, {"uint16", "65536", "refused"}, {"uint16", "-1", "refused"},
        {"int", "2147483647", "2147483647"}, {"int", "2147483648", "refused"}, {"int", "-2147483649", "refused"},
        {"int", "4294967296", "refused"},  // would wrap to 0
        {"int", "3.0", "3"}, {"int", "2.5", "refused"}, {"int", "1e300", "refused"}, {"int", "\"3\"", "refused"},
        {"uint32", "4294967295", "4294967295"}, {"uint32", "4294967296", "refused"},
        {"int64", "9223372036854775807", "9223372036854775807"}, {"int64", "9223372036854775808", "refused"},
        {"uint64", "18446744073709551615", "18446744073709551615"}, {"uint64", "-1", "refused"},
        {"uint64", "18446744073709551616", "refused"},  // parsed as 2^64 in floating point
        {"enum", "-128", "-128"}, {"enum", "200", "refused"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " " + r.json);
        std::string message, got;
        std::string t = r.type;
        if (t == "int8") got = ReadStrict<int8_t>(r.json, &message);
        else if (t == "uint16") got = ReadStrict<uint16_t>(r.json, &message);
        else if (t == "int") got = ReadStrict<int>(r.json, &message);
        else if (t == "uint32") got = ReadStrict<uint32_t>(r.json, &message);
        else if (t == "int64") got = ReadStrict<int64_t>(r.json, &message);
        else if (t == "uint64") got = ReadStrict<uint64_t>(r.json, &message);
        else got = ReadStrict<Small>(r.json, &message);
        EXPECT_EQ(got, r.result);
        if (got == "refused") {
            EXPECT_NE(message.find("f.json: (root): expected an integer"), std::string::npos) << message;
        }
    }
    std::string message;
    ReadStrict<int8_t>("300", &message);
    EXPECT_NE(message.find("expected an integer in -128..127, got 300"), std::string::npos) << message;
}
