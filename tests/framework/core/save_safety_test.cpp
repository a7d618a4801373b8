// Save files under crashes, truncation, corruption and hostile input: the previous save survives an
// interrupted write, and nothing read from disk crashes, hangs or allocates without bound.
#include <gmock/gmock.h>

#include <filesystem>
#include <random>

#include "data_test_support.h"

namespace {

using namespace PFramework;

// Feeds the wallet block save files that are cut short, malformed, oversized or randomly altered,
// and checks what loading makes of them. The loaded block is held statically, so a case has to
// forget it, write the file and only then ask for the coins, which triggers the load. The first
// three tests take that whole path through the disk; the last two hand bytes straight to Decode
// and ReadRecord. A refused file shows as the default of 0 coins, so real saves here carry other
// amounts.
class SaveSafetyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The private folder is set first, so that forgetting the blocks acts on this test's files
        // and not on those of the test before.
        datatest::FreshDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        datatest::ForgetBlocks();
    }
    void TearDown() override { datatest::ForgetBlocks(); }

    // Loads the wallet from whatever bytes are on disk; the block must come up, file or not.
    static int CoinsAfterLoading(const std::vector<uint8_t>& bytes) {
        datatest::ForgetBlocks();
        datatest::WriteFile("PFramework.PDataResource", bytes);
        // The first access after forgetting loads the block, so this value comes from the bytes
        // just written or from defaults.
        return PDataResource::GetResourceData(PResourceType::Coin)->Data();
    }
    static std::vector<uint8_t> SavedWallet(int coins) {
        datatest::ForgetBlocks();
        PDataResource::GetResourceData(PResourceType::Coin)->SetData(coins);
        // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and
        // do not compile in a function that returns one.
        EXPECT_TRUE(PDataResource::SaveCurrent());
        return datatest::ReadFile("PFramework.PDataResource");
    }
};

TEST_F(SaveSafetyTest, AWriteInterruptedAtAnyByteLeavesThePreviousSaveReadable) {
    const std::vector<uint8_t> previous = SavedWallet(111);
    const std::vector<uint8_t> next = SavedWallet(222);
    ASSERT_FALSE(previous.empty());
    // Both ends are included: 0 leaves an empty temporary file, and next.size() a complete one
    // that was never renamed.
    for (size_t cut = 0; cut <= next.size(); ++cut) {
        SCOPED_TRACE("interrupted after " + std::to_string(cut) + " bytes");
        datatest::ForgetBlocks();
        // Making the second save replaced the first on disk, so the old bytes are put back before
        // each cut.
        datatest::WriteFile("PFramework.PDataResource", previous);
        // What a crash mid-save leaves behind: the temporary file, partly written, never renamed.
        std::vector<uint8_t> partial(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(cut));
        // Written with stdio because datatest::WriteFile goes through WriteAtomic, which would
        // finish the write this case needs left undone.
        FILE* f = std::fopen(rq::Files::DataPath("PFramework.PDataResource.tmp").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        if (!partial.empty()) std::fwrite(partial.data(), 1, partial.size(), f);
        std::fclose(f);
        // 111 shows that the temporary file is ignored even when it holds all of the 222 save.
        EXPECT_EQ(PDataResource::GetResourceData(PResourceType::Coin)->Data(), 111);
        // The leftover does not stand in the way of the next save.
        PDataResource::GetResourceData(PResourceType::Coin)->SetData(333);
        EXPECT_TRUE(PDataResource::SaveCurrent());
        // Drops the instance but keeps its file, so the 333 below is read from disk and not from
        // memory.
        datatest::Reopen<PDataResource>();
        EXPECT_EQ(PDataResource::GetResourceData(PResourceType::Coin)->Data(), 333);
    }
}

TEST_F(SaveSafetyTest, ATruncatedFileLoadsAsDefaultsAtEveryLength) {
    const std::vector<uint8_t> whole = SavedWallet(4321);
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("truncated to " + std::to_string(cut) + " bytes");
        EXPECT_EQ(CoinsAfterLoading({whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)}), 0);
    }
    // Shows that the whole file does load, so the zeros above come from the cuts and not from a
    // save that never worked.
    EXPECT_EQ(CoinsAfterLoading(whole), 4321);
}

TEST_F(SaveSafetyTest, HostileFilesLoadAsDefaults) {
    // A reader that recurses once per level would go 200,000 calls deep here and could run out of
    // stack.
    std::vector<uint8_t> deep(200000, 0x81);  // arrays nested as deep as the file is long
    deep.push_back(0x01);
    // The padding alone is kMaxFileBytes long, so the encoded document is over the limit. Its 9
    // coins would show if the file were read anyway.
    std::vector<uint8_t> oversized = rq::Json::to_cbor({{"_resourceCoin", {{"_data", 9}}}, {"pad", std::string(DataHelper::kMaxFileBytes, 'x')}});
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    // Where a case holds a usable coin value it is not 0, such as the 7 before the stray byte, so
    // accepting it would fail the check. The NaN and 1e300 cases are well-formed documents in
    // which only the number cannot become an int.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"a claimed 4 GiB string", {0xA1, 0x6D, '_', 'r', 'e', 's', 'o', 'u', 'r', 'c', 'e', 'C', 'o', 'i', 'n', 0x7A, 0xFF, 0xFF, 0xFF, 0xFF, 'a'}},
        {"a claimed 2^64 element map", {0xBB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
        {"a claimed huge array", {0xA1, 0x61, 'x', 0x9B, 0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"deep nesting", deep},
        {"an array, not an object", rq::Json::to_cbor(rq::Json::array({1, 2, 3}))},
        {"a bare number", {0x18, 0x2A}},
        {"trailing garbage", [] { auto b = rq::Json::to_cbor({{"_resourceCoin", {{"_data", 7}}}}); b.push_back(0x00); return b; }()},
        {"an unknown tag", {0xD9, 0xD9, 0xF7, 0xA0}},
        {"an oversized file", oversized},
        {"NaN where an int belongs", rq::Json::to_cbor({{"_resourceCoin", {{"_data", std::nan("")}}}})},
        {"a double beyond int range", rq::Json::to_cbor({{"_resourceCoin", {{"_data", 1e300}}}})},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CoinsAfterLoading(c.bytes), 0);
    }
}

// Mutations of a real save: flipped, dropped, inserted and overwritten bytes. Run with
// RQ_FUZZ_ITERATIONS=<n> for a longer session.
TEST_F(SaveSafetyTest, MutatedSavesNeverCrash) {
    PDataResource::GetResourceData(PResourceType::Coin)->SetData(987654);
    PDataResource::GetResourceData(PResourceType::Live)->SetData(3);
    ASSERT_TRUE(PDataResource::SaveCurrent());
    const std::vector<uint8_t> seed = datatest::ReadFile("PFramework.PDataResource");
    const char* env = std::getenv("RQ_FUZZ_ITERATIONS");
    const long iterations = env ? std::atol(env) : 3000;
    // A fixed seed gives the same mutations on each run, so a failing iteration can be repeated,
    // and a longer run starts with the same ones.
    std::mt19937 rng(12345);
    for (long i = 0; i < iterations; ++i) {
        std::vector<uint8_t> b = seed;
        const int edits = 1 + static_cast<int>(rng() % 4);
        // One to four edits. Erasing can empty a very short buffer, and the size check then
        // prevents a remainder by zero below.
        for (int e = 0; e < edits && !b.empty(); ++e) {
            const size_t at = rng() % b.size();
            switch (rng() % 4) {
                case 0: b[at] ^= static_cast<uint8_t>(1u << (rng() % 8)); break;
                case 1: b.erase(b.begin() + static_cast<std::ptrdiff_t>(at)); break;
                case 2: b.insert(b.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(rng())); break;
                default: b[at] = static_cast<uint8_t>(rng()); break;
            }
        }
        auto doc = DataHelper::Decode(b);
        // A local block keeps each mutation apart from the next and from the shared instance.
        PDataResource block;
        if (doc) (void)DataHelper::ReadRecord(rq::TypeRegistry::Get().Of<PDataResource>(), &block, *doc);
        // Runs even when Decode refused the bytes, so a rejected document and a half-read one must
        // both end with all three resources present.
        block.Init();  // whatever survived, the gaps are filled
        ASSERT_TRUE(block._resourceCoin && block._resourceGem && block._resourceLive);
    }
}

// Inputs that once broke a reader, kept as a regression corpus (fixtures/save_corpus).
TEST_F(SaveSafetyTest, CorpusLoadsWithoutCrashing) {
    const std::filesystem::path corpus = std::filesystem::path(RQ_TEST_FIXTURES) / "save_corpus";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        SCOPED_TRACE(entry.path().filename().string());
        // The cap is one byte above the loader's own limit, so a file just over that limit can
        // still reach Decode.
        auto bytes = rq::Files::ReadAll(entry.path().string(), DataHelper::kMaxFileBytes + 1);
        ASSERT_TRUE(bytes);
        auto doc = DataHelper::Decode(*bytes);
        // Each document is read as both block types, whichever it resembles, so fields also meet a
        // type they were not written for.
        for (const rq::TypeInfo* t : {rq::TypeRegistry::Get().Of<PDataResource>(), rq::TypeRegistry::Get().Of<PDataSettings>()}) {
            // A refusal by Decode is a good result here; the test only asks that nothing crashes.
            if (!doc) continue;
            PDataSettings settings;
            PDataResource wallet;
            // ReadRecord writes through an untyped pointer, so the target has to be the object
            // that t describes.
            void* target = t == rq::TypeRegistry::Get().Of<PDataSettings>() ? static_cast<void*>(&settings) : &wallet;
            (void)DataHelper::ReadRecord(t, target, *doc);
        }
        ++files;
    }
    // An empty corpus folder would otherwise pass without testing anything.
    EXPECT_GT(files, 0);
}

}  // namespace
