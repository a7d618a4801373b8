// The procedural meshes: the quads a build lays (positions, UVs, order), the scrolling strip's
// ends and wrap, the tile row's extent, and that a rebuild of the same size reuses its buffers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/objects/mesh/HOffsetMesh.h"
#include "game/objects/mesh/HTiledMesh.h"

using Game::BaseMesh;
using rq::Vector2;
using rq::Vector3;
using Dir = BaseMesh::Direction;

namespace {

// The sprite is the top-right quarter of a 40 x 20 page (20 x 10 pixels at 10 per unit: 2 x 1
// units), so UVs that ignored the sprite's rectangle would show.
constexpr float kU0 = 0.5f, kUW = 0.5f, kVBottom = 0.5f, kVTop = 0.0f;
float U(float f) { return kU0 + f * kUW; }

class MeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        rq::SpriteAtlas::Clear();
        engine = std::make_unique<rq::Engine>();
        rq::Sprite s;
        s.name = "mesh_test";
        s.rect = {20, 0, 20, 10};
        s.pixelsPerUnit = 10;
        rq::SpriteAtlas::Add(std::move(s), rq::Texture::Solid(40, 20, 0xFFFFFFFFu));
    }
    void TearDown() override {
        engine.reset();
        rq::SpriteAtlas::Clear();
    }
    // An object built from content with one component, as a template places it.
    template <class T>
    T* Build(const rq::Json& component) {
        rq::Json entry = {{"name", "mesh"}, {"components", rq::Json::array({component})}};
        rq::GameObject* proto = rq::ContentLoader::BuildDetached(entry, "Test/Mesh.json");
        rq::GameObject* g = rq::Instantiate(proto);
        rq::ContentLoader::FreeDetached(proto);
        return g->GetComponent<T>();
    }
    template <class T>
    T* Make() {
        auto* m = rq::GameObject::Create("mesh")->AddComponent<T>();
        m->SetSprite(rq::SpriteRef("mesh_test"));
        return m;
    }
    std::unique_ptr<rq::Engine> engine;
};

// One drawn quad read back from the mesh: its rectangle and the u range of its bottom edge.
struct Quad {
    float left, right, bottom, top, u0, u1;
};
std::vector<Quad> Quads(const BaseMesh& m) {
    std::vector<Quad> out;
    const rq::Mesh& mesh = *m.BuiltMesh();
    for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4)
        out.push_back({mesh.vertices[i].x, mesh.vertices[i + 2].x, mesh.vertices[i].y, mesh.vertices[i + 1].y,
                       mesh.uvs[i].x, mesh.uvs[i + 2].x});
    return out;
}

// A mesh whose build adds whatever quads the test asks for.
class QuadMesh : public BaseMesh {
public:
    std::function<void(BaseMesh&)> build;
    const std::vector<Vector3>& lists() const { return _vertices; }

protected:
    void OnRender() override {
        if (build) build(*this);
    }
};

class ProbeStrip : public Game::HOffsetMesh {
public:
    [[nodiscard]] const void* listData() const { return _vertices.data(); }
};

struct StripCase {
    const char* name;
    float padding, offset;
    std::vector<Quad> want;  // bottom/top are always -0.5/0.5 (pivot 0.5 of a 1-unit sprite)
};

TEST_F(MeshTest, StripLaysTheCutTailThenWholePeriodsAcrossItsWidth) {
    const StripCase cases[] = {
        {"offset 0: five whole sprites", 0, 0,
         {{-5, -3, 0, 0, U(0), U(1)}, {-3, -1, 0, 0, U(0), U(1)}, {-1, 1, 0, 0, U(0), U(1)},
          {1, 3, 0, 0, U(0), U(1)}, {3, 5, 0, 0, U(0), U(1)}}},
        {"offset 0.5: right half first, left half last", 0, 0.5f,
         {{-5, -4, 0, 0, U(0.5f), U(1)}, {-4, -2, 0, 0, U(0), U(1)}, {-2, 0, 0, 0, U(0), U(1)},
          {0, 2, 0, 0, U(0), U(1)}, {2, 4, 0, 0, U(0), U(1)}, {4, 5, 0, 0, U(0), U(0.5f)}}},
        {"padding 1 at offset 0.5: a quarter tail, gaps between", 1, 0.5f,
         {{-5, -4.5f, 0, 0, U(0.75f), U(1)}, {-3.5f, -1.5f, 0, 0, U(0), U(1)}, {-0.5f, 1.5f, 0, 0, U(0), U(1)},
          {2.5f, 4.5f, 0, 0, U(0), U(1)}}},
        {"offset inside the gap: no tail", 1, 0.2f,
         {{-4.4f, -2.4f, 0, 0, U(0), U(1)}, {-1.4f, 0.6f, 0, 0, U(0), U(1)}, {1.6f, 3.6f, 0, 0, U(0), U(1)}, {4.6f, 5, 0, 0, U(0), U(0.2f)}}},
    };
    for (const StripCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* strip = Build<Game::HOffsetMesh>({{"type", "Game.HOffsetMesh"}, {"_sprite", "mesh_test"},
                                                 {"_width", 10}, {"_padding", c.padding}, {"_offset", c.offset}});
        strip->Render();
        std::vector<Quad> got = Quads(*strip);
        ASSERT_EQ(got.size(), c.want.size());
        for (size_t i = 0; i < got.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(got[i].left, c.want[i].left, 1e-4f);
            EXPECT_NEAR(got[i].right, c.want[i].right, 1e-4f);
            EXPECT_NEAR(got[i].bottom, -0.5f, 1e-4f);
            EXPECT_NEAR(got[i].top, 0.5f, 1e-4f);
            EXPECT_NEAR(got[i].u0, c.want[i].u0, 1e-4f);
            EXPECT_NEAR(got[i].u1, c.want[i].u1, 1e-4f);
        }
        rq::DestroyImmediate(strip->gameObject());
    }
}

TEST_F(MeshTest, MoveOffsetWrapsIntoOnePeriodAndAWholePeriodChangesNothing) {
    struct Case {
        float padding, start, delta, want;
    } cases[] = {
        {0, 0.3f, 2, 0.3f},      // one period (sprite 2, no gap)
        {1, 0.3f, 3, 0.3f},      // one period with a gap of 1
        {0, 0.2f, -1, 0.7f},     // a negative speed wraps up into 0..1
        {0, 0.9f, 0.4f, 0.1f},   // past the end wraps down
        {0, 0.25f, 0.5f, 0.5f},  // inside: no wrap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "padding " << c.padding << " start " << c.start << " delta " << c.delta);
        auto* strip = Build<Game::HOffsetMesh>({{"type", "Game.HOffsetMesh"}, {"_sprite", "mesh_test"},
                                                 {"_width", 7}, {"_padding", c.padding}, {"_offset", c.start}});
        strip->Render();
        std::vector<Quad> before = Quads(*strip);
        strip->MoveOffset(c.delta);
        EXPECT_NEAR(strip->Offset(), c.want, 1e-5f);
        EXPECT_GE(strip->Offset(), 0.0f);
        EXPECT_LE(strip->Offset(), 1.0f);
        if (c.want == c.start) {
            strip->Render();
            std::vector<Quad> after = Quads(*strip);
            ASSERT_EQ(after.size(), before.size());
            for (size_t i = 0; i < after.size(); ++i) {
                EXPECT_NEAR(after[i].left, before[i].left, 1e-4f);
                EXPECT_NEAR(after[i].right, before[i].right, 1e-4f);
                EXPECT_NEAR(after[i].u0, before[i].u0, 1e-4f);
                EXPECT_NEAR(after[i].u1, before[i].u1, 1e-4f);
            }
        }
        rq::DestroyImmediate(strip->gameObject());
    }
}

TEST_F(MeshTest, StripWidthIsSetInWorldUnitsAtTheObjectsScale) {
    auto* strip = Make<Game::HOffsetMesh>();
    strip->transform()->SetLocalScale({2, 1, 1});
    strip->SetWidth(10);
    EXPECT_FLOAT_EQ(strip->Width(), 5);
    strip->Render();
    EXPECT_EQ(Quads(*strip).size(), 3u);  // 5 local units of a 2-unit sprite: 2 + 2 + 1
}

TEST_F(MeshTest, TileRowSpansItsTotalWidthAroundThePivotWithAFlatBase) {
    auto* row = Build<Game::HTiledMesh>({{"type", "Game.HTiledMesh"}, {"_sprite", "mesh_test"}, {"_count", 3},
                                        {"_space", 1}, {"_tiledPivot", {0.5, 0}}});
    row->Render();
    std::vector<Quad> q = Quads(*row);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[0].left, -4);
    EXPECT_FLOAT_EQ(q[1].left, -1);
    EXPECT_FLOAT_EQ(q[2].left, 2);
    EXPECT_FLOAT_EQ(q[2].right, 4);
    for (const Quad& t : q) {
        EXPECT_FLOAT_EQ(t.bottom, 0);
        EXPECT_FLOAT_EQ(t.u0, U(0));
        EXPECT_FLOAT_EQ(t.u1, U(1));
    }
    EXPECT_FLOAT_EQ(row->TotalWidth(), 8);

    // At x scale 2 the widths the parallax reads double; a base of 0.5 goes under the tiles.
    row->transform()->SetLocalScale({2, 1, 1});
    EXPECT_FLOAT_EQ(row->TileWidth(), 4);
    EXPECT_FLOAT_EQ(row->Space(), 2);
    EXPECT_FLOAT_EQ(row->TotalWidth(), 16);

    auto* based = Build<Game::HTiledMesh>({{"type", "Game.HTiledMesh"}, {"_sprite", "mesh_test"}, {"_count", 2},
                                          {"_tiledPivot", {0, 0.5}}, {"_bottomSize", 0.5}});
    based->SetCount(2);
    q = Quads(*based);
    ASSERT_EQ(q.size(), 3u);
    EXPECT_FLOAT_EQ(q[0].bottom, 0.5f - 0.75f);  // tiles sit on the base; the whole is centred on y
    EXPECT_FLOAT_EQ(q[2].left, 0);
    EXPECT_FLOAT_EQ(q[2].right, 4);
    EXPECT_FLOAT_EQ(q[2].bottom, -0.75f);
    EXPECT_FLOAT_EQ(q[2].top, -0.25f);
    EXPECT_NEAR(q[2].u1 - q[2].u0, 0.001f * kUW, 1e-6f);  // a flat colour from the sprite's corner

    based->SetCount(4);  // the count setter rebuilds
    EXPECT_EQ(Quads(*based).size(), 5u);
}

TEST_F(MeshTest, QuadVerticesTrianglesAndUVsFollowTheDirection) {
    const Vector2 BL{U(0), kVBottom}, TL{U(0), kVTop}, BR{U(1), kVBottom}, TR{U(1), kVTop};
    struct Case {
        Dir dir;
        Vector2 uv[4];     // for the bottom-left, top-left, bottom-right, top-right vertices
        Vector2 corner;    // bottom-left vertex with pivot (0.25, 0.75), width 2, height 4, at (1, 1)
    } cases[] = {
        {Dir::Up, {BL, TL, BR, TR}, {1 - 0.5f, 1 - 3}},
        {Dir::Down, {TL, BL, TR, BR}, {1 - 0.5f, 1 - 3}},
        {Dir::Left, {TL, TR, BL, BR}, {1 - 1.5f, 1 - 1}},
        {Dir::Right, {BL, BR, TL, TR}, {1 - 1.5f, 1 - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.dir));
        auto* m = Make<QuadMesh>();
        m->build = [&](BaseMesh& b) {
            b.AddQuad({5, 5, 0}, 1, 1, {0, 0}, {1, 1}, Dir::Up);  // a first quad, so indices are offset
            b.AddQuad({1, 1, 0.5f}, 2, 4, {0, 0}, {1, 1}, c.dir);
        };
        m->SetPivot({0.25f, 0.75f});
        m->Render();
        const rq::Mesh& mesh = *m->BuiltMesh();
        ASSERT_EQ(mesh.vertices.size(), 8u);
        EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3, 4, 5, 6, 6, 5, 7}));
        EXPECT_FLOAT_EQ(mesh.vertices[4].x, c.corner.x);
        EXPECT_FLOAT_EQ(mesh.vertices[4].y, c.corner.y);
        EXPECT_FLOAT_EQ(mesh.vertices[7].x, c.corner.x + 2);
        EXPECT_FLOAT_EQ(mesh.vertices[7].y, c.corner.y + 4);
        EXPECT_FLOAT_EQ(mesh.vertices[5].z, 0.5f);
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(mesh.uvs[4 + i].x, c.uv[i].x) << "vertex " << i;
            EXPECT_FLOAT_EQ(mesh.uvs[4 + i].y, c.uv[i].y) << "vertex " << i;
        }
        rq::DestroyImmediate(m->gameObject());
    }
}

TEST_F(MeshTest, FlipMirrorsThePivotAndTheSpritesRectangle) {
    auto* m = Make<QuadMesh>();
    m->build = [](BaseMesh& b) { b.AddQuad({0, 0, 0}, 2, 1, {0, 0}, {1, 1}, Dir::Up); };
    m->SetPivot({0.25f, 0});
    m->Render();
    m->FlipMesh(true, false);
    EXPECT_FLOAT_EQ(m->Pivot().x, 0.75f);
    EXPECT_FLOAT_EQ(m->Pivot().y, 0);
    m->Render();
    const rq::Mesh& mesh = *m->BuiltMesh();
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, -1.5f);  // the quad now hangs left of its point
    EXPECT_FLOAT_EQ(mesh.uvs[0].x, U(1));        // and shows the sprite mirrored
    EXPECT_FLOAT_EQ(mesh.uvs[2].x, U(0));
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, kVBottom);

    m->FlipMesh(false, true);
    m->Render();
    EXPECT_FLOAT_EQ(m->Pivot().y, 1);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, -1);
    EXPECT_FLOAT_EQ(mesh.uvs[0].y, kVTop);
    EXPECT_FLOAT_EQ(mesh.uvs[1].y, kVBottom);
}

TEST_F(MeshTest, ARebuildOfTheSameSizeReusesItsBuffers) {
    auto* s = Make<ProbeStrip>();
    s->SetWidth(10);
    s->SetOffset(0.5f);
    s->Render();
    const rq::Mesh& mesh = *s->BuiltMesh();
    ASSERT_EQ(mesh.vertices.size(), 24u);
    const void* verts = mesh.vertices.data();
    const void* uvs = mesh.uvs.data();
    const void* tris = mesh.triangles.data();
    const void* lists = s->listData();
    for (int frame = 0; frame < 10; ++frame) {
        s->MoveOffset(0.05f);  // stays inside the second half: six quads every time
        s->Render();
        ASSERT_EQ(mesh.vertices.size(), 24u);
        EXPECT_EQ(mesh.vertices.data(), verts);
        EXPECT_EQ(mesh.uvs.data(), uvs);
        EXPECT_EQ(mesh.triangles.data(), tris);
        EXPECT_EQ(s->listData(), lists);
    }
}

TEST_F(MeshTest, SettingTheSpriteRebuildsWithItsSize) {
    rq::Sprite wide;
    wide.name = "mesh_wide";
    wide.rect = {0, 0, 40, 10};
    wide.pixelsPerUnit = 10;
    rq::SpriteAtlas::Add(std::move(wide), rq::Texture::Solid(40, 10, 0xFFFFFFFFu));
    auto* s = Make<Game::HOffsetMesh>();
    s->SetWidth(8);
    s->Render();
    EXPECT_EQ(Quads(*s).size(), 4u);
    s->SetSprite(rq::SpriteRef("mesh_wide"));
    std::vector<Quad> q = Quads(*s);
    ASSERT_EQ(q.size(), 2u);
    EXPECT_FLOAT_EQ(q[0].u0, 0);  // the new sprite fills its own page
    EXPECT_FLOAT_EQ(q[0].u1, 1);
}

}  // namespace
