#include "Picture.h"

#include "OwnContent.h"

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

HBITMAP PictureDecoder::decode(std::string_view name)
{
    const std::string_view bytes = ownPicture(name);
    if (bytes.empty()) {
        return nullptr;
    }
    if (!gdiplus_) {
        gdiplus_.emplace();
    }
    return gdiplus_->decode(bytes.data(), static_cast<UINT>(bytes.size()));
}

} // namespace zeltir::win32
