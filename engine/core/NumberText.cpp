/*
 * Reads the whole text with from_chars, which ignores the locale, and writes out only when the
 * result is finite.
 */
#include "engine/core/NumberText.h"

#include <cmath>

namespace rq {

bool ParseReal(std::string_view text, double& out) {
    double v = 0;
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (text.empty() || err != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace rq
