// The physics layer's boundary: shapes, bodies and queries Box2D would assert on are left out and
// reported as content errors naming the object and the field, never handed to Box2D.
#include "PhysicsFixture.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Log.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/PolygonMath.h"

using rq::Vector2;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PhysicsGuardTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        rq::Failures::Reset();
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    void TearDown() override {
        rq::Log::SetSink({});
        rq::Failures::Reset();
        PhysicsTest::TearDown();
    }
    // The one content error logged so far (empty when there is not exactly one).
    [[nodiscard]] std::string OnlyError() const {
        std::vector<std::string> errors;
        for (const auto& l : lines)
            if (l.rfind("content error: ", 0) == 0) errors.push_back(l);
        return errors.size() == 1 && rq::Failures::Count(rq::Failure::Content) == 1 ? errors[0] : std::string();
    }
    // A static object under a parent, so the reported path shows the hierarchy.
    rq::GameObject* Child(const char* name, Vector2 at = {}) {
        auto* parent = rq::GameObject::Create("Level_007");
        auto* g = rq::GameObject::Create(name);
        g->transform()->SetParent(parent->transform());
        g->transform()->SetPosition(at);
        return g;
    }
    std::vector<std::string> lines;
};

struct ShapeCase {
    const char* name;
    std::function<rq::Collider2D*(rq::GameObject*)> build;
    const char* field;
    size_t fixtures = 0;  // what is left of the collider
};

// Each of these used to reach a b2Assert (or a NaN inside Box2D); now the collider is left out.
TEST_F(PhysicsGuardTest, DegenerateShapesAreLeftOutAndReportedOnce) {
    const std::vector<ShapeCase> cases = {
        {"two points", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {3, 0}});
             return p;
         }, "_points"},
        {"duplicates leave two", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {3, 0}, {3, 0.001f}, {0, 0}});
             return p;
         }, "_points"},
        {"a NaN point leaves two", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {kNaN, 1}, {3, 0}});
             return p;
         }, "_points"},
        {"a huge point leaves two", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {1e30f, 1}, {3, 0}});
             return p;
         }, "_points"},
        {"all on a line", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
             return p;
         }, "_points"},
        // Dropping the collinear tip brings two corners within Box2D's chain spacing.
        {"thin spike", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPoints({{0, 0}, {1, 0}, {0.002f, 0}, {0, 1}});
             return p;
         }, "_points"},
        {"second path", [](rq::GameObject* g) {
             auto* p = g->AddComponent<rq::PolygonCollider2D>();
             p->SetPath(0, {{0, 0}, {1, 0}, {0, 1}});
             p->SetPath(1, {{5, 5}, {6, 6}});
             return p;
         }, "_paths[1]", 1},
        {"edge of one point", [](rq::GameObject* g) {
             auto* e = g->AddComponent<rq::EdgeCollider2D>();
             e->SetPoints({{0, 0}, {kInf, 0}, {0.001f, 0}});
             return e;
         }, "_points"},
        {"zero radius", [](rq::GameObject* g) {
             auto* c = g->AddComponent<rq::CircleCollider2D>();
             c->SetRadius(0);
             return c;
         }, "_radius"},
        {"NaN radius", [](rq::GameObject* g) {
             auto* c = g->AddComponent<rq::CircleCollider2D>();
             c->SetRadius(kNaN);
             return c;
         }, "_radius"},
        {"huge box", [](rq::GameObject* g) {
             auto* b = g->AddComponent<rq::BoxCollider2D>();
             b->SetSize({1e20f, 1});
             return b;
         }, "_size"},
        {"huge scale", [](rq::GameObject* g) {
             g->transform()->SetLocalScale({1e30f, 1, 1});
             return g->AddComponent<rq::BoxCollider2D>();
         }, "scale"},
        {"far away", [](rq::GameObject* g) {
             g->transform()->SetPosition({1e9f, 0, 0});
             return g->AddComponent<rq::CircleCollider2D>();
         }, "position"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        rq::Failures::Reset();
        rq::Collider2D* collider = c.build(Child("Ground 1"));
        Steps(2);
        EXPECT_EQ(collider->fixtures().size(), c.fixtures);
        const std::string error = OnlyError();
        EXPECT_NE(error.find("Level_007/Ground 1: rq."), std::string::npos) << error;
        EXPECT_NE(error.find(std::string(": ") + c.field + ": "), std::string::npos) << error;
    }
}

TEST_F(PhysicsGuardTest, SolidOutlineThatTouchesItselfKeepsOnlyPiecesBox2DTakes) {
    // A notch from the top whose tip nearly meets the bottom corner: the pieces beside the notch
    // have corners Box2D would weld together and then assert on; the block on the left is fine.
    auto* g = Child("Crate", {0, 5});
    Body(g);
    auto* p = g->AddComponent<rq::PolygonCollider2D>();
    p->SetPoints({{-3, 0.5f}, {0, 0}, {1, -1}, {2, 0}, {2, 2}, {1, -0.998f}, {0, 2}, {-3, 1.5f}});
    StaticBox({0, -0.5f}, {20, 1});
    Steps(60);
    EXPECT_EQ(p->fixtures().size(), 1u);
    EXPECT_TRUE(std::isfinite(g->transform()->position().y));
    EXPECT_NE(OnlyError().find("Level_007/Crate: rq.PolygonCollider2D: _points: the outline crosses or touches itself"),
              std::string::npos)
        << OnlyError();
}

// What Box2D's polygon asserts on: too few or too many corners, corners it would weld into fewer
// than three, no area, or the wrong way round.
TEST(PolygonPieces, SolidPieceIsWhatBox2DTakes) {
    struct Case { std::vector<Vector2> piece; bool solid; };
    const std::vector<Case> cases = {
        {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
        {{{0, 0}, {1, 0}, {0.999f, 0.002f}}, false},            // welded to two corners
        {{{0, 0}, {1, 0}, {0, 0.00001f}}, false},               // no area to speak of
        {{{0, 0}, {0, 1}, {1, 0}}, false},                       // clockwise
        {{{0, 0}, {1, 0}, {kNaN, 1}}, false},
        {{{0, 0}, {1, 0}}, false},
        {{{2, 0}, {1.7f, 1.2f}, {1, 1.7f}, {0, 2}, {-1, 1.7f}, {-1.7f, 1.2f}, {-2, 0}, {-1.7f, -1.2f}, {0, -2}},
         false},  // nine corners
    };
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(rq::PolygonMath::IsSolidPiece(cases[i].piece, 8), cases[i].solid) << i;
}

TEST_F(PhysicsGuardTest, CleanNeverLeavesNeighboursCloserThanBox2DChainsAllow) {
    const std::vector<std::vector<Vector2>> outlines = {
        {{0, 0}, {1, 0}, {0.002f, 0}, {0, 1}},
        {{5, 5}, {6, 5}, {5.002f, 5}, {5, 6}, {4, 5.5f}},
        {{0, 0}, {0.004f, 0}, {0.008f, 0}, {1, 1}, {0, 1}},
    };
    for (const auto& outline : outlines) {
        auto clean = rq::PolygonMath::Clean(outline);
        for (size_t i = 0; i < clean.size() && clean.size() >= 2; ++i)
            EXPECT_GT((clean[i] - clean[(i + 1) % clean.size()]).sqrMagnitude(), 0.005f * 0.005f) << i;
    }
}

// A scale animated to nothing is ordinary play, not broken content: the box keeps a sliver.
TEST_F(PhysicsGuardTest, BoxAtZeroScaleKeepsASliverWithoutComplaint) {
    auto* g = Child("Popping");
    g->transform()->SetLocalScale({0, 0, 1});
    auto* b = g->AddComponent<rq::BoxCollider2D>();
    Steps(2);
    EXPECT_EQ(b->fixtures().size(), 1u);
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 0);
}

TEST_F(PhysicsGuardTest, BodyAtANonFinitePlaceIsNotMade) {
    auto* g = Child("Ball", {kNaN, 0});
    auto* rb = Body(g);
    auto* c = g->AddComponent<rq::CircleCollider2D>();
    Steps(2);
    EXPECT_EQ(rb->body(), nullptr);
    EXPECT_TRUE(c->fixtures().empty());
    EXPECT_NE(OnlyError().find("Level_007/Ball: rq.Rigidbody2D: position: "), std::string::npos) << OnlyError();
}

TEST_F(PhysicsGuardTest, NonFiniteValuesFromGameCodeAreIgnored) {
    rq::Physics2D::SetGravity({0, 0});
    auto* rb = Ball({0, 0})->GetComponent<rq::Rigidbody2D>();
    rb->SetVelocity({1, 0});
    rb->SetVelocity({kNaN, 0});
    rb->AddForce({kInf, 0}, rq::ForceMode2D::Impulse);
    rb->SetPosition({1e12f, 0});
    rb->MovePosition({0, kNaN});
    rb->SetDrag(-60);  // would divide by zero in Box2D's damping
    Steps(30);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->position().x, 0.5f, 1e-3f);
    EXPECT_EQ(rb->drag(), 0);
    // One line per body, however many values it refused.
    EXPECT_NE(OnlyError().find("ball: rq.Rigidbody2D: velocity: "), std::string::npos) << OnlyError();
}

// Box2D sums inertia about the body's origin in floats and asserts when nothing is left after
// taking the centre's share off: a small shape far from its body, or a far custom centre.
TEST_F(PhysicsGuardTest, MassFarFromTheBodyDoesNotReachBox2DsInertiaAssert) {
    struct Case { const char* name; Vector2 offset, center; bool custom; const char* field; };
    for (Case c : {Case{"small box far off", {2000, 0}, {}, false, ": colliders: "},
                   Case{"far custom centre", {}, {5000, 0}, true, ": _centerOfMass: "}}) {
        SCOPED_TRACE(c.name);
        lines.clear();
        rq::Failures::Reset();
        auto* g = Child("Lever");
        auto* rb = Body(g);
        if (c.custom) rb->SetCenterOfMass(c.center);
        auto* box = g->AddComponent<rq::BoxCollider2D>();
        box->SetSize({0.01f, 0.01f});
        box->SetOffset(c.offset);
        Steps(10);
        ASSERT_NE(rb->body(), nullptr);
        EXPECT_GT(rb->inertia(), 0);
        EXPECT_TRUE(std::isfinite(rb->position().y));
        EXPECT_NE(OnlyError().find(c.field), std::string::npos) << OnlyError();
    }
}

TEST_F(PhysicsGuardTest, EverydayMassDataIsUnchanged) {
    auto* rb = Ball({0, 0}, 0.5f)->GetComponent<rq::Rigidbody2D>();
    rb->SetMass(2);
    // A solid disc: I = m r^2 / 2 about its centre.
    EXPECT_NEAR(rb->inertia(), 0.25f, 1e-5f);
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 0);
}

TEST_F(PhysicsGuardTest, HingeLimitsOutOfOrderAreSwapped) {
    auto* anchor = rq::GameObject::Create("pivot");
    anchor->transform()->SetPosition({0, 2});
    Body(anchor, rq::RigidbodyType2D::Static);
    auto* arm = Ball({1, 2});
    auto* hinge = arm->AddComponent<rq::HingeJoint2D>();
    hinge->SetConnectedBody(anchor->GetComponent<rq::Rigidbody2D>());
    hinge->SetLimits(true, 30, -30);  // Box2D asserts lower <= upper
    Steps(60);
    EXPECT_TRUE(hinge->created());
    EXPECT_LE(std::fabs(hinge->jointAngle()), 31.0f);
}

TEST_F(PhysicsGuardTest, QueriesFromNowhereFindNothing) {
    StaticBox({0, -0.5f}, {10, 1});
    std::vector<rq::Collider2D*> found;
    EXPECT_FALSE(rq::Physics2D::Raycast({kNaN, 0}, {0, -1}));
    EXPECT_FALSE(rq::Physics2D::Raycast({0, 5}, {0, -1}, kNaN));
    EXPECT_TRUE(rq::Physics2D::Raycast({0, 5}, {0, -1}, kInf)) << "an endless ray still hits";
    EXPECT_TRUE(rq::Physics2D::RaycastAll({kInf, 0}, {1, 0}).empty());
    // A length too short for a float to tell its ends apart (a sensor ray of 1e-30 in content).
    EXPECT_FALSE(rq::Physics2D::Raycast({0, 5}, {0, -1}, 1e-30f));
    EXPECT_TRUE(rq::Physics2D::RaycastAll({0, 5}, {0, -1}, 1e-30f).empty());
    EXPECT_EQ(rq::Physics2D::OverlapPoint({kNaN, kNaN}), nullptr);
    EXPECT_EQ(rq::Physics2D::OverlapCircle({0, 0}, kNaN, rq::LayerMask::All(), found), 0);
}

}  // namespace

// A broken settings file keeps the defaults for what it got wrong, and the game still starts.
TEST(PhysicsSettingsFile, BadEntriesAreReportedAndKeepTheirDefaults) {
    rq::Assets::SetRoots({std::string(RQ_TEST_FIXTURES) + "/bad_settings", RQ_SOURCE_ASSETS});
    rq::Failures::Reset();
    std::vector<std::string> lines;
    rq::Log::SetSink([&](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    rq::PhysicsSettings s = rq::PhysicsSettings::Load();
    rq::Log::SetSink({});
    EXPECT_EQ(s.gravity, (Vector2{0, -9.81f}));
    EXPECT_TRUE(s.queriesHitTriggers);
    int ui = rq::Layers::NameToLayer("UI"), player = rq::Layers::NameToLayer("Player");
    EXPECT_FALSE(s.LayersCollide(ui, player)) << "the good entries still apply";
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("content error: ProjectSettings/Physics.json: gravity: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("content error: ProjectSettings/Physics.json: ignore.UI: unknown layer", 0), 0u) << lines[1];
    rq::Failures::Reset();
    rq::Assets::SetRoots({RQ_SOURCE_ASSETS});
}
