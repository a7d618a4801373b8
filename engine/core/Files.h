// Whole-file access to the persistent data folder and read access to shipped content.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rq {

namespace Files {
// The data folder: --data-dir, else $ROLLQUEST_DATA_DIR, else $XDG_DATA_HOME/rollquest, else
// ~/.local/share/rollquest. Created on first use.
std::string DataDir();
void SetDataDir(const std::string& dir);
std::string DataPath(const std::string& name);

std::optional<std::vector<uint8_t>> ReadAll(const std::string& path, size_t maxBytes = 64u << 20);
std::optional<std::string> ReadText(const std::string& path, size_t maxBytes = 64u << 20);
// Writes a temporary file beside the target, flushes it and renames it over the target, so a
// crash or a full disk never leaves a truncated file. Returns false (file untouched) on failure.
bool WriteAtomic(const std::string& path, const void* data, size_t size);
bool WriteAtomic(const std::string& path, const std::string& text);
bool Exists(const std::string& path);
bool Delete(const std::string& path);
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
