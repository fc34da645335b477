#pragma once

#include <string>
#include <string_view>

namespace zeltir::standings {

// How far a run got.
enum class Reach
{
    NeverStarted, // left from the registration window, or timed out before the start
    Stage,        // left or timed out on stage `stage`
    Finished      // solved every stage
};

// How a run ended, as its result line says.
enum class Ending
{
    Early,     // the early status
    TimedOut,  // the time-out status
    NotStarted // the not-started tail
};

// The note of a line whose double spaces leave the names' end and the class's start unsure.
inline constexpr std::string_view kAmbiguousBoundaryNote = "граница имён и класса неоднозначна";

// A piece of the result line as the standings show it: without the spaces and dash around it.
std::string_view shownPiece(std::string_view piece);

// The shown text of the status, or of the not-started tail, that gives the ending.
std::string_view endingText(Ending ending);

// One run as its result line gives it. The texts are UTF-8 and point into that line.
struct ResultEntry
{
    std::string_view names;
    std::string_view schoolClass;
    std::string_view school;
    Reach reach = Reach::NeverStarted;
    int stage = 0;         // 1 to kStageCount when reach is Stage, otherwise 0
    std::string_view time; // the recorded HH:MM:SS, empty for a run never started
    int timeSeconds = 0;   // the same time in seconds
    Ending ending = Ending::NotStarted;
    // The line is noted with kAmbiguousBoundaryNote: a flag, as it is the one note a line can
    // have and many lines have it.
    bool ambiguousBoundary = false;
};

} // namespace zeltir::standings
