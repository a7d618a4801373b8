/*
 * Reads and writes whole files and finds shipped content under a list of roots. A save starts in
 * WriteAtomic, which picks a route from what the path names, and usually ends in Replace, which
 * creates a temporary, writes, syncs, renames and then syncs the folder. The folder override, the
 * roots, the failure hook and the held lock are process-wide statics behind accessors, with no
 * mutex around them. Failed opens, reads and writes are reported as false, nullopt or a status
 * value.
 */
#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace rq {

namespace fs = std::filesystem;

namespace {

// A temporary is the target path, this mark and six letters or digits, such as
// save.json.tmp-aB3xY9. TemporaryNameFor and IsTemporaryName must agree on that form, or leftovers
// would not be recognised.
constexpr const char* kTemporaryMark = ".tmp-";
constexpr size_t kTemporarySuffix = 6;

std::string& DataDirOverride() {
    static std::string dir;
    return dir;
}
std::vector<std::string>& RootList() {
    static std::vector<std::string> roots;
    return roots;
}
std::function<bool(Files::Step, const std::string&)>& Hook() {
    static std::function<bool(Files::Step, const std::string&)> hook;
    return hook;
}

// The lock held on the data folder: fd is -1 while there is none, and dir records which folder it
// was taken for, so that LockDataDir notices a change of folder.
struct Lock {
    int fd = -1;
    std::string dir;
};
Lock& HeldLock() {
    static Lock lock;
    return lock;
}

// True when the failure hook asks this step to fail; errno then reads as an I/O error.
bool Fails(Files::Step step, const std::string& path) {
    // Calling an empty std::function throws, so the hook is tested before it is called.
    if (!Hook() || !Hook()(step, path)) return false;
    errno = EIO;
    return true;
}

// A bare name such as save.json has an empty parent, which open would reject, so it becomes the
// current folder.
std::string FolderOf(const std::string& path) {
    std::string parent = fs::path(path).parent_path().string();
    return parent.empty() ? "." : parent;
}

bool SyncFolder(const std::string& dir) {
    if (Fails(Files::Step::SyncFolder, dir)) return false;
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// write may accept fewer bytes than asked, so the loop moves on by what was taken: if the first
// call takes 4 of 10 bytes, the next one offers 6 from p + 4.
bool WriteAll(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        ssize_t w = ::write(fd, p, size);
        if (w < 0) {
            // A signal that arrived before any byte was written is not a failure; the same range
            // is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        p += w;
        size -= static_cast<size_t>(w);
    }
    return true;
}

bool WriteFully(int fd, const std::string& path, const void* data, size_t size) {
    return !Fails(Files::Step::Write, path) && WriteAll(fd, data, size);
}

// Something must stand before the mark: for "a.tmp-abc123" the size is 12, at is 1 and the name
// matches, while the 11 characters of ".tmp-abc123" are refused.
bool IsTemporaryName(const std::string& name) {
    const size_t mark = std::char_traits<char>::length(kTemporaryMark);
    if (name.size() <= mark + kTemporarySuffix) return false;
    const size_t at = name.size() - kTemporarySuffix - mark;
    if (name.compare(at, mark, kTemporaryMark) != 0) return false;
    // The cast matters for bytes above 127, which a signed char would hand to isalnum as negative
    // values.
    for (size_t i = at + mark; i < name.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
    return true;
}

std::string TemporaryNameFor(const std::string& path) {
    static const char* alphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<uint64_t> counter{0};
    // One generator per thread needs no lock; the process id and the counter help keep the seeds
    // of processes and threads apart.
    thread_local std::mt19937_64 rng(std::random_device{}() ^ (static_cast<uint64_t>(::getpid()) << 32) ^ counter++);
    std::string name = path + kTemporaryMark;
    for (size_t i = 0; i < kTemporarySuffix; ++i) name.push_back(alphabet[rng() % 62]);
    return name;
}

bool IsDataFolder(const std::string& dir) {
    return fs::path(dir).lexically_normal() == fs::path(Files::DataDir()).lexically_normal();
}

// A new file nobody else can have prepared: a fresh name, created exclusively, never through a
// link. The data folder itself is made here, on its first write.
int CreateTemporary(const std::string& path, std::string& tmp) {
    bool madeFolder = false;
    for (int attempt = 0; attempt < 16; ++attempt) {
        tmp = TemporaryNameFor(path);
        if (Fails(Files::Step::Create, tmp)) return -1;
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        // ENOENT means the folder is missing. Only the data folder is made, and only once; a
        // missing folder elsewhere fails the write.
        if (errno == ENOENT && !madeFolder && IsDataFolder(FolderOf(path))) {
            std::error_code ec;
            fs::create_directories(FolderOf(path), ec);
            madeFolder = true;
            continue;
        }
        // Only a name clash is worth another name, up to 16 attempts in all.
        if (errno != EEXIST) return -1;
    }
    return -1;
}

bool Replace(const std::string& path, const void* data, size_t size) {
    std::string tmp;
    int fd = CreateTemporary(path, tmp);
    if (fd < 0) return false;
    // The data must be on disk before the rename makes it the file; otherwise a crash could leave
    // an empty file under the real name.
    bool ok = WriteFully(fd, tmp, data, size) && !Fails(Files::Step::Sync, tmp) && ::fsync(fd) == 0;
    // close stands before the && so that the descriptor is released even after a failed write. Its
    // own error counts too, since some file systems report a lost write only here.
    ok = ::close(fd) == 0 && ok;
    // The temporary sits in the target's own folder, so the rename stays within one file system
    // and swaps the file in a single step.
    if (!ok || Fails(Files::Step::Rename, path) || ::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself lives in the folder: sync it too, or a power cut could undo it.
    return SyncFolder(FolderOf(path));
}

// Pipes and devices cannot be replaced; they are opened and written. Opening does not wait for a
// reader: a pipe nobody reads fails at once instead of hanging the run.
bool WriteStream(const std::string& path, const void* data, size_t size) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    // Blocking mode is restored before writing; otherwise a full pipe would return EAGAIN, which
    // WriteAll treats as a failure.
    const int flags = ::fcntl(fd, F_GETFL);
    bool ok = flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0 && WriteFully(fd, path, data, size);
    ok = ::close(fd) == 0 && ok;
    return ok;
}

// Device and inode together identify a file, whatever path was used to reach it.
bool IsOpenAs(int fd, const struct stat& target) {
    struct stat st {};
    return ::fstat(fd, &st) == 0 && st.st_dev == target.st_dev && st.st_ino == target.st_ino;
}

}  // namespace

namespace Files {

// Worked out afresh on each call, so a changed override or environment takes effect at once. A
// variable set to nothing counts as unset.
std::string DataDir() {
    std::string dir = DataDirOverride();
    if (dir.empty()) {
        if (const char* env = std::getenv("ROLLQUEST_DATA_DIR"); env && *env) dir = env;
    }
    if (dir.empty()) {
        if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
            dir = std::string(xdg) + "/rollquest";
        else if (const char* home = std::getenv("HOME"); home && *home)
            dir = std::string(home) + "/.local/share/rollquest";
        else
            dir = "./rollquest-data";
    }
    return dir;
}

void SetDataDir(const std::string& dir) { DataDirOverride() = dir; }

std::string DataPath(const std::string& name) { return DataDir() + "/" + name; }

// A file of exactly maxBytes is accepted and one byte more gives nullopt. An empty file gives an
// empty vector, which is distinct from a failure.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> data;
    uint8_t buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Never read without bound: an oversized file is treated as unreadable.
        if (data.size() + n > maxBytes) {
            std::fclose(f);
            return std::nullopt;
        }
        data.insert(data.end(), buf, buf + n);
    }
    // fread returns 0 both at the end and on an error, so the stream's flag tells them apart; it
    // must be read before fclose.
    bool err = std::ferror(f) != 0;
    std::fclose(f);
    if (err) return std::nullopt;
    return data;
}

std::optional<std::string> ReadText(const std::string& path, size_t maxBytes) {
    auto bytes = ReadAll(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool WriteAtomic(const std::string& path, const void* data, size_t size) {
    struct stat self {};
    // lstat looks at the name itself, so a dangling link still counts as present. Errors other
    // than a missing path refuse the write.
    if (::lstat(path.c_str(), &self) != 0) return errno == ENOENT && Replace(path, data, size);
    struct stat target {};
    const bool resolves = ::stat(path.c_str(), &target) == 0;
    if (resolves) {
        // This comes before the regular-file case: with output redirected to a file, replacing
        // that file would leave the descriptor pointing at the old, unlinked one.
        for (int fd : {STDOUT_FILENO, STDERR_FILENO})
            if (IsOpenAs(fd, target)) return WriteFully(fd, path, data, size);
    }
    if (S_ISREG(self.st_mode)) return Replace(path, data, size);
    // A link is replaced, never followed, unless what it leads to cannot be replaced anyway.
    const struct stat& named = S_ISLNK(self.st_mode) && resolves ? target : self;
    // A link to a pipe or character device passes this line and is written through below; a link
    // to a folder ends in the refusal.
    if (S_ISLNK(self.st_mode) && (!resolves || S_ISREG(target.st_mode))) return Replace(path, data, size);
    if (S_ISFIFO(named.st_mode) || S_ISCHR(named.st_mode)) return WriteStream(path, data, size);
    return false;
}

bool WriteAtomic(const std::string& path, const std::string& text) { return WriteAtomic(path, text.data(), text.size()); }

// stat follows links, so a link to a regular file exists, while a folder, a pipe or a dangling
// link does not.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Delete(const std::string& path) {
    if (Fails(Step::Remove, path) || ::unlink(path.c_str()) != 0) return false;
    return SyncFolder(FolderOf(path));
}

// Subfolders are not searched, and a folder that cannot be opened ends the loop at once. A
// temporary still being written looks just like a leftover, so no write into the folder may be
// under way.
void RemoveLeftoverTemporaries(const std::string& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsTemporaryName(name) || !it->is_regular_file(ec) || it->is_symlink(ec)) continue;
        ::unlink(it->path().c_str());
    }
}

void SetFailureHook(std::function<bool(Step, const std::string&)> hook) { Hook() = std::move(hook); }

DataLock LockDataDir() {
    Lock& lock = HeldLock();
    const std::string dir = DataDir();
    if (lock.fd >= 0 && lock.dir == dir) return DataLock::Held;
    // A lock on another folder is given up first, and stays given up even if the new folder cannot
    // be locked.
    UnlockDataDir();
    std::error_code ec;
    fs::create_directories(dir, ec);
    const std::string path = dir + "/" + Files::kLockFileName;
    // O_CLOEXEC keeps programs started from here from inheriting the descriptor, which would hold
    // the lock after this process closed its own.
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return DataLock::Unavailable;
    // The lock belongs to this open file: a second instance (or a second open here) is refused.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close, which may overwrite it.
        const bool busy = errno == EWOULDBLOCK;
        ::close(fd);
        return busy ? DataLock::Busy : DataLock::Unavailable;
    }
    lock.fd = fd;
    lock.dir = dir;
    return DataLock::Held;
}

void UnlockDataDir() {
    Lock& lock = HeldLock();
    if (lock.fd >= 0) ::close(lock.fd);  // closing the only descriptor releases the lock
    lock.fd = -1;
    lock.dir.clear();
}

std::optional<uint64_t> Size(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

}  // namespace Files

namespace Assets {

#ifndef RQ_SOURCE_ASSETS
#define RQ_SOURCE_ASSETS "assets"
#endif
#ifndef RQ_GENERATED_ASSETS
#define RQ_GENERATED_ASSETS "generated"
#endif

void SetRoots(std::vector<std::string> roots) { RootList() = std::move(roots); }

// An empty list is filled with the defaults, the environment's folder first, so SetRoots with no
// roots brings them back at the next call. Once filled, the list no longer follows the
// environment.
const std::vector<std::string>& Roots() {
    auto& r = RootList();
    if (r.empty()) {
        if (const char* env = std::getenv("ROLLQUEST_ASSETS"); env && *env) r.emplace_back(env);
        r.emplace_back(RQ_SOURCE_ASSETS);
        r.emplace_back(RQ_GENERATED_ASSETS);
    }
    return r;
}

// The first root that has the file wins, so an earlier root hides the same path in a later one.
std::string Resolve(const std::string& relative) {
    // Content paths are relative and stay inside the roots.
    if (relative.empty() || relative[0] == '/' || relative.find("..") != std::string::npos) return {};
    for (const auto& root : Roots()) {
        std::string p = root + "/" + relative;
        if (Files::Exists(p)) return p;
    }
    return {};
}

}  // namespace Assets

}  // namespace rq
