#include "Picture.h"

#include "Utf16.h"

#include <gdiplus.h>
#include <shlwapi.h>

namespace zeltir::win32 {

GdiplusSession::GdiplusSession()
{
    const Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&token_, &input, nullptr);
}

GdiplusSession::~GdiplusSession()
{
    Gdiplus::GdiplusShutdown(token_);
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
    if (!bytes) {
        return nullptr;
    }
    IStream* stream =
        SHCreateMemStream(static_cast<const BYTE*>(bytes), SizeofResource(nullptr, resource));
    if (!stream) {
        return nullptr;
    }
    Gdiplus::GpBitmap* picture = nullptr;
    HBITMAP bitmap = nullptr;
    if (Gdiplus::DllExports::GdipCreateBitmapFromStream(stream, &picture) == Gdiplus::Ok) {
        Gdiplus::DllExports::GdipCreateHBITMAPFromBitmap(picture, &bitmap, 0xFF000000);
        Gdiplus::DllExports::GdipDisposeImage(picture);
    }
    stream->Release();
    return bitmap;
}

} // namespace zeltir::win32
