#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/TimeState.h"

namespace {

TEST(OpenUrl, OnlyWebAndStoreAddressesAreHandedOver) {
    std::vector<std::string> opened;
    rq::Application::SetUrlOpener([&](const std::string& u) {
        opened.push_back(u);
        return true;
    });
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.org/a?b=c", true},      {"HTTP://example.org", true},
                 {"market://details?id=com.x.y", true},    {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},           {"market://details?id=a b", false},
                 {"https://example.org/\nrm -rf", false},  {"https://", false}};
    for (auto& c : cases) EXPECT_EQ(rq::Application::OpenURL(c.url), c.ok) << c.url;
    EXPECT_EQ(opened.size(), 3u);
    rq::Application::SetUrlOpener(nullptr);
}

// The real desktop path, with a stand-in `xdg-open` first on PATH that hands its argument back
// through a pipe (the test blocks on the pipe, not on a clock).
class DesktopOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One folder per process: CTest runs the cases of this fixture side by side.
        dir = std::filesystem::temp_directory_path() / ("rq-url-opener-test-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        pipe = (dir / "opened").string();
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const std::string opener = (dir / "xdg-open").string();
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << pipe << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
        rq::Application::SetUrlOpener(nullptr);
        rq::AppState::Reset(false);  // a desktop with a window: the opener is really started
    }
    void TearDown() override {
        rq::AppState::Reset(true);
        ::setenv("PATH", oldPath.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    // What the stand-in opener was given; blocks until it writes.
    std::string Opened() const {
        int fd = ::open(pipe.c_str(), O_RDONLY);
        std::string got;
        char buf[256];
        for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) got.append(buf, static_cast<size_t>(n));
        ::close(fd);
        return got;
    }
    std::filesystem::path dir;
    std::string pipe, oldPath;
};

TEST_F(DesktopOpenerTest, LeavesNoChildBehindAndSendsStoreAddressesToTheStoreSite) {
    struct Case {
        const char* url;
        const char* opened;
    } cases[] = {{"https://example.org/a?b=c", "https://example.org/a?b=c"},
                 {"market://details?id=com.x.y", "https://play.google.com/store/apps/details?id=com.x.y"},
                 {"MARKET://details?id=com.x.y", "https://play.google.com/store/apps/details?id=com.x.y"},
                 {"Market://details?id=com.x.y", "https://play.google.com/store/apps/details?id=com.x.y"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(rq::Application::OpenURL(c.url));
        // The opener is still waiting on the pipe, yet it is no child of ours: nothing to reap, ever.
        errno = 0;
        EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
        EXPECT_EQ(errno, ECHILD);
        EXPECT_EQ(Opened(), c.opened);
    }
}

TEST_F(DesktopOpenerTest, AMissingOpenerIsReportedAndLeavesNoChild) {
    ::setenv("PATH", (dir / "empty").c_str(), 1);
    EXPECT_FALSE(rq::Application::OpenURL("https://example.org"));
    errno = 0;
    EXPECT_EQ(::waitpid(-1, nullptr, WNOHANG), -1);
    EXPECT_EQ(errno, ECHILD);
}

}  // namespace
