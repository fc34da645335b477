#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

// The twenty stages and what sets each apart from the others: every program and tool that
// counts the stages or treats one of them specially reads it here. Nothing here depends on a
// toolkit.
namespace zeltir {

inline constexpr int kStageCount = 20;

// Which control of a stage window has the focus when it is shown.
enum class StageFocus
{
    Answer, // tab order Edit1, Button1, Button2
    Exit    // tab order Button2, Button1, Edit1: Enter or Space straight away presses "Выход"
};

// How the message shown on leaving a stage begins.
enum class ExitWording
{
    Plain,          // "Ваше время:" and the time
    SpaceAfterColon // "Ваше время: " and the time
};

// One stage's specials; a stage that names none is like most. Kept as the contest has always had
// them, odd as some are.
struct Stage
{
    // The clock window: its title is the contest clock, which its timer advances and every reader
    // of the clock reads; the other stages' timers copy it into their own titles.
    bool clockWindow = false;
    // Its window has a system menu with a close box, which only hides it.
    bool closeBox = false;
    StageFocus focus = StageFocus::Answer;
    // Leaving it through "Выход" records the clock as RecordedTime; leaving the others reports
    // the time at which the stage was reached.
    bool exitRecordsClock = false;
    ExitWording exitWording = ExitWording::Plain;
};

// Every table with a row per stage (this one, the answer forms, the pictures, the sample's
// placeholders and pictures) is sized by the rows written in it, never by kStageCount, and checked
// against the count beside it: a stage added or taken away without its row then fails to build at
// that check, which names the table, rather than leaving the row empty.

// Stage n is kStages[n - 1].
inline constexpr auto kStages = std::to_array<Stage>({
    {.clockWindow = true, .exitWording = ExitWording::SpaceAfterColon}, // 1
    {.focus = StageFocus::Exit},                                        // 2
    {},                                                                 // 3
    {.closeBox = true, .exitRecordsClock = true},                       // 4
    {},                                                                 // 5
    {},                                                                 // 6
    {},                                                                 // 7
    {},                                                                 // 8
    {},                                                                 // 9
    {.exitRecordsClock = true},                                         // 10
    {},                                                                 // 11
    {},                                                                 // 12
    {},                                                                 // 13
    {},                                                                 // 14
    {},                                                                 // 15
    {},                                                                 // 16
    {},                                                                 // 17
    {},                                                                 // 18
    {},                                                                 // 19
    {},                                                                 // 20
});
static_assert(kStages.size() == kStageCount, "kStages in core/StageTable.h: one row per stage");

// Stage n's row, 1 <= n <= kStageCount.
constexpr const Stage& stageRow(int stage)
{
    return kStages.at(static_cast<std::size_t>(stage - 1));
}

// The stage whose window holds the contest clock.
inline constexpr int kClockStage = [] {
    const auto* clock = std::find_if(kStages.begin(), kStages.end(),
                                     [](const Stage& stage) { return stage.clockWindow; });
    return static_cast<int>(clock - kStages.begin()) + 1;
}();
static_assert(std::count_if(kStages.begin(), kStages.end(),
                            [](const Stage& stage) { return stage.clockWindow; }) == 1,
              "exactly one stage window holds the clock");

} // namespace zeltir
