/*
 * Loads comctl32.dll at first use, registers the standard control classes and keeps its two
 * subclassing functions.
 */
#include "CommonControls.h"

namespace zeltir::win32 {
namespace {

template <typename Function> Function procedure(HMODULE library, const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

CommonControls load()
{
    // The loader takes version 6 from the process's activation context, which the manifest made.
    HMODULE library = LoadLibraryW(L"comctl32.dll");
    if (!library) {
        // Both pointers are null, so callers skip subclassing.
        return {nullptr, nullptr};
    }
    if (auto initialise =
            procedure<decltype(&InitCommonControlsEx)>(library, "InitCommonControlsEx")) {
        const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        initialise(&classes);
    }
    return {procedure<decltype(&SetWindowSubclass)>(library, "SetWindowSubclass"),
            procedure<decltype(&DefSubclassProc)>(library, "DefSubclassProc")};
}

} // namespace

const CommonControls& commonControls()
{
    // As a function-local static, load runs at the first call only, and a failed load is kept, not
    // retried.
    static const CommonControls loaded = load();
    return loaded;
}

} // namespace zeltir::win32
