#pragma once

#include "FormWindow.h"

#include <array>

namespace zeltir {

// Which control of a stage window takes the focus first.
enum class StageTabOrder
{
    AnswerFirst, // Edit1, Button1, Button2
    ExitFirst    // Button2, Button1, Edit1
};

// What sets one stage window apart from the other nineteen.
struct StageRow
{
    int stage;
    const char* picture;
    int headingWidth;
    StageTabOrder tabOrder;
    FormWindow::CaptionButtons buttons;
};

extern const std::array<StageRow, kStageCount> kStageRows;

} // namespace zeltir
