#pragma once

#include "Window.h"

#include <array>

namespace zeltir {

// How leaving a stage through its "Выход" differs from stage to stage.
struct StageExit
{
    // Whether leaving records the clock as RecordedTime; leaving the others reports the time at
    // which the stage was reached.
    bool recordsClock;
    // Whether the exit message is worded with a space after "Ваше время:".
    bool spacedSummary;
};

// Stage n's exit is kStageExits[n - 1]. Only stages 4 and 10 record the moment of leaving, and
// only stage 1 words its message apart: kept as the contest has always had them.
inline constexpr std::array<StageExit, kStageCount> kStageExits{{
    {false, true},  {false, false}, {false, false}, {true, false},  {false, false},
    {false, false}, {false, false}, {false, false}, {false, false}, {true, false},
    {false, false}, {false, false}, {false, false}, {false, false}, {false, false},
    {false, false}, {false, false}, {false, false}, {false, false}, {false, false},
}};

} // namespace zeltir
