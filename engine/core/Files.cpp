#include "engine/core/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace rq {

namespace fs = std::filesystem;

namespace {
std::string& DataDirOverride() {
    static std::string dir;
    return dir;
}
std::vector<std::string>& RootList() {
    static std::vector<std::string> roots;
    return roots;
}
}  // namespace

namespace Files {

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
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

void SetDataDir(const std::string& dir) { DataDirOverride() = dir; }

std::string DataPath(const std::string& name) { return DataDir() + "/" + name; }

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
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* p = static_cast<const uint8_t*>(data);
    size_t left = size;
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    // The data must be on disk before the rename makes it the file; otherwise a crash could leave
    // an empty file under the real name.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool WriteAtomic(const std::string& path, const std::string& text) { return WriteAtomic(path, text.data(), text.size()); }

bool Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Delete(const std::string& path) { return ::unlink(path.c_str()) == 0; }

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

const std::vector<std::string>& Roots() {
    auto& r = RootList();
    if (r.empty()) {
        if (const char* env = std::getenv("ROLLQUEST_ASSETS"); env && *env) r.emplace_back(env);
        r.emplace_back(RQ_SOURCE_ASSETS);
        r.emplace_back(RQ_GENERATED_ASSETS);
    }
    return r;
}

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
