/*
 * Draws one component at a time through the headless engine and checks single pixels, or steps
 * particles and animators and checks their state. The drawing tests use a camera of size 5 and a
 * 200 x 100 shot, so one world unit is 10 pixels and world (x, y) lands at pixel (100 + 10x, 50 -
 * 10y). Objects are set up first, Frame lets the engine process them, and Shot then renders the
 * picture to sample.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "RenderTestUtil.h"
#include "engine/core/Content.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteShapeRenderer.h"
#include "engine/render/TextRenderer.h"

namespace {

using rqtest::Near;
using rqtest::RenderTest;
const rq::Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

TEST_F(RenderTest, MeshDrawsItsTrianglesWithVertexColoursAndRefusesBrokenMeshes) {
    MakeCamera(0, 0, 5);
    auto* mr = rq::GameObject::Create("mesh")->AddComponent<rq::MeshRenderer>();
    rq::Mesh& m = mr->mesh();
    // A 4 x 4 square (x -2..2, y -2..2): left vertices red, right vertices green, untextured.
    m.SetVertices({{-2, -2, 0}, {-2, 2, 0}, {2, -2, 0}, {2, 2, 0}});
    m.SetUVs({{0, 1}, {0, 0}, {1, 1}, {1, 0}});
    m.SetColors({kRed, kRed, kGreen, kGreen});
    m.SetTriangles({0, 1, 2, 2, 1, 3});
    Frame();
    rq::FrameImage img = Shot(200, 100);
    // The square covers pixels 80 to 120 across. Pixel 81 is about 4% of the way from red to
    // green, hence the wider tolerance; pixel 100 is the even mix, and 75 lies outside the square.
    EXPECT_TRUE(Near(img.At(81, 50), kRed, 0.1f));
    EXPECT_TRUE(Near(img.At(118, 50), kGreen, 0.1f));
    EXPECT_TRUE(Near(img.At(100, 50), {0.5f, 0.5f, 0}, 0.1f));
    EXPECT_TRUE(Near(img.At(75, 50), kBlack));

    // The mesh has four vertices, so index 7 names none. One bad index rejects the whole mesh, and
    // the next shot shows background where the square was.
    m.SetTriangles({0, 1, 7});  // index out of range: nothing is drawn
    EXPECT_FALSE(m.IsValid());
    EXPECT_TRUE(Near(Shot(200, 100).At(90, 50), kBlack));
}

TEST_F(RenderTest, OutlineGroundFillsThePolygonTilesItAndBandsOnlyUpFacingEdges) {
    MakeCamera(0, 0, 5);
    rqtest::SolidSprite("fill", 8, 8, 0x0000FFFFu);
    rqtest::SolidSprite("edge", 16, 8, 0x00FF00FFu);
    auto owned = std::make_unique<rq::SpriteShapeProfile>();
    rq::SpriteShapeProfile* prof = owned.get();
    prof->_fillSprite = rq::SpriteRef("fill");
    prof->_fillTileSize = 1;
    prof->_edgeSprite = rq::SpriteRef("edge");
    prof->_edgeHeight = 1;
    prof->_edgeOutside = 0.5f;
    prof->_edgeMaxAngle = 45;
    auto* shape = rq::GameObject::Create("ground")->AddComponent<rq::SpriteShapeRenderer>();
    shape->SetProfile(prof);
    // Clockwise L-shaped outline: a concave corner the triangulation must respect.
    shape->SetPoints({{-8, -4}, {-8, 2}, {0, 2}, {0, 0}, {8, 0}, {8, -4}});
    // 4 x 4 units tiled by 1: every piece lies inside one tile.
    const auto& v = shape->fillVertices();
    const auto& idx = shape->fillTriangles();
    ASSERT_FALSE(idx.empty());
    double area = 0;
    // Adds up the triangle areas, each half the absolute cross product of two sides, so the
    // winding of a triangle does not matter. Filling the notch would make the sum too large.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        rq::Vector2 a = v[size_t(idx[i])], b = v[size_t(idx[i + 1])], c = v[size_t(idx[i + 2])];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5;
    }
    // The tall part is 8 wide and 6 high, the low part 8 wide and 4 high: 48 + 32 = 80 square
    // units.
    EXPECT_NEAR(area, 8 * 6 + 8 * 4, 1e-3);
    Frame();
    rq::FrameImage img = Shot(200, 100);
    // Pixel (40, 70) is world (-6, -2), and (140, 30) is world (4, 2), two units above the low
    // part's top edge and so beyond its band, which ends at y = 0.5.
    EXPECT_TRUE(Near(img.At(40, 70), kBlue));   // inside the tall part
    EXPECT_TRUE(Near(img.At(140, 30), kBlack));  // the notch above the low part stays empty
    EXPECT_TRUE(Near(img.At(40, 30), kGreen));  // top edge at y = 2 banded (y 1.5..2.5)
    EXPECT_TRUE(Near(img.At(140, 52), kGreen));  // top edge of the low part at y = 0
    // Pixel (20, 60) sits just inside the wall at x = -8, and (40, 89) just above the bottom at y
    // = -4. A band along either edge would turn these samples green.
    EXPECT_TRUE(Near(img.At(20, 60), kBlue));   // the left wall faces sideways: no band
    EXPECT_TRUE(Near(img.At(40, 89), kBlue));   // the bottom faces down: no band
}

TEST_F(RenderTest, ParticlesEmitAtRateWithinCapFallAndDie) {
    auto* ps = rq::GameObject::Create("fx")->AddComponent<rq::ParticleSystem>();
    ps->SetRateOverTime(30);
    ps->SetMaxParticles(20);
    ps->SetLifetime(1, 1);
    ps->SetSpeed(0, 0);
    ps->SetGravityModifier(1);
    ps->shape()._radius = 0.5f;
    // 30 particles a second for half a second gives 15, still below the cap of 20.
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 15);
    for (int i = 0; i < ps->particleCount(); ++i) EXPECT_LE(ps->particles()[i].position.magnitude(), 0.5f + 1e-4f);
    // Another 0.3 s would add 9 and make 24, so the cap decides the count. None has reached its 1
    // s lifetime yet.
    ps->Simulate(0.3f);
    EXPECT_EQ(ps->particleCount(), 20);  // capped
    for (int i = 0; i < ps->particleCount(); ++i) EXPECT_LE(ps->particles()[i].velocity.y, 0.0f);  // gravity pulls down
    // Emission has to stop first, or new particles would replace the dying ones. The 1.01 s step
    // then outlasts even the youngest particle.
    ps->SetRateOverTimeMultiplier(0);
    ps->Simulate(1.01f);
    EXPECT_EQ(ps->particleCount(), 0);  // lifetime 1 s
    ps->Emit(5);
    // Passing true also removes the five live particles at once; without particles or emission the
    // system no longer counts as alive.
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(RenderTest, ParticlesDrawInTheirStartColour) {
    MakeCamera(0, 0, 5);
    auto* ps = rq::GameObject::Create("fx")->AddComponent<rq::ParticleSystem>();
    // No speed and no radius keep all three particles at the origin, where a size of 2 covers
    // about 20 pixels around the sampled centre.
    ps->SetSpeed(0, 0);
    ps->SetSize(2, 2);
    ps->shape()._radius = 0;
    ps->SetStartColor(kRed);
    ps->Emit(3);
    Frame();
    EXPECT_TRUE(Near(Shot(200, 100).At(100, 50), kRed));
}

TEST_F(RenderTest, AnimatorPlaysNamedClipsAtItsSpeedOnTheChosenClock) {
    rqtest::SolidSprite("white", 4, 4, 0xFFFFFFFFu);
    auto* root = rq::GameObject::Create("Overlay");
    auto* child = rq::GameObject::Create("Image");
    // The clip's first track finds its target by the child name "Image", while the empty path of
    // the second means the animator's own object.
    child->transform()->SetParent(root->transform(), false);
    auto* sr = child->AddComponent<rq::SpriteRenderer>();
    sr->SetSprite("white");
    auto* anim = root->AddComponent<rq::Animator>();
    rq::AnimationClip fade{"fade_in", 2.0f, false, {{"Image", "alpha", {{0, 0}, {2, 1}}}, {"", "position.x", {{0, 0}, {2, 4}}}}};
    anim->clips().push_back(fade);
    anim->SetUpdateMode(rq::Animator::UpdateMode::UnscaledTime);
    ASSERT_TRUE(anim->Play("fade_in"));
    // Play applies the first key straight away: alpha is already 0 though no frame has run.
    EXPECT_FLOAT_EQ(sr->GetColor().a, 0.0f);
    anim->SetSpeed(2.0f);  // a 2 s clip played in 1 s
    rq::Time::SetTimeScale(0);  // paused game time does not stop an unscaled animator
    // 30 frames are 0.5 s, which speed 2 turns into 1 s of the 2 s clip: alpha is halfway at 0.5
    // and x is 2 of 4. The tolerances leave room for about a frame of difference.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(sr->GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(root->transform()->localPosition().x, 2.0f, 0.1f);
    // Another second of real time would put the clip at 3 s, past its 2 s length, so the values
    // must stay at the last key.
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_FLOAT_EQ(sr->GetColor().a, 1.0f);  // holds the end
    EXPECT_FLOAT_EQ(anim->normalizedTime(), 1.0f);
    // The time scale is global and the fixture does not reset it, so it is restored here for the
    // tests that follow.
    rq::Time::SetTimeScale(1);
    // Asking for an unknown clip fails without disturbing the current one, which still counts as
    // playing after it has reached its end.
    EXPECT_FALSE(anim->Play("nope"));
    EXPECT_TRUE(anim->IsPlaying("fade_in"));
}

TEST_F(RenderTest, AnimatorClipsLoadFromContent) {
    rq::GameObject* tpl = rq::ContentLoader::LoadTemplate("Plank");
    // The test plays clips on an instance, not on the loaded template.
    rq::GameObject* plank = rq::Instantiate(tpl);
    auto* anim = plank->GetComponent<rq::Animator>();
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->clips().size(), 2u);
    EXPECT_FLOAT_EQ(anim->clips()[1].length(), 0.5f);
    EXPECT_TRUE(anim->IsPlaying("idle"));
    anim->Play("break");
    // Step advances the animator directly, so no engine frame is needed before the angle is read.
    anim->Step(0.25f);
    EXPECT_NEAR(plank->transform()->localEulerAngles().z, 5.0f, 1e-3);
}

// "HH" in white, left-aligned at (-5, -1) with a size of 3.
rq::TextRenderer* WhiteLabel() {
    auto* go = rq::GameObject::Create("label");
    go->transform()->SetPosition({-5, -1, 0});
    auto* text = go->AddComponent<rq::TextRenderer>();
    text->SetText("HH");
    text->SetSize(3);
    text->SetAlignment(rq::TextAlign::Left);
    text->SetColor(kWhite);
    return text;
}

TEST_F(RenderTest, WorldTextDrawsGlyphsAtItsPosition) {
    MakeCamera(0, 0, 5);
    WhiteLabel();
    Frame();
    rq::FrameImage img = Shot(200, 100);
    int lit = 0, litElsewhere = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            bool on = img.At(x, y).r > 0.5f;
            // The label's origin (-5, -1) is pixel (50, 60); the box leaves a small margin around
            // the two letters, and any lit pixel outside it counts as misplaced.
            bool inBox = x >= 48 && x <= 100 && y >= 35 && y <= 62;  // baseline at y = 60 px, cap height ~22 px
            (inBox ? lit : litElsewhere) += on;
        }
    EXPECT_GT(lit, 150);
    EXPECT_EQ(litElsewhere, 0);
}

TEST_F(RenderTest, WorldTextOutlineRingsTheGlyphsAndFadesWithTheText) {
    MakeCamera(0, 0, 5);
    rq::TextRenderer* text = WhiteLabel();
    text->SetOutline(kRed, 0.2f);  // 2 px at this camera
    // Redraws the label at the given alpha and counts white, red near the text, and red elsewhere.
    auto count = [&](float alpha) {
        text->SetColor({1, 1, 1, alpha});
        Frame();
        rq::FrameImage img = Shot(200, 100);
        int white = 0, red = 0, redFar = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                rq::Color c = img.At(x, y);
                // The glyph box of the previous test grown by 4 pixels on each side, room for the
                // 2 pixel outline and its soft edge.
                bool nearText = x >= 44 && x <= 104 && y >= 31 && y <= 66;
                // Green tells text from outline, since both are high in red. Blended pixels with
                // green between 0.3 and 0.7 count as neither.
                if (c.r > 0.7f && c.g > 0.7f) ++white;
                else if (c.r > 0.5f && c.g < 0.3f) (nearText ? red : redFar) += 1;
            }
        return std::tuple{white, red, redFar};
    };
    auto [white, red, redFar] = count(1);
    EXPECT_GT(white, 100);  // the text itself still draws over its outline
    EXPECT_GT(red, 60);
    EXPECT_EQ(redFar, 0);
    // Only the text colour's alpha changes, so any red left here would mean the outline ignores
    // it.
    auto [white0, red0, redFar0] = count(0);
    EXPECT_EQ(white0 + red0 + redFar0, 0);
}

}  // namespace
