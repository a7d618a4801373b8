/*
 * Checks which JSON numbers a layer mask accepts and which bits they give: each case reads its
 * text into a fresh mask, then expects either exact bits or a ContentError that names the field.
 */
#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"

namespace {

// A mask is 32 bits; wider numbers once wrapped silently into a different set of layers.
TEST(LayerMaskContent, NumbersMustFitThirtyTwoBits) {
    struct Case {
        const char* json;
        bool accepted;
        uint32_t bits;
    } cases[] = {
        {"5", true, 5u},
        {"-1", true, 0xFFFFFFFFu},
        {"4294967295", true, 0xFFFFFFFFu},
        {"4294967296", false, 0},
        {"-2147483649", false, 0},
        {"1.5", false, 0},
        {"1e300", false, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.json);
        // Starts at 7, a value no accepted case expects, so a Read that left the mask untouched
        // would fail the comparison.
        rq::LayerMask mask(7u);
        rq::LoadContext ctx;
        ctx.file = "Test.json";
        rq::LoadContext::Scope field(ctx, "_layerMask");
        if (k.accepted) {
            rq::FieldTraits<rq::LayerMask>::Read(rq::Json::parse(k.json), mask, ctx);
            EXPECT_EQ(mask.value, k.bits);
        } else {
            try {
                rq::FieldTraits<rq::LayerMask>::Read(rq::Json::parse(k.json), mask, ctx);
                // Reached only when Read returns without throwing; the failure is recorded and the
                // remaining cases still run.
                ADD_FAILURE() << "accepted";
            } catch (const rq::ContentError& e) {
                EXPECT_NE(std::string(e.what()).find("_layerMask"), std::string::npos) << e.what();
            }
        }
    }
}

}  // namespace
