#include <gtest/gtest.h>

#include "engine/core/Application.h"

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

}  // namespace
