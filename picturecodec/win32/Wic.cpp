#include "Wic.h"

#include "PictureCodec.h"

namespace zeltir::pictures {
namespace {

// Loaded once and kept.
HMODULE ole32()
{
    static const HMODULE kOle = LoadLibraryW(L"ole32.dll");
    return kOle;
}

// A function of ole32.dll; null when the DLL or the function is missing.
template <typename Function> Function fromOle(const char* name)
{
    // GCC warns of a cast between unrelated function types unless it goes through void (*)().
    using Any = void (*)();
    return ole32()
               ? reinterpret_cast<Function>(reinterpret_cast<Any>(GetProcAddress(ole32(), name)))
               : nullptr;
}

} // namespace

void check(HRESULT result, const char* why)
{
    if (FAILED(result)) {
        throw PictureError(why);
    }
}

// Each program decodes and encodes its pictures on one thread; starting COM there once is
// enough.
IWICImagingFactory* factory()
{
    static IWICImagingFactory* const kFactory = [] {
        const char* const missing = "Windows не даёт средства для картинок (WIC)";
        const auto start = fromOle<decltype(&CoInitializeEx)>("CoInitializeEx");
        const auto create = fromOle<decltype(&CoCreateInstance)>("CoCreateInstance");
        if (!start || !create) {
            throw PictureError(missing);
        }
        start(nullptr, COINIT_MULTITHREADED);
        IWICImagingFactory* made = nullptr;
        check(create(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                     reinterpret_cast<void**>(&made)),
              missing);
        return made;
    }();
    return kFactory;
}

} // namespace zeltir::pictures
