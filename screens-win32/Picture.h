#pragma once

#include "Pictures.h"

#include <optional>
#include <string_view>
#include <windows.h>

namespace zeltir::win32 {

// GDI+ from construction to destruction, with the memory stream that feeds it a picture's bytes.
// Both come from their DLLs only here: loading them, and the COM libraries GDI+ brings along, at
// the program's start put off the title screen's first showing.
class GdiplusSession
{
  public:
    GdiplusSession();
    ~GdiplusSession();
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    // The picture in the bytes; null when they cannot be decoded or GDI+ did not start.
    HBITMAP decode(const void* bytes, UINT size) const;

  private:
    HMODULE gdiplus_;
    HMODULE shlwapi_;
    ULONG_PTR token_ = 0;
};

// Decodes the pictures of the contest content the program carries, starting GDI+ for the first
// one: the title screen is shown before any picture is needed.
class PictureDecoder
{
  public:
    // The picture the window table names; null when the content has none or it cannot be
    // decoded. The caller owns the bitmap.
    HBITMAP decode(std::string_view name);

  private:
    std::optional<GdiplusSession> gdiplus_;
};

} // namespace zeltir::win32
