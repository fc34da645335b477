#pragma once

#include "Geometry.h"
#include "Pictures.h"

#include <windows.h>

namespace zeltir::win32 {

// A window's Image1: its picture, decoded when first painted (so that start-up decodes only the
// title picture), drawn where placePicture() puts it in its box and clipped to the box.
class WindowPicture
{
  public:
    WindowPicture(const windowset::PictureFile& picture, windowset::PicturePlacement placement,
                  const windowset::Box& box);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    void paint(HDC dc);

  private:
    windowset::PictureFile file_;
    windowset::PicturePlacement placement_;
    windowset::Box box_;
    HBITMAP bitmap_ = nullptr;
    bool decoded_ = false;
};

} // namespace zeltir::win32
