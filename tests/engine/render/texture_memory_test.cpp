// Where texture pixels live: an image page lets its pixels go once a renderer holds its copy and
// reads them again for another renderer; pages a frame first draws are read together; glyphs of
// every font size share small fixed-size pages.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RenderTestUtil.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/GrayPages.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using rqtest::Near;

// Gives each test a folder of its own for image pages and collects the log, so that a test can
// also prove that nothing was reported. Textures are handed to the atlas, which owns them from
// then on; tests keep a plain pointer taken before the move to watch whether the pixels are there.
class TextureMemory : public rqtest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The test's name is part of the path, so different tests running at the same time do not
        // delete each other's images. Clearing it first removes what an interrupted run left
        // behind.
        dir = std::filesystem::temp_directory_path() /
              ("rq-texture-memory-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        rq::Log::SetSink([this](rq::LogLevel, const std::string& m) { lines.push_back(m); });
    }
    // The sink goes first because it writes into this object's lines. The atlas is emptied before
    // the folder is deleted, so the pages it owns are gone before the files they read from.
    void TearDown() override {
        rq::Log::SetSink({});
        RenderTest::TearDown();
        rq::SpriteAtlas::Clear();
        std::filesystem::remove_all(dir);
    }
    // A w x h PNG of one colour (0xRRGGBBAA).
    std::string WritePng(const std::string& name, int w, int h, uint32_t rgba) {
        // EXPECT is used because ASSERT can only return from a void function, and the caller needs
        // the path.
        auto solid = rq::Texture::Solid(w, h, rgba);
        std::string path = (dir / name).string();
        EXPECT_EQ(IMG_SavePNG(solid->surface(), path.c_str()), 0);
        return path;
    }
    // A sprite covering the whole of `texture`, drawn at the origin 4 units wide.
    rq::SpriteRenderer* Show(const std::string& name, std::unique_ptr<rq::Texture> texture) {
        // The texture's size is read here but its pixels are not, so a lazy page stays unread. An
        // 8 px page gets 8 / 4 = 2 pixels a unit and so is 4 units wide, which in a view 10 units
        // high covers the centre pixel that the tests sample.
        rq::Sprite s;
        s.name = name;
        s.rect = {0, 0, float(texture->width()), float(texture->height())};
        s.pixelsPerUnit = float(texture->width()) / 4.0f;
        rq::SpriteAtlas::Add(std::move(s), std::move(texture));
        auto* sr = rq::GameObject::Create(name)->AddComponent<rq::SpriteRenderer>();
        sr->SetSprite(name);
        return sr;
    }

    std::filesystem::path dir;
    // Messages of all levels land here, so an empty list means no warning or information line
    // either.
    std::vector<std::string> lines;
};

TEST_F(TextureMemory, ImagePageLetsItsPixelsGoOnceUploadedAndIsReadAgainForAnotherRenderer) {
    MakeCamera(0, 0, 5);
    // The size is passed in alongside the path, which lets a sprite be laid out before the image
    // is read.
    auto lazy = rq::Texture::Lazy(WritePng("red.png", 8, 8, 0xFF0000FFu), 8, 8);
    const rq::Texture* page = lazy.get();
    Show("red", std::move(lazy));
    EXPECT_FALSE(page->hasPixels()) << "nothing drew it yet";

    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {1, 0, 0, 1}));
    EXPECT_FALSE(page->hasPixels()) << "the renderer has its copy; ours is not kept";
    // Same frame size, so the same renderer draws from the copy it already has.
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {1, 0, 0, 1})) << "drawn again from the upload";

    // Another frame size makes a new renderer, which needs the pixels again.
    EXPECT_TRUE(Near(Shot(48, 48).At(24, 24), {1, 0, 0, 1}));
    // The second renderer's upload let the pixels go again, so reading them back is not a one-time
    // exception.
    EXPECT_FALSE(page->hasPixels());
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

TEST_F(TextureMemory, GrayscaleCopyIsMadeFromAReleasedPageAndLetGoToo) {
    MakeCamera(0, 0, 5);
    auto lazy = rq::Texture::Lazy(WritePng("red.png", 8, 8, 0xFF0000FFu), 8, 8);
    const rq::Texture* page = lazy.get();
    rq::SpriteRenderer* sr = Show("red", std::move(lazy));
    // Drawn in colour first so that the page's pixels are already released when the grey copy is
    // asked for, which forces a second read.
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {1, 0, 0, 1}));
    sr->SetMaterial(rq::Material::Grayscale());
    const float l = 299.0f / 1000.0f;  // the luminance of pure red
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {l, l, l, 1}));
    EXPECT_FALSE(page->hasPixels()) << "read only to make the copy";
    // Grayscale() gives the set of grey pages belonging to this texture, which must exist by now
    // because the shot drew from it.
    ASSERT_EQ(page->Grayscale()->pageCount(), 1u);
    EXPECT_FALSE(page->Grayscale()->page(0).hasPixels()) << "the copy is uploaded and can be made again";
    // Neither the page nor its grey copy holds pixels at this point, so the new renderer needs the
    // whole chain again: read the file, make the copy, upload it.
    EXPECT_TRUE(Near(Shot(32, 32).At(16, 16), {l, l, l, 1})) << "a new renderer makes the copy again";
}

TEST_F(TextureMemory, GreyCopiesHoldOnlyTheRegionsDrawnGrey) {
    // A wide page, blue but for two small sprites: red and green.
    auto page = rq::Texture::Solid(600, 300, 0x0000FFFFu);
    // Both pointers are taken while page still owns the texture; the first add() below moves it
    // into the atlas.
    const rq::Texture* tex = page.get();
    SDL_Surface* px = page->surface();
    SDL_Rect redRect{10, 20, 20, 20}, greenRect{500, 250, 16, 16};
    SDL_FillRect(px, &redRect, SDL_MapRGBA(px->format, 255, 0, 0, 255));
    SDL_FillRect(px, &greenRect, SDL_MapRGBA(px->format, 0, 255, 0, 255));
    // Two sprites share one texture, so its address is set in each sprite while ownership is
    // passed once: the red sprite brings the page and the green one passes null.
    auto add = [&](const char* name, const SDL_Rect& r, std::unique_ptr<rq::Texture> owned) {
        rq::Sprite s;
        s.name = name;
        s.texture = tex;
        s.rect = {float(r.x), float(r.y), float(r.w), float(r.h)};
        // Red gets 20 / 4 = 5 pixels a unit and green 16 / 4 = 4, so both come out 4 units wide
        // despite their different sizes.
        s.pixelsPerUnit = float(r.w) / 4.0f;
        rq::SpriteAtlas::Add(std::move(s), std::move(owned));
    };
    add("red", redRect, std::move(page));
    add("green", greenRect, nullptr);
    MakeCamera(0, 0, 5);
    auto* red = rq::GameObject::Create("red")->AddComponent<rq::SpriteRenderer>();
    red->SetSprite("red");
    red->transform()->SetPosition({3, 0, 0});
    red->SetMaterial(rq::Material::Grayscale());
    auto* green = rq::GameObject::Create("green")->AddComponent<rq::SpriteRenderer>();
    green->SetSprite("green");
    green->transform()->SetPosition({-3, 0, 0});
    green->SetMaterial(rq::Material::Grayscale());

    // 100 pixels for 10 units is 10 a unit. Red at x = 3 covers columns 60 to 99, green at x = -3
    // covers 0 to 39, and both cover rows 30 to 69. The samples sit close to those edges, where
    // neighbouring page pixels would show first.
    const rq::FrameImage shot = Shot(100, 100);
    // Luminance weights of pure red and pure green. Blue from the surrounding page would come out
    // much darker, at about 0.114.
    const float r = 299.0f / 1000.0f, g = 587.0f / 1000.0f;
    // Each sprite spans 4 of the view's 10 units (40 pixels), none of the blue around it in the
    // page showing at its edges.
    for (int x : {61, 70, 80, 90, 98}) EXPECT_TRUE(Near(shot.At(x, 50), {r, r, r, 1})) << x;
    EXPECT_TRUE(Near(shot.At(80, 31), {r, r, r, 1}));
    EXPECT_TRUE(Near(shot.At(80, 68), {r, r, r, 1}));
    for (int x : {1, 20, 39}) EXPECT_TRUE(Near(shot.At(x, 50), {g, g, g, 1})) << x;
    EXPECT_TRUE(Near(shot.At(50, 50), {0, 0, 0, 1})) << "nothing but the sprites is drawn";

    rq::GrayPages* grey = tex->Grayscale();
    ASSERT_NE(grey, nullptr);
    ASSERT_EQ(grey->pageCount(), 1u) << "both sprites share one small page";
    EXPECT_EQ(grey->page(0).width(), rq::GrayPages::kPageSize);
    EXPECT_EQ(grey->page(0).height(), rq::GrayPages::kPageSize);
    // The point of copying regions: a grey copy of the whole page would take 600 x 300 = 180000
    // pixels.
    EXPECT_LT(grey->page(0).width() * grey->page(0).height(), tex->width() * tex->height());
    (void)Shot(100, 100);
    // Regions are remembered between frames; adding them anew each time would make the pages grow
    // with every shot.
    EXPECT_EQ(grey->pageCount(), 1u) << "drawn again from the same regions";
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

TEST_F(TextureMemory, AGreyRegionLargerThanAPageGetsAPageOfItsOwn) {
    auto page = rq::Texture::Solid(400, 300, 0xFF0000FFu);
    const rq::Texture* tex = page.get();
    // Show makes one sprite of the whole page, so the region to copy is the full 400 x 300.
    auto* sr = Show("big", std::move(page));
    sr->SetMaterial(rq::Material::Grayscale());
    MakeCamera(0, 0, 5);
    const float l = 299.0f / 1000.0f;
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {l, l, l, 1}));
    rq::GrayPages* grey = tex->Grayscale();
    ASSERT_EQ(grey->pageCount(), 1u);
    EXPECT_EQ(grey->page(0).width(), 512) << "the next power of two that holds it";
    // The height is rounded up as well, 300 to 512, so the page is square here.
    EXPECT_EQ(grey->page(0).height(), 512);
}

// The counterpart of the lazy pages: Solid has no image to read from, so dropping its pixels would
// lose them. The second shot has another size and so needs a new renderer, which uploads from the
// pixels that were kept.
TEST_F(TextureMemory, PixelsMadeInCodeStayAfterUpload) {
    MakeCamera(0, 0, 5);
    auto solid = rq::Texture::Solid(8, 8, 0x00FF00FFu);
    const rq::Texture* tex = solid.get();
    Show("green", std::move(solid));
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {0, 1, 0, 1}));
    EXPECT_TRUE(tex->hasPixels()) << "nothing could make them again";
    EXPECT_TRUE(Near(Shot(32, 32).At(16, 16), {0, 1, 0, 1}));
}

TEST_F(TextureMemory, PagesReadTogetherMatchAndAMissingOneIsReportedOnce) {
    const uint32_t colours[] = {0xFF0000FFu, 0x00FF00FFu, 0x0000FFFFu};
    std::vector<std::unique_ptr<rq::Texture>> owned;
    std::vector<const rq::Texture*> pages;
    for (int i = 0; i < 3; ++i) {
        // Widths of 4, 5 and 6 make a result stored in the wrong texture show up in its size as
        // well as its colour.
        owned.push_back(rq::Texture::Lazy(WritePng("p" + std::to_string(i) + ".png", 4 + i, 4, colours[i]), 4 + i, 4));
        pages.push_back(owned.back().get());
    }
    owned.push_back(rq::Texture::Lazy((dir / "missing.png").string(), 4, 4));
    pages.push_back(owned.back().get());
    owned.push_back(rq::Texture::Lazy((dir / "p0.png").string(), 4, 4));  // the same file twice
    pages.push_back(owned.back().get());

    // The pixels are checked straight after this call, so it must not return while a result is
    // still outstanding. The failing page at index 3 must not keep the one after it from being
    // read.
    rq::Texture::DecodeAll(pages);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(pages[size_t(i)]->hasPixels()) << i;
        SDL_Surface* s = pages[size_t(i)]->surface();
        EXPECT_EQ(s->w, 4 + i);
        const auto* px = static_cast<const uint8_t*>(s->pixels);
        // Put together byte by byte as red, green, blue, alpha, so the value matches the
        // 0xRRGGBBAA constants whatever the machine's byte order.
        const uint32_t got = uint32_t(px[0]) << 24 | uint32_t(px[1]) << 16 | uint32_t(px[2]) << 8 | px[3];
        EXPECT_EQ(got, colours[i]) << i;
    }
    EXPECT_TRUE(pages[4]->hasPixels());
    EXPECT_EQ(pages[3]->surface(), nullptr);
    EXPECT_FALSE(pages[3]->reloadable()) << "one attempt, then it draws nothing";
    // Asking for surface() again above has not added a second line, so a failed page is not tried,
    // or reported, each time it is wanted.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("missing.png"), std::string::npos);

    // A read started and never waited for is cleaned up with its texture.
    auto abandoned = rq::Texture::Lazy((dir / "p1.png").string(), 5, 4);
    abandoned->DecodeAsync();
    // Dropped straight after the read starts, which may still be running. The destructor has to
    // deal with that, or the read would finish into a texture that no longer exists.
    abandoned.reset();
}

TEST_F(TextureMemory, ReadingAheadStartsThePagesAFrameShowsAndUnshownOnesAreLetGo) {
    WritePng("a.png", 8, 8, 0xFF0000FFu);
    WritePng("b.png", 8, 8, 0x0000FFFFu);
    WritePng("c.png", 8, 8, 0x00FF00FFu);
    WritePng("d.png", 8, 8, 0xFFFFFFFFu);
    std::ofstream(dir / "atlas.json") << R"({"pages": ["a.png", "b.png", "c.png", "d.png"],
      "pageSizes": [[8, 8], [8, 8], [8, 8], [8, 8]],
      "sprites": {"a": {"page": 0, "w": 8, "h": 8, "ppu": 2}, "b": {"page": 1, "w": 8, "h": 8, "ppu": 2},
                  "c": {"page": 2, "w": 8, "h": 8, "ppu": 2}, "d": {"page": 3, "w": 8, "h": 8, "ppu": 2}}})";
    // The index carries the page sizes, so loading it opens none of the images.
    ASSERT_TRUE(rq::SpriteAtlas::LoadIndex((dir / "atlas.json").string()));
    const rq::Texture* a = rq::SpriteAtlas::Find("a")->texture;
    const rq::Texture* b = rq::SpriteAtlas::Find("b")->texture;
    const rq::Texture* c = rq::SpriteAtlas::Find("c")->texture;
    const rq::Texture* d = rq::SpriteAtlas::Find("d")->texture;
    // Mimics content loading a sprite reference, either as the plain field _sprites or as entry
    // [1] within it. The context's path is what tells the two apart. The optional lets the inner
    // scope exist only for a list entry, and it closes before the outer one.
    auto read = [](const char* name, bool inList) {
        rq::LoadContext ctx;
        rq::LoadContext::Scope field(ctx, "_sprites");
        std::optional<rq::LoadContext::Scope> entry;
        if (inList) entry.emplace(ctx, "[1]");
        rq::SpriteRef ref;
        rq::FieldTraits<rq::SpriteRef>::Read(rq::Json(name), ref, ctx);
    };
    read("c", false);
    EXPECT_FALSE(c->hasPixels()) << "off by default: a page is read when first drawn";

    rq::SpriteAtlas::SetReadAhead(true);
    read("b", false);
    read("c", true);
    // The setting is static, so it is turned off again to keep the later steps, and later tests,
    // on the default behaviour.
    rq::SpriteAtlas::SetReadAhead(false);
    EXPECT_TRUE(b->hasPixels()) << "a sprite content names is read ahead";
    EXPECT_FALSE(c->hasPixels()) << "one of a list of choices is not";

    // What a frame queues is read ahead without drawing; what it culls is not.
    rq::DrawList list;
    // a's rectangle lies inside the 64 x 64 view; d's spans -100 to -92 each way and is wholly
    // outside it.
    list.SetCullRect(rq::Rect{0, 0, 64, 64});
    list.Sprite(*rq::SpriteAtlas::Find("a"), rq::Rect{0, 0, 8, 8}, {1, 1, 1, 1});
    list.Sprite(*rq::SpriteAtlas::Find("d"), rq::Rect{-100, -100, 8, 8}, {1, 1, 1, 1});
    // Has to come before Clear(), which empties the queue. The list is never flushed, so no
    // renderer takes a copy and a's pixels are still there to check.
    list.ReadAhead();
    list.Clear();
    EXPECT_TRUE(a->hasPixels());
    EXPECT_FALSE(d->hasPixels()) << "off the view";

    MakeCamera(0, 0, 5);
    auto* sr = rq::GameObject::Create("a")->AddComponent<rq::SpriteRenderer>();
    sr->SetSprite("a");
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {1, 0, 0, 1}));
    EXPECT_FALSE(a->hasPixels()) << "drawn and uploaded";
    EXPECT_TRUE(b->hasPixels()) << "read ahead, not drawn";
    // Upload releases a page's pixels, but a page read ahead and then not drawn has no such moment
    // and would keep them; this call lets them go.
    rq::SpriteAtlas::ReleaseUnusedPages();
    EXPECT_FALSE(b->hasPixels());
    sr->SetSprite("b");
    EXPECT_TRUE(Near(Shot(64, 64).At(32, 32), {0, 0, 1, 1})) << "a released page is read again when drawn";
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

TEST_F(TextureMemory, GlyphsOfEverySizeShareSmallPages) {
    // Starts with an empty glyph atlas, since the page counts below would otherwise include glyphs
    // from earlier tests.
    rq::Font::ClearCache();
    std::vector<rq::Font::Glyph> placed;
    for (int size : {12, 20, 32, 48, 64}) {
        rq::Font* f = rq::Font::Default(size);
        ASSERT_NE(f, nullptr);
        for (char32_t ch : std::u32string(U"Play0123 x"))
            if (const auto& g = f->GetGlyph(ch); g.valid) placed.push_back(g);
    }
    auto& atlas = rq::GlyphAtlas::Shared();
    EXPECT_EQ(atlas.pageCount(), 1u) << "five sizes of a short label fit one page";
    ASSERT_GE(atlas.pageCount(), 1u);
    EXPECT_EQ(atlas.page(0)->width(), rq::GlyphAtlas::kPageSide);
    EXPECT_LE(rq::GlyphAtlas::kPageSide, 512);
    // Up to 50 glyphs, ten characters in five sizes, are each compared with those placed before
    // them, so each pair is checked once.
    for (size_t i = 0; i < placed.size(); ++i) {
        const rq::Rect& a = placed[i].rect;
        EXPECT_EQ(placed[i].page, atlas.page(0));
        EXPECT_GE(a.xMin(), 0);
        EXPECT_LE(a.xMax(), float(rq::GlyphAtlas::kPageSide));
        EXPECT_LE(a.yMax(), float(rq::GlyphAtlas::kPageSide));
        for (size_t j = 0; j < i; ++j) {
            const rq::Rect& b = placed[j].rect;
            // Two rectangles are apart when one ends at or before the other's start on either
            // axis. Sharing an edge is allowed: columns 0 to 10 and 10 to 18 do not overlap.
            bool apart = a.xMax() <= b.xMin() || b.xMax() <= a.xMin() || a.yMax() <= b.yMin() || b.yMax() <= a.yMin();
            EXPECT_TRUE(apart) << "glyphs " << i << " and " << j << " overlap";
        }
    }
    // A glyph larger than a page gets a page of its own; the shared page is left as it was.
    rq::Font* huge = rq::Font::Default(600);
    ASSERT_NE(huge, nullptr);
    // A reference to the font's own glyph, so it is used only before ClearCache() below.
    const auto& w = huge->GetGlyph(U'W');
    ASSERT_TRUE(w.valid);
    EXPECT_EQ(atlas.pageCount(), 2u);
    // The new page is added behind the shared one, which keeps index 0 and the page pointers
    // already handed out.
    EXPECT_EQ(w.page, atlas.page(1));
    EXPECT_GT(w.page->height(), rq::GlyphAtlas::kPageSide);
    EXPECT_LE(w.rect.yMax(), float(w.page->height()));
    // Glyphs added later go back to the shared page.
    EXPECT_EQ(rq::Font::Default(12)->GetGlyph(U'Q').page, atlas.page(0));
    // Clearing the fonts also drops the atlas pages, so page pointers kept in placed and w must
    // not be followed after this. The atlas object itself stays and can be asked for its count.
    rq::Font::ClearCache();
    EXPECT_EQ(atlas.pageCount(), 0u);
}

}  // namespace
