// Numbers typed by people (command lines, input scripts): the whole text must be one number in the
// target's range. "12abc", " 12", "", "2147483648" for an int and "-5" for an unsigned are refused
// rather than read as whatever prefix happens to parse.
#pragma once

#include <charconv>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace rq {

// Decimal integer that fits T. No sign on unsigned types, no leading '+', no blanks.
template <class T>
[[nodiscard]] bool ParseInteger(std::string_view text, T& out) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>);
    T v{};
    auto [end, err] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || err != std::errc() || end != text.data() + text.size()) return false;
    out = v;
    return true;
}

// Finite decimal number ("2", "0.25", "1e-3"); NaN, infinities and overflow are refused.
[[nodiscard]] bool ParseReal(std::string_view text, double& out);

}  // namespace rq
