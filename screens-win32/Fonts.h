#pragma once

#include "Geometry.h"
#include "WindowTable.h"

#include <vector>
#include <windows.h>

namespace zeltir::win32 {

// The Tahoma faces the program carries in its resources, usable by this process only, from
// construction to destruction: every system draws the window table's texts alike.
class EmbeddedFonts
{
  public:
    EmbeddedFonts();
    ~EmbeddedFonts();
    EmbeddedFonts(const EmbeddedFonts&) = delete;
    EmbeddedFonts& operator=(const EmbeddedFonts&) = delete;

  private:
    std::vector<HANDLE> added_;
};

// The fonts of the window table, made once each and kept until this is destroyed.
class Fonts
{
  public:
    explicit Fonts(const windowset::Layout& layout) : layout_(layout) {}
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    HFONT font(const windowset::Font& font);

  private:
    struct Made
    {
        windowset::Font font;
        HFONT handle;
    };

    const windowset::Layout& layout_;
    std::vector<Made> made_;
};

// Tahoma at a character height in pixels.
HFONT createTahoma(int pixels, bool bold);

} // namespace zeltir::win32
