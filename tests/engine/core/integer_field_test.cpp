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
