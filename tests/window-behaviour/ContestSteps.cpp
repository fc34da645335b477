/*
 * Carries out the participant steps that several behaviour tests share, each by clicking and
 * typing through the given driver. The steps run in a fixed order: register, then open stages,
 * then check failures.
 */
#include "ContestSteps.h"

#include "TestAnswers.h"
#include "Windows1251.h"

namespace zeltir::behaviour {

void registerAndStart(WindowSetDriver& program, std::string_view names,
                      std::string_view schoolClass, std::string_view school)
{
    program.click(Window::Form1, "Button1");
    program.type(Window::Form2, "Edit1", names);
    program.type(Window::Form2, "ComboBox1", schoolClass);
    program.type(Window::Form2, "Edit2", school);
    program.click(Window::Form2, "Button1");
}

void reachStage(WindowSetDriver& program, int stage, std::string_view clockWhenReached)
{
    // Solves the stages before the target one. For stage 2 it runs once, solving stage 1. The
    // clock is set before each answer so that every stage is reached at the same time.
    for (int solved = 1; solved < stage; ++solved) {
        program.setClock(clockWhenReached);
        program.type(stageWindow(solved), "Edit1", testing::masterCode());
        program.click(stageWindow(solved), "Button1");
    }
}

std::vector<MessageSeen> reportOfFailedCheck(WindowSetDriver& program)
{
    registerAndStart(program, "", "", "");
    // Counting first cuts away any messages shown during registration, so only those from the
    // failed check are returned.
    const std::size_t before = program.messages().size();
    program.type(Window::Form3, "Edit1", "?");
    program.click(Window::Form3, "Button1");
    const std::vector<MessageSeen> all = program.messages();
    // If two messages were already shown and three are shown in all, only the third is returned.
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

std::string resultLine(std::string_view utf8)
{
    // Each line in a result file ends with a carriage return and line feed.
    return toWindows1251(utf8) + "\r\n";
}

} // namespace zeltir::behaviour
