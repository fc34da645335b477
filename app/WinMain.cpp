#include "ContestWindows.h"
#include "MessageLoop.h"

#include <commctrl.h>
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    int exitCode = 0;
    {
        zeltir::win32::ContestWindows windows;
        windows.showMainWindow();
        exitCode = zeltir::win32::runMessageLoop();
    }
    return exitCode;
}
