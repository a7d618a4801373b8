/*
 * Checks the easing curves against known values, and the names and numbers by which content
 * selects them. Each row of kCases runs through both EaseCurve tests, one sampling the curve at
 * four times, the other turning its name back into the enum by two routes. The plain tests cover
 * how curves relate, the fallback for Unset and the input that is refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/tween/Ease.h"

namespace {

using rq::Ease;
using rq::Easing::Evaluate;

struct EaseCase {
    Ease ease;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

// Textbook values of the standard curves.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, 0.25f, 0.5f},
    {Ease::InSine, 0.0761205f, 0.2928932f},
    {Ease::OutSine, 0.3826834f, 0.7071068f},
    {Ease::InOutSine, 0.1464466f, 0.5f},
    {Ease::InQuad, 0.0625f, 0.25f},
    {Ease::OutQuad, 0.4375f, 0.75f},
    {Ease::InOutQuad, 0.125f, 0.5f},
    {Ease::InCubic, 0.015625f, 0.125f},
    {Ease::OutCubic, 0.578125f, 0.875f},
    {Ease::InOutCubic, 0.0625f, 0.5f},
    {Ease::InQuart, 0.00390625f, 0.0625f},
    {Ease::OutQuart, 0.68359375f, 0.9375f},
    {Ease::InOutQuart, 0.03125f, 0.5f},
    {Ease::InQuint, 0.0009765625f, 0.03125f},
    {Ease::OutQuint, 0.7626953f, 0.96875f},
    {Ease::InOutQuint, 0.015625f, 0.5f},
    {Ease::InExpo, 0.0055243f, 0.03125f},
    {Ease::OutExpo, 0.8232233f, 0.96875f},
    {Ease::InOutExpo, 0.015625f, 0.5f},
    {Ease::InCirc, 0.0317542f, 0.1339746f},
    {Ease::OutCirc, 0.6614378f, 0.8660254f},
    {Ease::InOutCirc, 0.0669873f, 0.5f},
    {Ease::InElastic, -0.0055243f, -0.015625f},
    {Ease::OutElastic, 0.9116117f, 1.015625f},
    {Ease::InOutElastic, 0.0119694f, 0.5f},
    {Ease::InBack, -0.0641366f, -0.0876975f},
    {Ease::OutBack, 0.8174097f, 1.0876975f},
    {Ease::InOutBack, -0.0996818f, 0.5f},
    {Ease::InBounce, 0.0273438f, 0.234375f},
    {Ease::OutBounce, 0.4726562f, 0.765625f},
    {Ease::InOutBounce, 0.1171875f, 0.5f},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EaseCase.
void PrintTo(const EaseCase& c, std::ostream* os) { *os << rq::Easing::Name(c.ease); }

class EaseCurve : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseCurve, StartsAtZeroEndsAtOneAndPassesItsKeyPoints) {
    const EaseCase& c = GetParam();
    // A bare 2^(10(t - 1)) is still about 0.001 at t = 0, so this tolerance passes an exponential
    // curve only if its ends are pinned.
    EXPECT_NEAR(Evaluate(c.ease, 0.0f), 0.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 1.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.25f), c.quarter, 2e-5f);
    EXPECT_NEAR(Evaluate(c.ease, 0.5f), c.half, 2e-5f);
}

TEST_P(EaseCurve, NameRoundTripsThroughContent) {
    const EaseCase& c = GetParam();
    std::string name = rq::Easing::Name(c.ease);
    // No row holds Unset, so a Parse that returns true without writing its result fails the
    // comparison.
    Ease parsed = Ease::Unset;
    ASSERT_TRUE(rq::Easing::Parse(name, parsed)) << name;
    EXPECT_EQ(parsed, c.ease);
    // The same names load through the field registry, as authored "_ease" fields do.
    Ease loaded = Ease::Unset;
    rq::LoadContext ctx;
    rq::FieldTraits<Ease>::Read(rq::Json(name), loaded, ctx);
    EXPECT_EQ(loaded, c.ease);
}

// GoogleTest wants unique names of letters, digits and underscores, so a curve can have only one
// row.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseCurve, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(rq::Easing::Name(info.param.ease)); });

TEST(Ease, InIsTheMirrorOfOutForEveryFamily) {
    for (int family = 0; family < 10; ++family) {
        // Relies on the enum running In, Out, InOut for each family, three values apart. For
        // InQuad at 0.3: 0.09 = 1 - OutQuad(0.7) = 1 - 0.91.
        auto in = static_cast<Ease>(static_cast<int>(Ease::InSine) + family * 3);
        auto out = static_cast<Ease>(static_cast<int>(Ease::OutSine) + family * 3);
        for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
            EXPECT_NEAR(Evaluate(in, t), 1.0f - Evaluate(out, 1.0f - t), 1e-4f) << rq::Easing::Name(in) << " at " << t;
    }
}

TEST(Ease, UnsetMeansOutQuad) {
    for (float t : {0.2f, 0.5f, 0.8f}) EXPECT_FLOAT_EQ(Evaluate(Ease::Unset, t), Evaluate(Ease::OutQuad, t));
}

TEST(Ease, UnknownNameInContentIsAnError) {
    Ease e = Ease::Linear;
    rq::LoadContext ctx;
    ctx.file = "Templates/Door.json";
    EXPECT_THROW(rq::FieldTraits<Ease>::Read(rq::Json("OutQuadd"), e, ctx), rq::ContentError);
    // Parse reports an unknown name through its result, where Read throws.
    EXPECT_FALSE(rq::Easing::Parse("Quad", e));
    // Authored integers follow the usual numbering.
    rq::FieldTraits<Ease>::Read(rq::Json(27), e, ctx);
    EXPECT_EQ(e, Ease::OutBack);
}

}  // namespace
