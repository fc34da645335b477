#pragma once

#include "Geometry.h"
#include "WindowTable.h"

#include <vector>
#include <windows.h>

namespace zeltir::win32 {

// Tahoma for the window table's texts, from construction to destruction. Windows has its own, bold
// face included; on a system without one (Wine with no fonts of its own) the regular face the
// program carries in its resources is added for this process only, and bold texts are that face
// emboldened by GDI.
class EmbeddedFonts
{
  public:
    EmbeddedFonts();
    ~EmbeddedFonts();
    EmbeddedFonts(const EmbeddedFonts&) = delete;
    EmbeddedFonts& operator=(const EmbeddedFonts&) = delete;

    // Whether the windows draw in the system's own Tahoma rather than the face carried.
    bool usesSystemTahoma() const { return system_; }

  private:
    bool system_ = false;
    HANDLE added_ = nullptr;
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
