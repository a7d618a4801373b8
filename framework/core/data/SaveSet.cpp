#include "framework/core/data/SaveSet.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Startup.h"
#include "framework/core/PGameMaster.h"
#include "framework/core/data/DataHelper.h"
#include "framework/core/data/SaveWriter.h"

namespace PFramework {

namespace {

struct State {
    std::vector<SaveSet::Member> members;
    std::string recoveredFor;  // the data folder already checked for an interrupted commit
    // A journal on disk whose block files could not all be replaced yet: reads see through it and
    // the next commit carries it on, so the set never falls back to half of it.
    // Touched by whichever thread commits; the calling side settles the writer first.
    std::vector<SaveEntry> unfinished;
    bool failureLogged = false;
    bool background = false;
};

// Never freed: the hubs may still raise while statics are torn down at exit.
State& S() {
    static auto* state = new State();
    return *state;
}

// Paths are made from the folder a commit was started for, not read again on the writer thread.
std::string PathIn(const std::string& dir, const std::string& name) { return dir + "/" + name; }
std::string JournalPath(const std::string& dir) { return PathIn(dir, SaveJournal::kFileName); }

// Logged once per run of failures: a disk that stays full does not flood the log.
void Warn(const std::string& message) {
    if (!S().failureLogged) rq::Log::Warning(message);
    S().failureLogged = true;
}

// Reports a commit's outcome on the calling thread: true for success (empty), else warns.
bool Report(const std::string& warning) {
    if (!warning.empty()) {
        Warn(warning);
        return false;
    }
    S().failureLogged = false;
    return true;
}

// Waits for the background writer and reports what it did, so that the caller has the folder and
// the state to itself.
void Settle() {
    for (const std::string& outcome : SaveWriter::Flush()) (void)Report(outcome);
}

bool Apply(const std::string& dir, const std::vector<SaveEntry>& entries) {
    for (const SaveEntry& e : entries) {
        const std::string path = PathIn(dir, e.name);
        const bool ok = e.bytes ? rq::Files::WriteAtomic(path, e.bytes->data(), e.bytes->size())
                                : !rq::Files::Exists(path) || rq::Files::Delete(path);
        if (!ok) return false;
    }
    return true;
}

// A journal write can fail after its rename (syncing the folder): the journal then stands and the
// commit goes on, since the next start would replay it anyway.
bool JournalInPlace(const std::string& dir, const std::vector<uint8_t>& journal) {
    auto onDisk = rq::Files::ReadAll(JournalPath(dir), SaveJournal::MaxBytes());
    return onDisk && *onDisk == journal;
}

std::optional<SaveEntry> Encode(const SaveSet::Member& m, const void* self) {
    std::optional<std::vector<uint8_t>> bytes = DataHelper::EncodeRecord(m.type, self);
    if (!bytes) {
        Warn("Could not save " + m.name + " (a value cannot be encoded); the previous save is kept");
        return std::nullopt;
    }
    // The loader refuses larger files; writing one would lose the whole block at the next start.
    if (bytes->size() > DataHelper::kMaxFileBytes) {
        Warn("Could not save " + m.name + ": it would be " + std::to_string(bytes->size()) + " bytes, over the " +
             std::to_string(DataHelper::kMaxFileBytes) + " a save file may hold; the previous save is kept");
        return std::nullopt;
    }
    return SaveEntry{m.name, std::move(bytes)};
}

const SaveSet::Member* Find(const std::string& name) {
    for (const auto& m : S().members)
        if (m.name == name) return &m;
    return nullptr;
}

// A scene change happens inside a frame of play: it hands its commit to the writer. A pause is
// the phone sending the game away, which may be the last thing the process does, and no frame is
// waiting for it; like quit, it waits for its commit to reach the disk.
void HandlePaused(bool paused) {
    if (paused) (void)SaveSet::SaveAll();
}
void HandleQuit() { (void)SaveSet::SaveAll(); }
void HandleSceneChanged() { SaveSet::SaveAllSoon(); }
void HandleClearData() { (void)SaveSet::ClearAll(); }

}  // namespace

void SaveSet::Join(const Member& member) {
    auto& members = S().members;
    auto same = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.name == member.name; });
    if (same != members.end())
        *same = member;
    else
        members.push_back(member);
}

void SaveSet::Listen() {
    auto paused = Listener<bool>::Function(&HandlePaused);
    auto quit = Listener<>::Function(&HandleQuit);
    auto scene = Listener<>::Function(&HandleSceneChanged);
    auto clear = Listener<>::Function(&HandleClearData);
    PGameMaster::OnGamePaused.Remove(paused);
    PGameMaster::OnGameQuit.Remove(quit);
    PGameMaster::OnSceneChanged.Remove(scene);
    PGameMaster::OnClearData.Remove(clear);
    PGameMaster::OnGamePaused.Add(paused);
    PGameMaster::OnGameQuit.Add(quit);
    PGameMaster::OnSceneChanged.Add(scene);
    PGameMaster::OnClearData.Add(clear);
}

bool SaveSet::SaveAll() {
    std::vector<SaveEntry> entries;
    std::string names;
    return EncodeLoaded(entries, names) && (entries.empty() || Commit(entries, names));
}

void SaveSet::SaveAllSoon() {
    if (!S().background) {
        (void)SaveAll();
        return;
    }
    // Finishing an interrupted commit is the loader's work; it has normally long been done.
    if (S().recoveredFor != rq::Files::DataDir()) Recover();
    std::vector<SaveEntry> entries;
    std::string names;
    if (!EncodeLoaded(entries, names) || entries.empty()) return;
    SaveWriter::Submit(std::move(entries), names, [dir = rq::Files::DataDir()](const auto& e, const auto& what) {
        return WriteCommit(dir, e, what);
    });
}

void SaveSet::SetBackgroundWrites(bool on) {
    if (!on) Settle();
    S().background = on;
}

void SaveSet::Flush() { Settle(); }

bool SaveSet::EncodeLoaded(std::vector<SaveEntry>& entries, std::string& names) {
    for (const Member& m : S().members) {
        const void* self = m.current();
        if (!self) continue;
        std::optional<SaveEntry> e = Encode(m, self);
        // One block that cannot be written holds back the others: a save is whole or not at all.
        if (!e) return false;
        entries.push_back(std::move(*e));
        names += (names.empty() ? "" : ", ") + m.name;
    }
    return true;
}

bool SaveSet::Save(const std::string& name) {
    const Member* m = Find(name);
    const void* self = m ? m->current() : nullptr;
    if (!self) return false;
    std::optional<SaveEntry> e = Encode(*m, self);
    return e && Commit({std::move(*e)}, name);
}

bool SaveSet::ClearAll() {
    Recover();
    std::vector<SaveEntry> entries;
    for (const Member& m : S().members) {
        if (m.current()) m.forget();
        entries.push_back({m.name, std::nullopt});
    }
    // Whatever an interrupted commit still had to write goes too.
    for (const SaveEntry& e : S().unfinished) entries.push_back({e.name, std::nullopt});
    return Commit(SaveJournal::Merge({}, entries), "the cleared data");
}

bool SaveSet::Remove(const std::string& name) {
    if (const Member* m = Find(name); m && m->current()) m->forget();
    return Commit({{name, std::nullopt}}, name);
}

std::optional<rq::Json> SaveSet::Read(const std::string& name) {
    Recover();
    return Read(SaveJournal::Pending{SaveJournal::State::Complete, S().unfinished}, name);
}

SaveJournal::Pending SaveSet::Peek() {
    Settle();
    return SaveJournal::Read();
}

std::optional<rq::Json> SaveSet::Read(const SaveJournal::Pending& pending, const std::string& name) {
    for (const SaveEntry& e : pending.entries)
        if (e.name == name) return e.bytes ? DataHelper::Decode(*e.bytes) : std::nullopt;
    return DataHelper::ReadDocument(name);
}

bool SaveSet::Exists(const SaveJournal::Pending& pending, const std::string& name) {
    for (const SaveEntry& e : pending.entries)
        if (e.name == name) return e.bytes.has_value();
    return DataHelper::Exists(name);
}

void SaveSet::Restart() {
    Settle();
    State& s = S();
    for (const Member& m : s.members)
        if (m.current()) m.forget();
    s.recoveredFor.clear();
    s.unfinished.clear();
    s.failureLogged = false;
}

bool SaveSet::Commit(const std::vector<SaveEntry>& entries, const std::string& what) {
    Recover();
    return Report(WriteCommit(rq::Files::DataDir(), entries, what));
}

std::string SaveSet::WriteCommit(const std::string& dir, const std::vector<SaveEntry>& entries, const std::string& what) {
    State& s = S();
    std::vector<SaveEntry> all = SaveJournal::Merge(s.unfinished, entries);
    // With no journal on disk that a later start would replay, removing what is not there changes
    // nothing, and a single file is replaced atomically by itself: the journal is for sets of files.
    if (s.unfinished.empty() && !rq::Files::Exists(JournalPath(dir))) {
        std::erase_if(all, [&](const SaveEntry& e) { return !e.bytes && !rq::Files::Exists(PathIn(dir, e.name)); });
        if (all.empty()) return {};
        if (all.size() == 1) return Apply(dir, all) ? "" : "Could not save " + what + "; the previous save is kept";
    }
    const std::vector<uint8_t> journal = SaveJournal::Encode(all);
    if (journal.size() > SaveJournal::MaxBytes() ||
        (!rq::Files::WriteAtomic(JournalPath(dir), journal.data(), journal.size()) && !JournalInPlace(dir, journal)))
        return "Could not save " + what + "; the previous save is kept";
    if (!Apply(dir, all)) {
        s.unfinished = std::move(all);
        return "Could not replace the save files for " + what + "; the save waits in " + SaveJournal::kFileName +
               " and is finished at the next start";
    }
    s.unfinished.clear();
    // Left behind, the journal would only be replayed over the files it already wrote.
    (void)rq::Files::Delete(JournalPath(dir));
    return {};
}

void SaveSet::Recover() {
    Settle();
    State& s = S();
    const std::string dir = rq::Files::DataDir();
    if (s.recoveredFor == dir) return;
    s.recoveredFor = dir;
    s.unfinished.clear();
    SaveJournal::Pending pending = SaveJournal::Read();
    // Only a process holding the folder gets here, so no other write is under way.
    rq::Files::RemoveLeftoverTemporaries(dir);
    if (pending.state == SaveJournal::State::None) return;
    if (pending.state == SaveJournal::State::Complete && !Apply(dir, pending.entries)) {
        s.unfinished = std::move(pending.entries);
        return;
    }
    // Finished, or broken: a journal that does not decode was cut short before any block file
    // changed, so the files are the save.
    (void)rq::Files::Delete(JournalPath(dir));
}

}  // namespace PFramework

// A window run commits pauses and scene changes in the background; headless runs keep every
// commit on the game's thread, so what is on disk after a frame is fixed by the frame.
RQ_STARTUP(SaveSetWriter, rq::StartupPhase::BeforeSceneLoad, 30,
           [] { PFramework::SaveSet::SetBackgroundWrites(!rq::Application::isHeadless()); });
