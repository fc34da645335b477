/*
 * Draws a window's picture. It decodes the picture on the first paint and keeps the bitmap until
 * destruction. Each paint copies or stretches the bitmap into the place placePicture() computes,
 * clipped to the box.
 */
#include "WindowPicture.h"

#include "Picture.h"

namespace zeltir::win32 {

WindowPicture::WindowPicture(const windowset::PictureFile& picture,
                             windowset::PicturePlacement placement, const windowset::Box& box)
    : file_(picture), placement_(placement), box_(box)
{
}

WindowPicture::~WindowPicture()
{
    if (bitmap_) {
        DeleteObject(bitmap_);
    }
}

void WindowPicture::paint(HDC dc)
{
    // The flag, not the bitmap, marks the attempt, so a picture that fails to decode is tried only
    // once and later paints draw nothing.
    if (!decoded_) {
        decoded_ = true;
        bitmap_ = decodePicture(file_);
    }
    if (!bitmap_) {
        return;
    }
    BITMAP bitmap{};
    GetObjectW(bitmap_, sizeof bitmap, &bitmap);
    const windowset::Box place =
        windowset::placePicture(box_, {bitmap.bmWidth, bitmap.bmHeight}, placement_);
    // The clip, stretch mode and brush origin are changed inside a saved state, so RestoreDC
    // undoes all three.
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, box_.left, box_.top, box_.left + box_.width, box_.top + box_.height);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, bitmap_);
    // Equal sizes are copied as they are; otherwise HALFTONE scaling is used, which needs the
    // brush origin reset after the mode is set.
    if (place.width == bitmap.bmWidth && place.height == bitmap.bmHeight) {
        BitBlt(dc, place.left, place.top, place.width, place.height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, place.left, place.top, place.width, place.height, source, 0, 0,
                   bitmap.bmWidth, bitmap.bmHeight, SRCCOPY);
    }
    // The previous bitmap goes back into the memory DC before it is deleted, so the picture's
    // bitmap is not left selected there.
    SelectObject(source, previous);
    DeleteDC(source);
    RestoreDC(dc, saved);
}

} // namespace zeltir::win32
