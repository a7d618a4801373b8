// Note names and a compact melody notation: "E5:2 G5:1 r:1" (name:steps; r is a rest).
#pragma once

#include <string_view>
#include <vector>

namespace rq::audiogen {

struct NoteEvent {
    double step = 0;    // start, in steps from the line's start
    double length = 0;  // in steps
    int midi = 0;
};

// "C4" is 60; sharps with '#', flats with 'b'. Throws std::invalid_argument on anything else.
int NoteNumber(std::string_view name);

struct Line {
    std::vector<NoteEvent> notes;
    double steps = 0;  // total length including rests
};
Line ParseLine(std::string_view text);

// Triad (or any stack) from note names, e.g. Chord("A3 C4 E4").
std::vector<int> Chord(std::string_view names);

}  // namespace rq::audiogen
