#include "Picture.h"

#include "Utf16.h"

#include <algorithm>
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

RECT placePicture(const RECT& box, SIZE picture, windowset::PicturePlacement placement)
{
    if (placement == windowset::PicturePlacement::TopLeft) {
        return {box.left, box.top, box.left + picture.cx, box.top + picture.cy};
    }
    const LONG boxWidth = box.right - box.left;
    const LONG boxHeight = box.bottom - box.top;
    LONG width = picture.cx;
    LONG height = picture.cy;
    if (width > boxWidth || height > boxHeight) {
        // The side that overflows more decides the scale.
        if (static_cast<long long>(width) * boxHeight > static_cast<long long>(height) * boxWidth) {
            height = MulDiv(height, boxWidth, width);
            width = boxWidth;
        } else {
            width = MulDiv(width, boxHeight, height);
            height = boxHeight;
        }
    }
    const LONG left = box.left + (boxWidth - width) / 2;
    const LONG top = box.top + (boxHeight - height) / 2;
    return {left, top, left + width, top + height};
}

} // namespace zeltir::win32
