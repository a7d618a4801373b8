// A headless engine over the fixtures plus a scratch assets folder, collecting the content errors
// logged meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "TestComponents.h"
#include "engine/core/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Failure.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Fx {

// Roots, caches, failure counts and the log sink are global, so SetUp puts them in a known state
// before each test builds its engine.
class ContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        // Names of parameterized tests contain slashes, which would turn into nested folders:
        // "Sizes/Deep.Loads/0" becomes "Sizes_Deep.Loads_0".
        for (char& c : name)
            if (c == '/') c = '_';
        scratch = std::filesystem::path(::testing::TempDir()) / ("rq_content_" + std::to_string(::getpid()) + "_" + name);
        std::filesystem::create_directories(scratch);
        rq::Assets::SetRoots({RQ_TEST_FIXTURES, scratch.string()});
        rq::ContentLoader::ClearCaches();
        rq::Failures::Reset();
        // The sink holds a pointer to this fixture, so TearDown has to remove it. Finding the
        // prefix at position 0 means the message starts with it; other messages are dropped.
        rq::Log::SetSink([this](rq::LogLevel level, const std::string& m) {
            const std::string prefix = "content error: ";
            if (level == rq::LogLevel::Error && m.rfind(prefix, 0) == 0) errors.push_back(m.substr(prefix.size()));
        });
        // Created last, so that errors logged while it starts are collected too.
        engine = std::make_unique<rq::Engine>();
    }
    void TearDown() override {
        // Goes first, while the sink still collects what its shutdown logs.
        engine.reset();
        rq::ContentLoader::ClearCaches();
        rq::Log::SetSink({});
        rq::Failures::Reset();
        // With an error code, a folder that can't be removed does not throw.
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    }

    // Writes a content file into the scratch folder ("Templates/Deep.json").
    void Write(const std::string& relative, const std::string& text) const {
        auto path = scratch / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file can be read as
        // soon as Write returns.
        std::ofstream(path, std::ios::binary) << text;
    }

    // Every content error logged must also have been counted for the exit code.
    void ExpectErrors(const std::vector<std::string>& pieces) const {
        EXPECT_EQ(rq::Failures::Count(rq::Failure::Content), static_cast<int>(errors.size()));
        // Stops here on a mismatch, since the loop uses one index for both lists. Pieces must be
        // given in the order the errors were logged.
        ASSERT_EQ(errors.size(), pieces.size()) << ::testing::PrintToString(errors);
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_NE(errors[i].find(pieces[i]), std::string::npos) << errors[i];
    }

    std::filesystem::path scratch;
    std::vector<std::string> errors;
    std::unique_ptr<rq::Engine> engine;
};

}  // namespace Fx
