// Render content read outside the field registry (the atlas index, the sorting layers, rigs):
// a bad entry is a content error naming the file, the entry and the field, and only that entry is
// lost; nothing escapes as a JSON type error.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/skeleton/SkeletonInstance.h"

namespace {

// Gives each test an empty content folder and records the log. A test writes its files first and
// then makes the lookup that loads them, because the atlas, layers and rigs are read on first use
// and cached globally. Errors and Logged then pick the content errors out of the recorded lines.
class RenderContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the path, so different tests do not share a folder; leftovers
        // of an earlier run are removed before it is filled.
        root = std::filesystem::temp_directory_path() /
               ("rq-render-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "Art");
        std::filesystem::create_directories(root / "ProjectSettings");
        std::filesystem::create_directories(root / "Rigs");
        // The temporary folder becomes the only root, so no real asset can stand in for a missing
        // or rejected one.
        rq::Assets::SetRoots({root.string()});
        rq::SpriteAtlas::Clear();
        rq::SortingLayers::Reset();
        rq::SkeletonData::ClearCache();
        rq::Failures::Reset();
        // The sink captures this fixture, so TearDown has to replace it before the fixture is
        // destroyed.
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    void TearDown() override {
        rq::Log::SetSink({});
        rq::Failures::Reset();
        rq::SpriteAtlas::Clear();
        rq::SortingLayers::Reset();
        rq::SkeletonData::ClearCache();
        std::filesystem::remove_all(root);
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next lookup. It replaces an earlier file of the same name; the folder must already exist.
    void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
    [[nodiscard]] std::vector<std::string> Errors() const {
        std::vector<std::string> out;
        // rfind with position 0 matches only at the start of the line, and 15 is the length of
        // "content error: ", which is cut off.
        for (const auto& l : lines)
            if (l.rfind("content error: ", 0) == 0) out.push_back(l.substr(15));
        return out;
    }
    // Compares only the start of each error, so a test can give the file and field and leave out
    // the rest of the wording.
    [[nodiscard]] bool Logged(const std::string& start) const {
        for (const auto& e : Errors())
            if (e.rfind(start, 0) == 0) return true;
        return false;
    }

    std::filesystem::path root;
    std::vector<std::string> lines;
};

TEST_F(RenderContent, BadAtlasSpritesAreSkippedAndTheRestWork) {
    Write("Art/page.png", "");  // with its size in the index, a page is only read when drawn
    Write("Art/atlas.json", R"({
      "pages": ["page.png"], "pageSizes": [[64, 32]],
      "sprites": {
        "ok":       {"page": 0, "x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0], "ppu": 32, "border": [2, 2, 2, 2]},
        "w_text":   {"x": 0, "y": 0, "w": "16", "h": 16},
        "outside":  {"x": 60, "y": 0, "w": 16, "h": 16},
        "flat":     {"x": 0, "y": 0, "w": 16, "h": 0},
        "no_h":     {"x": 0, "y": 0, "w": 16},
        "page_obj": {"page": {}, "x": 0, "y": 0, "w": 4, "h": 4},
        "page_9":   {"page": 9, "x": 0, "y": 0, "w": 4, "h": 4},
        "pivot":    {"x": 0, "y": 0, "w": 4, "h": 4, "pivot": "centre"},
        "ppu":      {"x": 0, "y": 0, "w": 4, "h": 4, "ppu": 0},
        "border":   {"x": 0, "y": 0, "w": 4, "h": 4, "border": [3, 0, 3, 0]},
        "huge":     {"x": 0, "y": 0, "w": 1e300, "h": 4},
        "number":   7
      }})");
    // This first Find loads the index, so all the errors checked below are logged here.
    ASSERT_NE(rq::SpriteAtlas::Find("ok"), nullptr);
    const rq::Sprite* ok = rq::SpriteAtlas::Find("ok");
    // 16 pixels at 32 pixels per unit make 0.5 units each way.
    EXPECT_EQ(ok->worldSize(), (rq::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(ok->pivot, (rq::Vector2{0.5f, 0}));
    // Some entries fail only in combination: "outside" ends at x = 60 + 16 = 76 on a page 64 wide,
    // and the two 3 pixel borders of "border" need 6 of its 4 pixels.
    const std::vector<std::pair<const char*, const char*>> bad = {
        {"w_text", ".w: expected a number"}, {"outside", ".w: the rectangle reaches outside"},
        {"flat", ".h: must be positive"},     {"no_h", ".h: missing"},
        {"page_obj", ".page: {} names no page"}, {"page_9", ".page: 9 names no page"},
        {"pivot", ".pivot: expected [x, y]"}, {"ppu", ".ppu: 0 is out of range"},
        {"border", ".border: wider than"},   {"huge", ".w: 1e+300 is out of range"},
        {"number", ": expected an object"},
    };
    for (auto [name, field] : bad) {
        EXPECT_EQ(rq::SpriteAtlas::Find(name), nullptr) << name;
        // Name and field join into one path, such as "sprites.w_text.w: expected a number". For
        // "number" the entry itself is wrong, so its text starts at the colon.
        EXPECT_TRUE(Logged(std::string("Art/atlas.json: sprites.") + name + field)) << name << "\n" << ::testing::PrintToString(Errors());
    }
    // The exact count shows that each bad entry is reported once and that "ok" causes no error;
    // the failure counter must agree.
    EXPECT_EQ(Errors().size(), bad.size());
    EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), int(bad.size()));
}

TEST_F(RenderContent, BrokenAtlasIndexIsOneErrorAndNoSprites) {
    struct Case { const char* text; const char* error; };
    // Here the index's own structure is broken, so everything is dropped. In the third case even
    // the entry "a" is lost, because the page list it depends on is unusable.
    for (Case c : {Case{R"({"pages": "page.png", "sprites": {}})", "Art/atlas.json: expected {"},
                   Case{R"({"pages": ["page.png"], "sprites": [1]})", "Art/atlas.json: expected {"},
                   Case{R"({"pages": [[1]], "sprites": {"a": {"w": 1, "h": 1}}})", "Art/atlas.json: pages[0]: expected a file name"},
                   Case{R"({"pages": )", "Art/atlas.json: malformed JSON"}}) {
        SCOPED_TRACE(c.text);
        lines.clear();
        // Without this the index cached in the previous round would answer, and the new file would
        // not be read.
        rq::SpriteAtlas::Clear();
        Write("Art/atlas.json", c.text);
        EXPECT_EQ(rq::SpriteAtlas::Find("a"), nullptr);
        EXPECT_TRUE(Logged(c.error)) << (Errors().empty() ? "" : Errors()[0]);
        EXPECT_EQ(Errors().size(), 1u);
    }
}

TEST_F(RenderContent, SortingLayersSkipBadNamesOrKeepTheBuiltInOrder) {
    Write("ProjectSettings/SortingLayers.json", R"({"layers": ["Back", 3, "Front", "Back", ""]})");
    // Names loads the file. The number at 1, the repeat at 3 and the empty name at 4 are dropped,
    // and the remaining names keep their order.
    EXPECT_EQ(rq::SortingLayers::Names(), (std::vector<std::string>{"Back", "Front"}));
    EXPECT_TRUE(Logged("ProjectSettings/SortingLayers.json: layers[1]: expected a layer name"));
    EXPECT_TRUE(Logged("ProjectSettings/SortingLayers.json: layers[3]: \"Back\" is listed twice"));
    EXPECT_TRUE(Logged("ProjectSettings/SortingLayers.json: layers[4]: expected a layer name"));
    EXPECT_EQ(Errors().size(), 3u);

    lines.clear();
    // Forgets the loaded layers so that ValueOf below reads the new file.
    rq::SortingLayers::Reset();
    // An object instead of a list gives no usable order at all, so the built-in layers stay in
    // force.
    Write("ProjectSettings/SortingLayers.json", R"({"layers": {"Back": 0}})");
    EXPECT_GT(rq::SortingLayers::ValueOf("UI"), rq::SortingLayers::ValueOf("Background")) << "the built-in order";
    EXPECT_TRUE(Logged("ProjectSettings/SortingLayers.json: layers: expected"));
}

TEST_F(RenderContent, BadRigIsReportedOnceAndDrawsNothing) {
    Write("Rigs/Broken.json", R"({"bones": [{"name": "root", "rotation": "left"}]})");
    rq::SkeletonInstance a, b;
    a.Initialize("Broken", "", "", true, true);
    // The second use of the broken rig must not log it again; the failed load is remembered.
    b.Initialize("Broken", "", "", true, true);
    // Reuses b for a rig without a file, which adds the second and last error.
    b.Initialize("Missing", "", "", true, true);
    EXPECT_FALSE(a.valid());
    EXPECT_FALSE(b.valid());
    // An instance without a rig must still accept updates, so its owner can go on calling Advance.
    EXPECT_NO_THROW(a.Advance(0.1f));
    EXPECT_EQ(Errors().size(), 2u) << "one line per rig, however many use it";
    EXPECT_TRUE(Logged("Rigs/Broken.json: bones[0].rotation: expected a number"));
    EXPECT_TRUE(Logged("Rigs/Missing.json: no such rig"));
}

TEST_F(RenderContent, MissingFontIsReportedOncePerSize) {
    EXPECT_EQ(rq::Font::Get("Fonts/Nope.ttf", 24), nullptr);
    // The failure is cached for this path and size: the repeated request gives null again without
    // a second error.
    EXPECT_EQ(rq::Font::Get("Fonts/Nope.ttf", 24), nullptr);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(Logged("Fonts/Nope.ttf: cannot open the font"));
    // The fixture does not clear the font cache, so the remembered failure is dropped here.
    rq::Font::ClearCache();
}

}  // namespace
