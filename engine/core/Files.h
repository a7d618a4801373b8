// Whole-file access to the persistent data folder and read access to shipped content.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rq {

namespace Files {
// The data folder: --data-dir, else $ROLLQUEST_DATA_DIR, else $XDG_DATA_HOME/rollquest, else
// ~/.local/share/rollquest. Naming it creates nothing: the first write into it (or the lock)
// makes the folder, so a tool that only reads leaves no trace.
std::string DataDir();
void SetDataDir(const std::string& dir);
std::string DataPath(const std::string& name);

std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes = 64u << 20);
std::optional<std::string> ReadText(const std::string& path, size_t maxBytes = 64u << 20);

// Replaces a file so that a crash, a kill or a full disk leaves either the old or the new content,
// never a mix: the bytes go to a fresh temporary file beside the target (a unique name, created
// exclusively and never through a link), which is synced, renamed over the target, and the folder
// synced. What the path names decides how it is written:
//   - missing or a regular file: replaced as above;
//   - a symbolic link: the link itself is replaced by the new file; its target is never written
//     (a link planted in the data folder cannot redirect a save elsewhere);
//   - this process's standard output or error (`--report /dev/stdout`, redirected or not), a pipe
//     or a character device such as /dev/null: written in place, since it cannot be replaced;
//   - anything else (a folder, a block device): refused.
// Returns false on failure; the target is then untouched (a partly written stream excepted).
bool WriteAtomic(const std::string& path, const void* data, size_t size);
bool WriteAtomic(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
// Removes the file and syncs its folder, so the removal survives a power cut.
bool Delete(const std::string& path);
// Removes the temporary files that writes interrupted by a crash left in `dir`.
void RemoveLeftoverTemporaries(const std::string& dir);

// The steps of a write or removal, in the order they happen.
enum class Step { Create, Write, Sync, Rename, SyncFolder, Remove };
// Called before every step with the path it acts on; returning true makes the step fail as a
// failing disk would (the write then cleans up and reports false). Tests use it to fail, or stop
// the process, at each step of a save. Empty by default; set it only while no writes run.
void SetFailureHook(std::function<bool(Step, const std::string&)> hook);

inline constexpr const char* kLockFileName = "rollquest.lock";
enum class DataLock {
    Held,         // this process now owns the data folder
    Busy,         // another process owns it
    Unavailable,  // the lock file could not be made (a read-only folder): nothing can be saved either
};
// Takes an exclusive lock on kLockFileName in the data folder, kept until the process ends, so
// that two instances never write the same saves. Calling it again while held returns Held.
DataLock LockDataDir();
// Gives the lock up (tests; a process that switches data folders).
void UnlockDataDir();
// Size in bytes of a regular file; nullopt when there is none to examine.
std::optional<uint64_t> Size(const std::string& path);
}  // namespace Files

namespace Assets {
// Search roots for shipped content: the source assets folder, then generated content in the build.
// Overridable with --assets DIR or $ROLLQUEST_ASSETS.
void SetRoots(std::vector<std::string> roots);
const std::vector<std::string>& Roots();
// Full path of a content file ("Scenes/Menu.json"), or empty when no root has it.
std::string Resolve(const std::string& relative);
}  // namespace Assets

}  // namespace rq
