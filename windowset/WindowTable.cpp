/*
 * Builds each window's design as a fresh value on every call: windowDesign picks a builder by
 * window, stage windows take their title, frame, focus and picture from stageRow and
 * kStagePictures, and controlDesign looks a control up by name in such a design. The shared fonts
 * and boxes keep the stage and finish windows laid out alike.
 */
#include "WindowTable.h"

#include "ClockText.h"

#include <algorithm>
#include <stdexcept>

namespace zeltir::windowset {
namespace {

// 27 pixels, not bold, because Font's bold defaults to false; the title's red heading sets bold
// itself.
constexpr Font kHeadingFont{27};
constexpr Font kButtonFont{16, true};
// The stage and finish client areas; the 810 × 540 picture box at x = 20 ends at x = 830, as does
// the exit button (740 + 90), so the two line up on the right.
constexpr Size kLargeClient{854, 668};
constexpr Box kLargePictureBox{20, 47, 810, 540};
constexpr Box kExitButtonBox{740, 8, 90, 33};
// A stage's heading "Этап №n", wider once n has two digits.
constexpr int kNarrowHeading = 112;
// Chosen by stage < 10: stage 9 gets 112 pixels, stage 10 gets 127.
constexpr int kWideHeading = 127;

// The main window, so it has no owner; Image1's box matches kTitlePicture's 689 × 457, which
// TopLeft draws unscaled, and the final false means no Timer1.
WindowDesign titleWindow()
{
    return {kTitleWindow,
            WindowKind::Title,
            std::nullopt,
            {854, 588},
            "Зельтир 2013",
            Frame::NoCaptionButtons,
            kTitlePicture,
            PicturePlacement::TopLeft,
            {
                {ControlKind::Picture, "Image1", {80, 56, 689, 457}, {}},
                {ControlKind::CentredLabel,
                 "Label1",
                 {304, 8, 208, 33},
                 "Зельтир 2013",
                 {27, true},
                 Colour::Red},
                {ControlKind::PushButton,
                 "Button1",
                 {216, 529, 150, 33},
                 "Регистрация",
                 kButtonFont,
                 Colour::Default,
                 Handler::OpenRegistration},
                {ControlKind::PushButton,
                 "Button2",
                 {496, 529, 150, 33},
                 "Выход",
                 kButtonFont,
                 Colour::Default,
                 Handler::CloseProgram},
            },
            {"Button1", "Button2"},
            false};
}

// Its picture is an empty PictureFile; the labels are left out of the tab order, so they never
// take the focus.
WindowDesign registrationWindow()
{
    // Every control in the window font.
    return {kRegistrationWindow,
            WindowKind::Registration,
            kMainWindow,
            {436, 159},
            "Регистрация участника (команды)",
            Frame::NoCaptionButtons,
            {},
            PicturePlacement::Centred,
            {
                {ControlKind::Label,
                 "Label1",
                 {16, 8, 271, 13},
                 "Фамилия Имя (несколько участников через запятую)"},
                {ControlKind::Edit, "Edit1", {16, 27, 401, 21}, {}},
                {ControlKind::Label, "Label2", {16, 54, 29, 13}, "Класс"},
                {ControlKind::EditableCombo, "ComboBox1", {16, 73, 66, 21}, {}},
                {ControlKind::Label, "Label3", {128, 54, 68, 13}, "Номер школы"},
                {ControlKind::Edit, "Edit2", {128, 73, 121, 21}, {}},
                {ControlKind::PushButton,
                 "Button1",
                 {112, 112, 100, 25},
                 "Пройти зельтир",
                 {},
                 Colour::Default,
                 Handler::StartRun},
                {ControlKind::PushButton,
                 "Button2",
                 {240, 112, 100, 25},
                 "Выход",
                 {},
                 Colour::Default,
                 Handler::LeaveBeforeStart},
            },
            // The school field comes before the class field.
            {"Edit1", "Edit2", "ComboBox1", "Button1", "Button2"},
            false};
}

// stage runs 1 to kStageCount; kStagePictures.at throws std::out_of_range for anything else.
WindowDesign stageWindow(int stage)
{
    // Qualified because, inside this function, the unqualified name would find this local builder
    // rather than the window lookup.
    const Window window = zeltir::stageWindow(stage);
    const Stage& row = stageRow(stage);
    // The clock window's title is the clock itself; the others show their name until their
    // first tick.
    std::string title = row.clockWindow ? std::string(kClockStart) : windowName(window);
    // Focus goes to tabOrder.front() whenever the window is shown; reversing for StageFocus::Exit
    // makes it Button2, then Button1, then Edit1.
    std::vector<std::string_view> tabOrder{"Edit1", "Button1", "Button2"};
    if (row.focus == StageFocus::Exit) {
        std::reverse(tabOrder.begin(), tabOrder.end());
    }
    // The close box follows the stage row, and the final true gives every stage window its Timer1.
    return {window,
            WindowKind::Stage,
            kMainWindow,
            kLargeClient,
            std::move(title),
            row.closeBox ? Frame::SystemMenuAndCloseBox : Frame::NoCaptionButtons,
            kStagePictures.at(static_cast<std::size_t>(stage - 1)),
            PicturePlacement::Centred,
            {
                {ControlKind::Picture, "Image1", kLargePictureBox, {}},
                {ControlKind::CentredLabel,
                 "Label1",
                 {352, 8, stage < 10 ? kNarrowHeading : kWideHeading, 33},
                 "Этап №" + std::to_string(stage),
                 kHeadingFont,
                 Colour::Red},
                {ControlKind::CentredLabel,
                 "Label2",
                 {20, 608, 213, 33},
                 "Ключевое слово:",
                 kHeadingFont},
                {ControlKind::Edit, "Edit1", {239, 605, 484, 41}, {}, kHeadingFont, Colour::Blue},
                {ControlKind::PushButton,
                 "Button1",
                 {740, 608, 90, 33},
                 "Далее",
                 kButtonFont,
                 Colour::Default,
                 Handler::SubmitAnswer},
                {ControlKind::PushButton, "Button2", kExitButtonBox, "Выход", kButtonFont,
                 Colour::Default, Handler::LeaveStage},
            },
            std::move(tabOrder),
            true};
}

// Only Button2 takes the focus; Label1 starts at kClockStart until the finish time is written into
// it.
WindowDesign finishWindow()
{
    // Label1 shows the time taken once the last stage is solved.
    return {kFinishWindow,
            WindowKind::Finish,
            kMainWindow,
            kLargeClient,
            "Зельтир завершен!",
            Frame::NoCaptionButtons,
            kFinishPicture,
            PicturePlacement::Centred,
            {
                {ControlKind::Picture, "Image1", kLargePictureBox, {}},
                {ControlKind::CentredLabel,
                 "Label2",
                 {20, 608, 250, 33},
                 "Затраченное время:",
                 kHeadingFont},
                {ControlKind::CentredLabel,
                 "Label1",
                 {292, 608, 110, 33},
                 std::string(kClockStart),
                 kHeadingFont},
                {ControlKind::PushButton, "Button2", kExitButtonBox, "Выход", kButtonFont,
                 Colour::Default, Handler::LeaveFinished},
            },
            {"Button2"},
            false};
}

} // namespace

// Any window that is not the title, registration or finish window is taken as a stage and resolved
// through stageOf.
WindowDesign windowDesign(Window window)
{
    if (window == kTitleWindow) {
        return titleWindow();
    }
    if (window == kRegistrationWindow) {
        return registrationWindow();
    }
    if (window == kFinishWindow) {
        return finishWindow();
    }
    return stageWindow(stageOf(window));
}

// The reference points into window.controls, so it is valid only while that design lives; a design
// returned by windowDesign must be kept in a variable first. The first control with a matching
// name wins.
const ControlDesign& controlDesign(const WindowDesign& window, std::string_view name)
{
    const auto found =
        std::find_if(window.controls.begin(), window.controls.end(),
                     [name](const ControlDesign& control) { return control.name == name; });
    if (found == window.controls.end()) {
        // A missing name throws rather than returning a default control, so a misspelt name fails
        // at once.
        throw std::out_of_range(windowName(window.window) + " has no control " + std::string(name));
    }
    return *found;
}

} // namespace zeltir::windowset
