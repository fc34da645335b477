#include "ContestWindows.h"

#include "ResourceIds.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

const WindowKind& kindOf(Window window)
{
    switch (window) {
    case Window::Form1:
        return kTitleKind;
    case Window::Form2:
        return kRegistrationKind;
    case Window::Form23:
        return kFinishKind;
    default:
        return kStageKind;
    }
}

void registerClass(const WindowKind& kind)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = kind.procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ZELTIR_ICON_ID));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kind.className;
    RegisterClassExW(&windowClass);
}

} // namespace

ContestWindows::ContestWindows(WindowOptions options)
    : layout_(Layout::forScreen()), fonts_(layout_),
      contest_(screens_, std::move(options.resultFiles), std::move(options.answers)),
      context_{contest_, screens_, layout_, fonts_, pictures_, options.timerIntervalMs}
{
    for (const WindowKind* kind : {&kTitleKind, &kRegistrationKind, &kStageKind, &kFinishKind}) {
        registerClass(*kind);
    }
    add(Window::Form1, nullptr);
}

void ContestWindows::add(Window window, HWND owner)
{
    windows_.push_back(std::make_unique<FormWindow>(kindOf(window), windowset::windowDesign(window),
                                                    owner, context_));
    screens_.add(*windows_.back());
}

ContestWindows::~ContestWindows()
{
    // Owned windows go before their owner.
    while (!windows_.empty()) {
        windows_.pop_back();
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const WindowKind* kind : {&kTitleKind, &kRegistrationKind, &kStageKind, &kFinishKind}) {
        UnregisterClassW(kind->className, instance);
    }
}

void ContestWindows::showMainWindow()
{
    screens_.show(Window::Form1);
    HWND mainWindow = windows_.front()->handle();
    // Drawn before the other windows are made, which takes longer than all that came before.
    UpdateWindow(mainWindow);
    for (int number = 2; number <= kWindowCount; ++number) {
        add(Window{number}, mainWindow);
    }
}

} // namespace zeltir::win32
