#include "AnswerDerivation.h"
#include "ApplicationTitle.h"
#include "ContestWindows.h"
#include "MessageLoop.h"
#include "OwnContent.h"
#include "Utf16.h"

#include <stdexcept>
#include <string>
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    // A participant must not find out at the first answer that no answer can be checked.
    try {
        zeltir::startAnswerDerivation();
    } catch (const std::runtime_error& error) {
        const std::wstring text = zeltir::win32::widen(zeltir::kDerivationStartFailure) +
                                  zeltir::win32::widen(error.what());
        MessageBoxW(nullptr, text.c_str(), zeltir::win32::applicationTitle().c_str(),
                    MB_OK | MB_ICONSTOP);
        return 1;
    }
    // The whole contest or none of it.
    const auto& content = zeltir::ownContent();
    if (const auto* fault = std::get_if<zeltir::ContentFault>(&content)) {
        MessageBoxW(nullptr, zeltir::win32::widen(zeltir::contentFaultMessage(*fault)).c_str(),
                    zeltir::win32::applicationTitle().c_str(), MB_OK | MB_ICONSTOP);
        return 1;
    }
    int exitCode = 0;
    {
        zeltir::win32::ContestWindows windows(
            {.resultFiles = {},
             .answers = zeltir::StageAnswers(std::get<zeltir::ContentView>(content).answers),
             .display = {}});
        windows.showMainWindow();
        exitCode = zeltir::win32::runMessageLoop();
    }
    return exitCode;
}
