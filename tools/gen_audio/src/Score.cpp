/*
 * Turns short text scores into MIDI note numbers and timed events. Text is first split at
 * whitespace, then each piece goes through the same note-name parser, whether it comes from a
 * melody line or a chord. Malformed names throw instead of being skipped, so a typo stops the
 * caller rather than dropping a note.
 */
#include "Score.h"

#include <cctype>
#include <stdexcept>
#include <string>

namespace rq::audiogen {

namespace {
// The returned views point into text, so its characters must outlive them.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        // Trailing whitespace leaves an empty span here, which must not become a token.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

[[noreturn]] void Bad(std::string_view what) { throw std::invalid_argument("bad note \"" + std::string(what) + "\""); }
}  // namespace

int NoteNumber(std::string_view name) {
    // Octaves turn over at C, not A, so A and B hold the highest offsets. A4 gives 12 * 5 + 9 =
    // 69.
    static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A..G from C
    if (name.size() < 2) Bad(name);
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (letter < 'A' || letter > 'G') Bad(name);
    int semis = kOffsets[letter - 'A'];
    size_t i = 1;
    // An accidental may cross the octave line, as the octave number is applied unchanged: Cb4 is
    // 59, one below C4.
    if (name[i] == '#') ++semis, ++i;
    else if (name[i] == 'b') --semis, ++i;
    if (i >= name.size()) Bad(name);
    int octave = 0;
    for (; i < name.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(name[i]))) Bad(name);
        octave = octave * 10 + (name[i] - '0');
    }
    return 12 * (octave + 1) + semis;
}

Line ParseLine(std::string_view text) {
    Line line;
    for (auto token : Tokens(text)) {
        size_t colon = token.find(':');
        if (colon == std::string_view::npos || colon + 1 >= token.size()) Bad(token);
        double steps = std::stod(std::string(token.substr(colon + 1)));
        if (steps <= 0) Bad(token);
        auto name = token.substr(0, colon);
        // A rest stores no event but still advances the clock below. "E5:2 r:1 G5:1" yields starts
        // 0 and 3 and a total of 4.
        if (name != "r") line.notes.push_back({line.steps, steps, NoteNumber(name)});
        line.steps += steps;
    }
    return line;
}

std::vector<int> Chord(std::string_view names) {
    std::vector<int> out;
    for (auto t : Tokens(names)) out.push_back(NoteNumber(t));
    return out;
}

}  // namespace rq::audiogen
