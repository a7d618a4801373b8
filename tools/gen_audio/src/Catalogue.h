// Every clip the game ships, by file name, with its kind and loudness target.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Buffer.h"

namespace rq::audiogen {

enum class ClipKind { Sound, Music };

// Sounds peak at -3 dBFS; music sits lower so effects stay clear above it.
constexpr float kSoundPeakDb = -3.0f;
constexpr float kMusicPeakDb = -8.0f;

struct ClipSpec {
    std::string name;  // file name without extension
    ClipKind kind;
    std::function<Buffer()> render;  // raw mix
};

const std::vector<ClipSpec>& Catalogue();
// Rendered, cleaned and normalised: what goes into the file.
Buffer RenderClip(const ClipSpec& spec);
const ClipSpec* FindClip(const std::string& name);

}  // namespace rq::audiogen
