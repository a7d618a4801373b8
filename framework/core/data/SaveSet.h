// The save of the game as one unit: every persisted block joins this set when it is first used,
// and each pause, quit or scene change commits all loaded blocks together, so the files on disk
// always hold one whole save (a level is never recorded as won without its coins, whatever moment
// the process dies at). Scene changes may commit on a background writer (SaveWriter.h).
//
// A commit writes the journal (SaveJournal.h) atomically, then replaces the block files, then
// removes the journal. Before the first block is read, the set finishes a journal left by a
// commit that was cut short, or discards one it cannot decode (that commit never began). The
// block files keep their names and format: saves written before the journal existed still load.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "framework/core/data/SaveJournal.h"

namespace PFramework {

class SaveSet {
public:
    struct Member {
        std::string name;  // the block's file name
        const rq::TypeInfo* type = nullptr;
        const void* (*current)() = nullptr;  // the loaded instance, or null
        void (*forget)() = nullptr;          // forgets the loaded instance (its file stays)
    };
    // Adds the block (again: the same name replaces the entry).
    static void Join(const Member& member);
    // Makes the set save on the lifecycle hub's pause, quit and scene change, and clear on
    // clear-data. Idempotent.
    static void Listen();

    // One commit of every loaded block. True when it reached the disk (or there was nothing to
    // save). A failure is logged once per run of failures and keeps the previous save whole.
    static bool SaveAll();
    // The same commit, of the blocks as they are now, handed to the background writer when
    // background writes are on (a scene change must not wait for the disk); else SaveAll().
    // A process that dies before the writer is done keeps the previous save, whole.
    static void SaveAllSoon();
    // On in window runs. Off by default, and for tests, headless runs and targets without threads:
    // every commit then runs on the calling thread. Quit and clear-data always wait for their commit.
    static void SetBackgroundWrites(bool on);
    // Waits until a background commit is on disk, and logs its failure if it had one. Everything
    // here that reads or writes the folder does this first.
    static void Flush();
    // A commit of one block (PDataBlock::Save).
    static bool Save(const std::string& name);
    // Forgets every block and removes all their files in one commit (clear-data).
    static bool ClearAll();
    // Forgets one block and removes its file (PDataBlock::Delete).
    static bool Remove(const std::string& name);

    // The block's saved document as the loader must see it, after finishing an interrupted commit.
    [[nodiscard]] static std::optional<rq::Json> Read(const std::string& name);
    // What the next start will load, without changing anything on disk (the save inspector).
    [[nodiscard]] static SaveJournal::Pending Peek();
    [[nodiscard]] static std::optional<rq::Json> Read(const SaveJournal::Pending& pending, const std::string& name);
    [[nodiscard]] static bool Exists(const SaveJournal::Pending& pending, const std::string& name);

    // Forgets every loaded block without saving, and that the folder was checked for an
    // interrupted commit: the state of a process that has just started. For tests and tools.
    static void Restart();

private:
    static bool EncodeLoaded(std::vector<SaveEntry>& entries, std::string& names);
    static bool Commit(const std::vector<SaveEntry>& entries, const std::string& what);
    // The disk part of a commit into `dir`, on either thread; the warning to log, empty on success.
    static std::string WriteCommit(const std::string& dir, const std::vector<SaveEntry>& entries, const std::string& what);
    static void Recover();
};

}  // namespace PFramework
