// The file layer's writes: what a planted link, a pipe, a device or our own standard output does to
// them, when the data folder comes into being, and the lock that keeps a second instance out.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/Files.h"

namespace {

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("rq-files-test-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir / "folder");
    }
    void TearDown() override {
        rq::Files::UnlockDataDir();
        rq::Files::SetDataDir("");
        fs::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    static std::string Text(const std::string& path) { return rq::Files::ReadText(path).value_or("<unreadable>"); }
    static bool IsLink(const std::string& path) { return fs::is_symlink(fs::symlink_status(path)); }
    // Nothing but the named entries remains in the folder: no temporary file was left over.
    void ExpectOnlyIn(const std::string& folder, std::vector<std::string> names) const {
        std::vector<std::string> seen;
        for (const auto& e : fs::directory_iterator(dir / folder)) seen.push_back(e.path().filename().string());
        std::sort(seen.begin(), seen.end());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(seen, names);
    }
    fs::path dir;
};

TEST_F(FilesTest, APlantedLinkAtTheOldTemporaryNameIsNeverFollowed) {
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("victim"), "precious"));
    fs::create_symlink(Path("victim"), Path("folder/save.tmp"));
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("folder/save"), "new save"));
    EXPECT_EQ(Text(Path("victim")), "precious");
    EXPECT_TRUE(IsLink(Path("folder/save.tmp")));
    EXPECT_EQ(Text(Path("folder/save")), "new save");
    ExpectOnlyIn("folder", {"save", "save.tmp"});
}

TEST_F(FilesTest, ALinkAtTheTargetIsReplacedAndItsTargetNeverWritten) {
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("victim"), "precious"));
    fs::create_symlink(Path("victim"), Path("folder/save"));
    fs::create_symlink(Path("nowhere"), Path("folder/dangling"));
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("folder/save"), "new save"));
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("folder/dangling"), "new too"));
    EXPECT_EQ(Text(Path("victim")), "precious");
    EXPECT_FALSE(fs::exists(Path("nowhere")));
    for (const char* name : {"folder/save", "folder/dangling"}) {
        EXPECT_FALSE(IsLink(Path(name))) << name;
        EXPECT_TRUE(fs::is_regular_file(Path(name))) << name;
    }
    EXPECT_EQ(Text(Path("folder/save")), "new save");
}

TEST_F(FilesTest, PipesAndDevicesAreWrittenInPlaceAndStayWhatTheyWere) {
    ASSERT_EQ(::mkfifo(Path("folder/pipe").c_str(), 0600), 0);
    fs::create_symlink("/dev/null", Path("folder/null"));
    // The reader is open before the write, so opening for writing finds it.
    int reader = ::open(Path("folder/pipe").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(rq::Files::WriteAtomic(Path("folder/pipe"), "through the pipe"));
    char buf[64] = {};
    EXPECT_EQ(::read(reader, buf, sizeof buf), 16);
    EXPECT_STREQ(buf, "through the pipe");
    ::close(reader);
    EXPECT_TRUE(rq::Files::WriteAtomic(Path("folder/null"), "discarded"));

    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(Path("folder/pipe"))));
    EXPECT_TRUE(IsLink(Path("folder/null")));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    ExpectOnlyIn("folder", {"null", "pipe"});
    // A pipe nobody reads fails at once rather than hanging the run; a folder is never replaced.
    EXPECT_FALSE(rq::Files::WriteAtomic(Path("folder/pipe"), "unheard"));
    EXPECT_FALSE(rq::Files::WriteAtomic(Path("folder"), "over a folder"));
    EXPECT_TRUE(fs::is_directory(Path("folder")));
}

// `--report /dev/stdout`: a link to this process's own output is written to that output, wherever
// it goes (a file here), and the link stays. A link of our own stands in for /dev/stdout, so that
// a fault here cannot replace the machine's.
TEST_F(FilesTest, OurOwnStandardOutputIsWrittenNotReplaced) {
    fs::create_symlink("/proc/self/fd/1", Path("folder/stdout"));
    std::fflush(stdout);
    const int saved_stdout = ::dup(STDOUT_FILENO);
    const int file = ::open(Path("captured").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, "before\n", 7), 7);  // what the run printed already stays
    ::dup2(file, STDOUT_FILENO);
    const bool written = rq::Files::WriteAtomic(Path("folder/stdout"), "{\"report\": 1}\n");
    ::dup2(saved_stdout, STDOUT_FILENO);
    ::close(saved_stdout);
    ::close(file);
    EXPECT_TRUE(written);
    EXPECT_EQ(Text(Path("captured")), "before\n{\"report\": 1}\n");
    EXPECT_TRUE(IsLink(Path("folder/stdout")));
    ExpectOnlyIn("folder", {"stdout"});
}

TEST_F(FilesTest, TheDataFolderIsMadeByItsFirstWriteNotByNamingIt) {
    rq::Files::SetDataDir(Path("data/nested"));
    EXPECT_EQ(rq::Files::DataDir(), Path("data/nested"));
    EXPECT_FALSE(rq::Files::Exists(rq::Files::DataPath("Game.DataMain")));
    EXPECT_FALSE(rq::Files::ReadAll(rq::Files::DataPath("Game.DataMain")));
    EXPECT_FALSE(fs::exists(Path("data")));
    // Only the data folder is made on demand: a report into a missing folder still fails.
    EXPECT_FALSE(rq::Files::WriteAtomic(Path("elsewhere/report.json"), "{}"));
    EXPECT_FALSE(fs::exists(Path("elsewhere")));
    ASSERT_TRUE(rq::Files::WriteAtomic(rq::Files::DataPath("Game.DataMain"), "saved"));
    EXPECT_EQ(Text(Path("data/nested/Game.DataMain")), "saved");
}

TEST_F(FilesTest, TheDataFolderLockAdmitsOneOwner) {
    rq::Files::SetDataDir(Path("data"));
    ASSERT_EQ(rq::Files::LockDataDir(), rq::Files::DataLock::Held);
    EXPECT_EQ(rq::Files::LockDataDir(), rq::Files::DataLock::Held);  // asking again changes nothing
    // flock belongs to the open file: a second open, as a second instance makes, is refused.
    const std::string lockPath = rq::Files::DataPath(rq::Files::kLockFileName);
    int other = ::open(lockPath.c_str(), O_RDWR);
    ASSERT_GE(other, 0);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(errno, EWOULDBLOCK);

    // The other way round: someone else holds it, and we are told so.
    rq::Files::UnlockDataDir();
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_EQ(rq::Files::LockDataDir(), rq::Files::DataLock::Busy);
    ::close(other);
    EXPECT_EQ(rq::Files::LockDataDir(), rq::Files::DataLock::Held);

    // A data folder that cannot exist (a file stands where it would go).
    rq::Files::UnlockDataDir();
    ASSERT_TRUE(rq::Files::WriteAtomic(Path("plain"), "x"));
    rq::Files::SetDataDir(Path("plain/data"));
    EXPECT_EQ(rq::Files::LockDataDir(), rq::Files::DataLock::Unavailable);
}

TEST_F(FilesTest, TemporariesLeftByACrashAreRemovedAndNothingElse) {
    for (const char* name : {"Game.DataMain", "Game.DataMain.tmp-a1B2c3", "notes.tmp", "x.tmp-abc", "y.tmp-abcdefg"})
        ASSERT_TRUE(rq::Files::WriteAtomic(Path(std::string("folder/") + name), "x"));
    fs::create_symlink(Path("victim"), Path("folder/link.tmp-zzzzzz"));
    rq::Files::RemoveLeftoverTemporaries(Path("folder"));
    ExpectOnlyIn("folder", {"Game.DataMain", "link.tmp-zzzzzz", "notes.tmp", "x.tmp-abc", "y.tmp-abcdefg"});
}

}  // namespace
