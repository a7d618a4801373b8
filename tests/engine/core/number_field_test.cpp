// Floating-point fields and the vectors, colours and rectangles built from them: non-finite values
// and values their type cannot hold are refused, and coordinates stay within the content bound.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Reflection.h"

namespace {

template <class T>
bool Reads(const rq::Json& j, T& v, bool lenient = false) {
    rq::LoadContext c;
    c.lenient = lenient;
    try {
        rq::FieldTraits<T>::Read(j, v, c);
    } catch (const rq::ContentError&) {
        return false;
    }
    return c.warnings.empty();
}

TEST(NumberFieldTest, FloatsMustBeFiniteAndFitTheirType) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Row {
        rq::Json json;
        bool asFloat, asDouble;
    } rows[] = {
        {2.5, true, true},         {-3, true, true},          {1e38, true, true},
        {1e39, false, true},       {1e300, false, true},      {std::nan(""), false, false},
        {inf, false, false},       {-inf, false, false},      {"2", false, false},
        {nullptr, false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json.dump());
        float f = 7;
        double d = 7;
        EXPECT_EQ(Reads(r.json, f), r.asFloat);
        EXPECT_EQ(Reads(r.json, d), r.asDouble);
        if (!r.asFloat) {
            EXPECT_EQ(f, 7.0f);  // a refused value leaves the field alone
        }
        // Save files read leniently: the same values keep the default there.
        float lenient = 7;
        EXPECT_EQ(Reads(r.json, lenient, true), r.asFloat);
        if (!r.asFloat) {
            EXPECT_EQ(lenient, 7.0f);
        }
    }
}

TEST(NumberFieldTest, VectorsAndRectanglesStayWithinTheContentBound) {
    const float big = rq::kMaxContentCoordinate;
    struct Row {
        const char* json;
        bool ok;
    } rows[] = {
        {"[1, 2]", true},
        {"[1e6, -1e6, 0]", true},
        {"[1.5e6, 0]", false},
        {"[0, 1e30]", false},
        {R"({"x": 1, "y": -2})", true},
        {R"({"x": 1e7})", false},
        {R"({"x": "1"})", false},
        {R"({"q": 1})", false},
        {"[1]", false},
        {"[1, 2, 3, 4]", false},
        {"5", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.json);
        rq::Vector2 v{9, 9};
        EXPECT_EQ(Reads(rq::Json::parse(r.json), v), r.ok);
        if (!r.ok) {
            EXPECT_EQ(v, (rq::Vector2{9, 9}));  // nothing half-written
        } else {
            EXPECT_LE(std::fabs(v.x), big);
        }
    }
    rq::Vector3 p;
    EXPECT_FALSE(Reads(rq::Json::array({0, 0, std::nan("")}), p));
    rq::Rect area;
    EXPECT_TRUE(Reads(rq::Json::parse("[0, 0, 1e6, 10]"), area));
    EXPECT_FALSE(Reads(rq::Json::parse(R"({"x": 0, "width": 2e6})"), area));
    EXPECT_EQ(area.width, 1e6f);
    // Colours are not coordinates: only finiteness matters.
    rq::Color tint;
    EXPECT_TRUE(Reads(rq::Json::parse("[2e6, 0, 0]"), tint));
    EXPECT_FALSE(Reads(rq::Json::parse("[1e39, 0, 0]"), tint));
}

}  // namespace
