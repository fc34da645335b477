#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// How far a run got.
enum class Reach
{
    NeverStarted, // left from the registration window, or timed out before the start
    Stage,        // left or timed out on stage `stage`
    Finished      // solved all twenty stages
};

// How a run ended, as its result line says.
enum class Ending
{
    Early,     // the early status
    TimedOut,  // the time-out status
    NotStarted // the not-started tail
};

// A piece of the result line as the standings show it: without the spaces and dash around it.
std::string_view shownPiece(std::string_view piece);

// The shown text of the status, or of the not-started tail, that gives the ending.
std::string_view endingText(Ending ending);

// One run read from a result file. Texts are UTF-8.
struct ResultEntry
{
    std::string names;
    std::string schoolClass;
    std::string school;
    Reach reach = Reach::NeverStarted;
    int stage = 0;       // 1 to 20 when reach is Stage, otherwise 0
    std::string time;    // the recorded HH:MM:SS, empty for a run never started
    int timeSeconds = 0; // the same time in seconds
    Ending ending = Ending::NotStarted;
    std::vector<std::string> notes;
    std::string file; // where the line was read, for notes and messages
    int lineNumber = 0;
};

} // namespace zeltir::standings
