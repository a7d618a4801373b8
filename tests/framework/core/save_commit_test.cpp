// One save is one commit: whatever step of a save fails, or kills the process, the next start
// loads either the whole previous save or the whole new one, never a level won without its coins.
// A save the loader would refuse is never written.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "data_test_support.h"
#include "framework/core/data/PResourceExtensions.h"
#include "framework/core/data/SaveJournal.h"

namespace SaveTest {

// Stands in for the game's progress block: a level won is recorded here, its coins in the wallet.
class Progress : public PFramework::PDataBlock<Progress> {
public:
    static void Reflect(rq::TypeBuilder<Progress>& t) {
        t.Field("_levelsWon", &Progress::_levelsWon).Field("_notes", &Progress::_notes);
    }
    int _levelsWon = 0;
    std::string _notes;
};

}  // namespace SaveTest

RQ_RECORD(SaveTest::Progress, void)

namespace {

using namespace PFramework;
using rq::Files::Step;
using SaveTest::Progress;

// The three blocks as one observation.
struct Save {
    int coins;
    bool sound;
    int levelsWon;
    bool operator==(const Save&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Save& s) {
    return os << "{coins " << s.coins << ", sound " << s.sound << ", won " << s.levelsWon << "}";
}

constexpr Save kOld{100, true, 1};
constexpr Save kNew{250, false, 2};
constexpr Save kCleared{0, true, 0};

const char* const kBlocks[] = {"PFramework.PDataSettings", "PFramework.PDataResource", "SaveTest.Progress"};

void Play(const Save& s) {
    PResourceExtensions::SetValue(PResourceType::Coin, s.coins);
    PDataSettings::SetSoundEnabled(s.sound);
    Progress::Instance()._levelsWon = s.levelsWon;
}

Save Loaded() {
    return {PResourceExtensions::GetValue(PResourceType::Coin), PDataSettings::SoundEnabled(),
            Progress::Instance()._levelsWon};
}

std::vector<std::string> FolderContents(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The block's current instance as a commit would write it.
template <class Block>
SaveEntry Entry() {
    return {Block::FileName(), DataHelper::EncodeRecord(rq::TypeRegistry::Get().Of<Block>(), &Block::Instance())};
}

enum class Commit { Save, ClearData };

class SaveCommitTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = datatest::FreshDataDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        Forget();
        Messenger::Cleanup();
        Play(kOld);
        ASSERT_TRUE(SaveSet::SaveAll());
        for (const char* name : kBlocks) oldFiles[name] = datatest::ReadFile(name);
        SaveSet::Restart();
    }
    void TearDown() override {
        rq::Files::SetFailureHook({});
        SaveSet::SetBackgroundWrites(false);
        Forget();
        Messenger::Cleanup();
    }
    static void Forget() {
        datatest::ForgetBlocks();
        Progress::Delete();
        SaveSet::Restart();
    }

    // The folder holds the old save and nothing else; the process has just started.
    void StartFromOldSave() {
        SaveSet::Restart();
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const auto& [name, bytes] : oldFiles) datatest::WriteFile(name, bytes);
    }
    // Loads every block, changes them, and raises what commits.
    static void Prepare() {
        (void)Loaded();
        Play(kNew);
    }
    static void Raise(Commit c) {
        if (c == Commit::Save)
            PGameMaster::OnGameQuit.Invoke();
        else
            PGameMaster::ClearData();
    }
    static Save Expected(Commit c) { return c == Commit::Save ? kNew : kCleared; }

    // Every step of the commit, in order; the index of the journal's rename splits old from new.
    std::vector<std::pair<Step, std::string>> RecordSteps(Commit c) {
        StartFromOldSave();
        Prepare();
        std::vector<std::pair<Step, std::string>> steps;
        {
            datatest::FailureHook record([&](Step s, const std::string& path) {
                steps.emplace_back(s, path);
                return false;
            });
            Raise(c);
        }
        return steps;
    }
    static size_t JournalRename(const std::vector<std::pair<Step, std::string>>& steps) {
        for (size_t i = 0; i < steps.size(); ++i)
            if (steps[i].first == Step::Rename && steps[i].second.ends_with(SaveJournal::kFileName)) return i;
        ADD_FAILURE() << "the commit wrote no journal";
        return 0;
    }
    // A fresh process on the folder: what it loads, and that it leaves only block files behind.
    void ExpectFreshLoad(const Save& expected) {
        SaveSet::Restart();
        EXPECT_EQ(Loaded(), expected);
        for (const std::string& name : FolderContents(dir))
            EXPECT_THAT(kBlocks, ::testing::Contains(name)) << "left in the folder";
        SaveSet::Restart();
        EXPECT_EQ(Loaded(), expected) << "the block files themselves";
    }

    std::string dir;
    std::map<std::string, std::vector<uint8_t>> oldFiles;
};

TEST_F(SaveCommitTest, OneNotificationWritesEveryLoadedBlockInOneCommit) {
    const auto steps = RecordSteps(Commit::Save);
    std::vector<std::string> renamed;
    int journalRemovals = 0;
    for (const auto& [step, path] : steps) {
        if (step == Step::Rename) renamed.push_back(std::filesystem::path(path).filename().string());
        if (step == Step::Remove && path.ends_with(SaveJournal::kFileName)) ++journalRemovals;
    }
    // The journal first, then each block once, then the journal goes.
    ASSERT_FALSE(renamed.empty());
    EXPECT_EQ(renamed[0], SaveJournal::kFileName);
    EXPECT_THAT(std::vector<std::string>(renamed.begin() + 1, renamed.end()),
                ::testing::UnorderedElementsAreArray(kBlocks));
    EXPECT_EQ(journalRemovals, 1);
    ExpectFreshLoad(kNew);
}

class SaveCommitSteps : public SaveCommitTest, public ::testing::WithParamInterface<Commit> {
protected:
    // Interrupts the commit at each of its steps in turn, every time from the old save, and checks
    // what a fresh start loads: the old save up to the journal's rename, the new one after it.
    void AtEveryStep(const std::function<void(size_t step)>& interrupt) {
        const auto steps = RecordSteps(GetParam());
        const size_t split = JournalRename(steps);
        for (size_t n = 0; n < steps.size(); ++n) {
            SCOPED_TRACE("step " + std::to_string(n) + " on " + steps[n].second);
            StartFromOldSave();
            Prepare();
            interrupt(n);
            ExpectFreshLoad(n <= split ? kOld : Expected(GetParam()));
        }
    }
};

TEST_P(SaveCommitSteps, AFailureAtAnyStepLeavesTheWholeOldOrTheWholeNewSave) {
    datatest::LogCapture quiet;
    AtEveryStep([&](size_t n) {
        size_t calls = 0;
        datatest::FailureHook fail([&](Step, const std::string&) { return calls++ == n; });
        Raise(GetParam());
    });
}

TEST_P(SaveCommitSteps, AKillAtAnyStepLeavesTheWholeOldOrTheWholeNewSave) {
    AtEveryStep([&](size_t n) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child dies before step n, with no clean-up of any kind.
            size_t calls = 0;
            rq::Files::SetFailureHook([&](Step, const std::string&) {
                if (calls++ == n) ::_exit(0);
                return false;
            });
            Raise(GetParam());
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the commit never reached the step";
    });
}

INSTANTIATE_TEST_SUITE_P(Commits, SaveCommitSteps, ::testing::Values(Commit::Save, Commit::ClearData),
                         [](const auto& info) { return info.param == Commit::Save ? "Save" : "ClearData"; });

TEST_F(SaveCommitTest, AStartFinishesAWholeJournalAndDiscardsOneItCannotTrust) {
    Prepare();
    const std::vector<SaveEntry> written = {Entry<PDataSettings>(), Entry<PDataResource>(), Entry<Progress>()};
    const std::vector<uint8_t> whole = SaveJournal::Encode(written);
    auto with = [&](auto change) {
        std::vector<SaveEntry> e = written;
        change(e);
        return SaveJournal::Encode(e);
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> journal;
        Save loads;
    };
    const std::vector<Case> cases = {
        {"a whole journal", whole, kNew},
        {"removals", with([](auto& e) { for (auto& x : e) x.bytes.reset(); }), kCleared},
        {"cut short", {whole.begin(), whole.end() - 1}, kOld},
        {"a flipped byte", [&] { auto b = whole; b[b.size() / 2] ^= 0x10; return b; }(), kOld},
        {"empty", {}, kOld},
        {"a block the loader would refuse", with([](auto& e) { e[1].bytes = std::vector<uint8_t>{0xBF, 0x61}; }), kOld},
        {"a file outside the blocks", with([](auto& e) { e[2].name = "../Progress"; }), kOld},
        {"the lock file", with([](auto& e) { e[2].name = rq::Files::kLockFileName; }), kOld},
        {"a hidden file", with([](auto& e) { e[2].name = ".device-id"; }), kOld},
        {"a block twice", with([](auto& e) { e[2].name = e[1].name; }), kOld},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartFromOldSave();
        datatest::WriteFile(SaveJournal::kFileName, c.journal);
        ExpectFreshLoad(c.loads);
        EXPECT_FALSE(rq::Files::Exists(rq::Files::DataPath(SaveJournal::kFileName)));
    }
}

TEST_F(SaveCommitTest, ASaveTheLoaderWouldRefuseIsNeverWrittenAndTheOldOneStays) {
    datatest::LogCapture log;
    Prepare();
    Progress::Instance()._notes.assign(DataHelper::kMaxFileBytes, 'x');
    EXPECT_FALSE(SaveSet::SaveAll());
    PGameMaster::OnGameQuit.Invoke();
    EXPECT_FALSE(Progress::SaveCurrent());
    EXPECT_FALSE(DataHelper::Save(Progress::Instance(), "SaveTest.Progress"));
    for (const auto& [name, bytes] : oldFiles) EXPECT_EQ(datatest::ReadFile(name), bytes) << name;
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_THAT(log.warnings[0], ::testing::HasSubstr("SaveTest.Progress"));
    EXPECT_THAT(log.warnings[0], ::testing::HasSubstr(std::to_string(DataHelper::kMaxFileBytes)));
    ExpectFreshLoad(kOld);  // the wallet too: a save is whole or not at all
}

TEST_F(SaveCommitTest, SceneChangesCommitOnTheWriterPausesAndEverythingElseWaitForIt) {
    datatest::LogCapture log;
    SaveSet::SetBackgroundWrites(true);
    Prepare();
    std::mutex m;
    std::set<std::thread::id> threads;
    {
        datatest::FailureHook watch([&](Step, const std::string&) {
            std::lock_guard lock(m);
            threads.insert(std::this_thread::get_id());
            return false;
        });
        PGameMaster::OnSceneChanged.Invoke();
        SaveSet::Flush();
    }
    EXPECT_EQ(threads.size(), 1u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);

    // A pause may be the last thing the process does: it commits before the notification returns.
    threads.clear();
    {
        datatest::FailureHook watch([&](Step, const std::string&) {
            std::lock_guard lock(m);
            threads.insert(std::this_thread::get_id());
            return false;
        });
        PGameMaster::OnGamePaused.Invoke(true);
    }
    EXPECT_EQ(threads, std::set<std::thread::id>{std::this_thread::get_id()});

    // A failure there is logged here, once, and the save it could not replace stays whole.
    Play(kOld);
    {
        datatest::FailureHook full([](Step s, const std::string&) { return s == Step::Create; });
        PGameMaster::OnSceneChanged.Invoke();
        PGameMaster::OnSceneChanged.Invoke();
        SaveSet::Flush();
    }
    EXPECT_EQ(log.warnings.size(), 1u);
    SaveSet::SetBackgroundWrites(false);
    ExpectFreshLoad(kNew);
}

}  // namespace
