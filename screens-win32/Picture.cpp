#include "Picture.h"

#include "Utf16.h"

#include <gdiplus.h>
#include <shlwapi.h>

namespace zeltir::win32 {

namespace {

// A function of a loaded DLL, or null when the DLL or the function is missing.
template <typename Function> Function entry(HMODULE module, const char* name)
{
    // GCC warns of a cast between unrelated function types unless it goes through void (*)().
    using Any = void (*)();
    return module ? reinterpret_cast<Function>(reinterpret_cast<Any>(GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace

GdiplusSession::GdiplusSession()
    : gdiplus_(LoadLibraryW(L"gdiplus.dll")), shlwapi_(LoadLibraryW(L"shlwapi.dll"))
{
    const auto startup = entry<decltype(&Gdiplus::GdiplusStartup)>(gdiplus_, "GdiplusStartup");
    const Gdiplus::GdiplusStartupInput input;
    if (!startup || startup(&token_, &input, nullptr) != Gdiplus::Ok) {
        token_ = 0;
    }
}

GdiplusSession::~GdiplusSession()
{
    if (token_) {
        entry<decltype(&Gdiplus::GdiplusShutdown)>(gdiplus_, "GdiplusShutdown")(token_);
    }
    FreeLibrary(shlwapi_);
    FreeLibrary(gdiplus_);
}

HBITMAP GdiplusSession::decode(const void* bytes, UINT size) const
{
    namespace flat = Gdiplus::DllExports;
    // Exported by name since Vista.
    const auto memoryStream = entry<decltype(&SHCreateMemStream)>(shlwapi_, "SHCreateMemStream");
    const auto fromStream =
        entry<decltype(&flat::GdipCreateBitmapFromStream)>(gdiplus_, "GdipCreateBitmapFromStream");
    const auto toBitmap = entry<decltype(&flat::GdipCreateHBITMAPFromBitmap)>(
        gdiplus_, "GdipCreateHBITMAPFromBitmap");
    const auto dispose = entry<decltype(&flat::GdipDisposeImage)>(gdiplus_, "GdipDisposeImage");
    if (!token_ || !memoryStream || !fromStream || !toBitmap || !dispose) {
        return nullptr;
    }
    IStream* stream = memoryStream(static_cast<const BYTE*>(bytes), size);
    if (!stream) {
        return nullptr;
    }
    Gdiplus::GpBitmap* picture = nullptr;
    HBITMAP bitmap = nullptr;
    if (fromStream(stream, &picture) == Gdiplus::Ok) {
        toBitmap(picture, &bitmap, 0xFF000000);
        dispose(picture);
    }
    stream->Release();
    return bitmap;
}

HBITMAP PictureDecoder::decode(std::string_view resourceName)
{
    if (!gdiplus_) {
        gdiplus_.emplace();
    }
    const std::wstring name = widen(resourceName);
    HRSRC resource = FindResourceW(nullptr, name.c_str(), MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    HGLOBAL loaded = resource ? LoadResource(nullptr, resource) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    return bytes ? gdiplus_->decode(bytes, SizeofResource(nullptr, resource)) : nullptr;
}

} // namespace zeltir::win32
