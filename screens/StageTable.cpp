/*
 * Holds the fixed table of what differs between the twenty stage windows: stage number, picture
 * file, heading width, which control takes the focus first and which caption buttons the window
 * has.
 */
#include "StageTable.h"

namespace zeltir {

using CaptionButtons = FormWindow::CaptionButtons;

// Row i holds stage i + 1. Stage 1 alone has a .bmp picture, stage 2 alone starts the focus on
// Button2, and stage 4 alone has a close box. Stages 1 to 9 have a heading width of 112 and stages
// 10 to 20 have 127.
const std::array<StageRow, kStageCount> kStageRows{{
    {1, "stage01.bmp", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {2, "stage02.jpg", 112, StageTabOrder::ExitFirst, CaptionButtons::None},
    {3, "stage03.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {4, "stage04.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::CloseBox},
    {5, "stage05.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {6, "stage06.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {7, "stage07.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {8, "stage08.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {9, "stage09.jpg", 112, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {10, "stage10.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {11, "stage11.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {12, "stage12.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {13, "stage13.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {14, "stage14.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {15, "stage15.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {16, "stage16.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {17, "stage17.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {18, "stage18.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {19, "stage19.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
    {20, "stage20.jpg", 127, StageTabOrder::AnswerFirst, CaptionButtons::None},
}};

} // namespace zeltir
