#include "ContestWindows.h"

#include "DisplayFacts.h"
#include "ResourceIds.h"

#include <algorithm>
#include <span>

namespace zeltir::win32 {
namespace {

// One window class for each kind of window.
const wchar_t* classOf(windowset::WindowKind kind)
{
    switch (kind) {
    case windowset::WindowKind::Title:
        return L"ZeltirTitle";
    case windowset::WindowKind::Registration:
        return L"ZeltirRegistration";
    case windowset::WindowKind::Stage:
        return L"ZeltirStage";
    case windowset::WindowKind::Finish:
        break;
    }
    return L"ZeltirFinish";
}

void registerClass(const wchar_t* className)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = FormWindow::procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ZELTIR_ICON_ID));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = className;
    RegisterClassExW(&windowClass);
}

} // namespace

ContestWindows::ContestWindows(WindowOptions options)
    : layout_(windowset::layOut(options.display ? *options.display : readDisplay(),
                                {tahomaTextHeight, frameMargins})),
      fonts_(layout_),
      behaviour_(windows_, std::move(options.resultFiles), std::move(options.answers)),
      context_{behaviour_, layout_, fonts_, std::move(options.now)}
{
    // The title is shown before its controls are made: they load the common controls library,
    // which takes Wine longer than making and showing the window.
    add(windowset::kMainWindow, ControlsMade::AtFirstShow);
}

void ContestWindows::add(Window window, ControlsMade controlsMade)
{
    windowset::WindowDesign design = windowset::windowDesign(window);
    // Each class is registered with its first window: before the title is shown, only the title's
    // (each registration makes the small icon from the big one, some milliseconds under Wine).
    const wchar_t* className = classOf(design.kind);
    if (std::find(classes_.begin(), classes_.end(), className) == classes_.end()) {
        registerClass(className);
        classes_.push_back(className);
    }
    HWND owner = design.owner ? windows_.window(*design.owner).handle() : nullptr;
    made_.push_back(
        std::make_unique<FormWindow>(className, std::move(design), owner, context_, controlsMade));
    windows_.add(*made_.back());
}

ContestWindows::~ContestWindows()
{
    // Owned windows go before their owner.
    while (!made_.empty()) {
        made_.pop_back();
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const wchar_t* className : classes_) {
        UnregisterClassW(className, instance);
    }
}

void ContestWindows::showMainWindow()
{
    behaviour_.show(windowset::kMainWindow);
    // Drawn before the other windows are made, which takes longer than all that came before.
    UpdateWindow(made_.front()->handle());
    for (const Window window : std::span(windowset::kCreationOrder).subspan(1)) {
        add(window, ControlsMade::AtCreation);
    }
}

} // namespace zeltir::win32
