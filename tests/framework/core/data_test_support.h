// Shared set-up for the persisted-block tests: a private data folder per test, blocks forgotten
// between tests, hubs without listeners left over.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/core/Messenger.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/data/DataHelper.h"
#include "framework/core/data/PDataResource.h"
#include "framework/core/data/PDataSettings.h"
#include "framework/core/data/SaveSet.h"

namespace datatest {

inline std::string FreshDataDir(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / ("rq-data-test-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rq::Files::SetDataDir(dir.string());
    return dir.string();
}

inline void ForgetBlocks() {
    PFramework::PDataSettings::Delete();
    PFramework::PDataResource::Delete();
}

inline std::vector<uint8_t> ReadFile(const std::string& name) {
    return rq::Files::ReadAll(rq::Files::DataPath(name)).value_or(std::vector<uint8_t>{});
}

inline void WriteFile(const std::string& name, const std::vector<uint8_t>& bytes) {
    ASSERT_TRUE(rq::Files::WriteAtomic(rq::Files::DataPath(name), bytes.data(), bytes.size()));
}

inline void WriteDoc(const std::string& name, const rq::Json& doc) { WriteFile(name, rq::Json::to_cbor(doc)); }

// Forgets a loaded block as a new process would, keeping its file.
template <class Block>
void Reopen() {
    const std::string name = Block::FileName();
    const bool had = PFramework::DataHelper::Exists(name);
    std::vector<uint8_t> bytes = ReadFile(name);
    Block::Delete();
    if (had) WriteFile(name, bytes);
}

// Fails (or stops) writes for the duration of a scope: see rq::Files::SetFailureHook.
struct FailureHook {
    explicit FailureHook(std::function<bool(rq::Files::Step, const std::string&)> hook) {
        rq::Files::SetFailureHook(std::move(hook));
    }
    ~FailureHook() { rq::Files::SetFailureHook({}); }
};

// Captures warnings for the duration of a test.
struct LogCapture {
    std::vector<std::string> warnings;
    LogCapture() {
        rq::Log::SetSink([this](rq::LogLevel l, const std::string& m) {
            if (l != rq::LogLevel::Info) warnings.push_back(m);
        });
    }
    ~LogCapture() { rq::Log::SetSink({}); }
};

}  // namespace datatest
