// Numbers typed by people: the whole text is the number and it fits the type, or it is refused
// and the target keeps its value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/NumberText.h"

namespace {

// The limits are those of a 32-bit int: 2147483647 passes and one more is refused, as is
// -2147483649, one below the minimum.
TEST(NumberTextTest, IntegersMustBeTheWholeTextAndFitTheType) {
    struct Case {
        const char* text;
        bool ok;
        // Left out of the refused rows, where it is zero and unread: the check below expects 7
        // there.
        int value;
    } cases[] = {{"0", true, 0},       {"42", true, 42},      {"-7", true, -7},     {"2147483647", true, 2147483647},
                 {"2147483648", false}, {"-2147483649", false}, {"", false},        {" 4", false},
                 {"4 ", false},        {"+4", false},         {"4x", false},        {"abc", false},
                 {"1.5", false},       {"1e3", false},        {"0x10", false},      {"99999999999", false}};
    for (const Case& c : cases) {
        // 7 is no row's value, so a refusal that writes and a success that does not both show.
        int v = 7;
        EXPECT_EQ(rq::ParseInteger(c.text, v), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(v, c.ok ? c.value : 7) << '"' << c.text << '"';
    }
    uint64_t u = 7;
    EXPECT_FALSE(rq::ParseInteger("-5", u));  // no wrap-around for unsigned targets
    EXPECT_TRUE(rq::ParseInteger("18446744073709551615", u));
    EXPECT_EQ(u, UINT64_MAX);
}

// 1e400 lies past the largest double, about 1.8e308, and is refused rather than read as infinity.
TEST(NumberTextTest, RealsMustBeFiniteAndTheWholeText) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {{"0", true, 0},     {"2.5", true, 2.5},  {"-0.25", true, -0.25}, {"1e-3", true, 1e-3},
                 {".5", true, 0.5},  {"nan", false},      {"inf", false},         {"-infinity", false},
                 {"1e400", false},   {"", false},         {"1.5s", false},        {" 1", false},
                 {"+1", false},      {"0x1p3", false},    {"1,5", false}};
    for (const Case& c : cases) {
        double v = 7;
        EXPECT_EQ(rq::ParseReal(c.text, v), c.ok) << '"' << c.text << '"';
        // Equal to within a few rounding steps, which is enough for values such as 1e-3 that have
        // no exact binary form.
        EXPECT_DOUBLE_EQ(v, c.ok ? c.value : 7) << '"' << c.text << '"';
    }
}

}  // namespace
