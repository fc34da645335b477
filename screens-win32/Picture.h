#pragma once

#include "Pictures.h"

#include <optional>
#include <string_view>
#include <windows.h>

namespace zeltir::win32 {

// GDI+ from construction to destruction; pictures are decoded only in between.
class GdiplusSession
{
  public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

  private:
    ULONG_PTR token_ = 0;
};

// Decodes the pictures embedded in the program's resources, starting GDI+ for the first one: the
// title screen is shown before any picture is needed.
class PictureDecoder
{
  public:
    // The picture embedded under its file name; null when there is none or it cannot be decoded.
    // The caller owns the bitmap.
    HBITMAP decode(std::string_view resourceName);

  private:
    std::optional<GdiplusSession> gdiplus_;
};

} // namespace zeltir::win32
