/*
 * Windows entry point: a Win32 platform for the shared start-up sequence, which reports errors in
 * a stop-icon message box and runs the contest windows under the Win32 message loop.
 */
#include "ApplicationTitle.h"
#include "ContestWindows.h"
#include "MessageLoop.h"
#include "ProgramStart.h"
#include "Utf16.h"

#include <windows.h>

namespace {

class Win32Start : public zeltir::ProgramStart
{
  public:
    void errorReport(const std::string& text) override
    {
        MessageBoxW(nullptr, zeltir::win32::widen(text).c_str(),
                    zeltir::win32::applicationTitle().c_str(), MB_OK | MB_ICONSTOP);
    }

    int runWindows(zeltir::StageAnswers answers) override
    {
        // Result files and display keep their default options; only the answers are moved in.
        zeltir::win32::ContestWindows windows(
            {.resultFiles = {}, .answers = std::move(answers), .display = {}});
        windows.showMainWindow();
        return zeltir::win32::runMessageLoop();
    }
};

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    Win32Start start;
    return zeltir::runProgram(start);
}
