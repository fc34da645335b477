#pragma once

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

  private:
    HANDLE added_ = nullptr;
};

// Turns the window table's 96-dpi pixels into the screen's. The window font is scaled with the
// dpi; when its text height then differs from the 13 pixels it has at 96 dpi, client sizes,
// control boxes and the controls' own fonts are scaled by the ratio of the two heights.
class Layout
{
  public:
    Layout(int dpi, int textHeight) : dpi_(dpi), textHeight_(textHeight) {}
    // Measures the window font on the screen.
    static Layout forScreen();

    // The window font's character height at this dpi.
    int windowFontPixels() const { return MulDiv(windowset::kWindowFontPixels, dpi_, 96); }
    // A control's own font's character height.
    int fontPixels(const windowset::Font& font) const;
    int scale(int pixels) const { return MulDiv(pixels, textHeight_, kTextHeightAt96Dpi); }
    RECT box(const windowset::Box& box) const;

  private:
    static constexpr int kTextHeightAt96Dpi = 13;

    int dpi_;
    int textHeight_;
};

// The fonts of the window table, made once each and kept until this is destroyed.
class Fonts
{
  public:
    explicit Fonts(const Layout& layout) : layout_(layout) {}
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

    const Layout& layout_;
    std::vector<Made> made_;
};

// Tahoma at a character height in pixels.
HFONT createTahoma(int pixels, bool bold);

} // namespace zeltir::win32
