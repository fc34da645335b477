#pragma once

#include "Display.h"
#include "WindowTable.h"

#include <span>

// Where the window set goes on a screen, in plain numbers for any window layer: the dpi rule,
// the fit to the work area, centring, the picture's place in its box and a label's width.
namespace zeltir::windowset {

// The dpi every size and position of the window table is given for, and the window font's text
// height there.
inline constexpr int kDesignDpi = 96;
inline constexpr int kDesignTextHeight = 13;

// The window font's character height at a dpi: 11 pixels scaled with the dpi.
int dpiFontPixels(int dpi);

// The text height of a font at a character height in pixels as Windows measures it, from the
// font's Windows ascent and descent in its own units: each rounded to whole pixels, then added.
int windowsTextHeight(int pixels, int winAscent, int winDescent, int unitsPerEm);

// A ratio that scales pixels, rounding to the nearest one (halves away from zero).
struct Scale
{
    int numerator = 1;
    int denominator = 1;

    int operator()(int pixels) const;
    bool operator<(const Scale& other) const;
};

// A window frame's margins round its client area: title bar, borders.
struct Margins
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct Point
{
    int x;
    int y;
};

// The window set laid out for a display. The dpi rule: the window font is scaled with the dpi;
// when its text height (measured by the layer in that font) then differs from 13 pixels, client
// sizes, control boxes and the controls' own fonts are scaled by text height / 13. A window is
// never larger than the work area: when a frame (client area and the margins the layer gives)
// would not fit, every window takes the largest scale at which each fits, so the stages look
// alike, and every font, the window font included, follows that scale.
class Layout
{
  public:
    Layout(const Display& display, int textHeight, const Margins& frame);

    const Display& display() const { return display_; }
    const Scale& scale() const { return scale_; }
    // Whether the work area made the windows smaller than the dpi rule would.
    bool fitted() const { return fitted_; }

    int windowFontPixels() const { return windowFontPixels_; }
    // A control's font's character height; the window font for one that sets none of its own.
    int fontPixels(const Font& font) const;
    int pixels(int designPixels) const { return scale_(designPixels); }
    Size clientSize(Size design) const;
    Box box(const Box& design) const;

  private:
    Display display_;
    Scale scale_;
    bool fitted_ = false;
    int windowFontPixels_;
};

// What a window layer measures of its toolkit to lay the window set out, before any window is
// made.
struct LayerMeasures
{
    // The text height of Tahoma at a character height in pixels.
    int (*textHeight)(int pixels);
    // The margins the toolkit puts round a client area for a frame of this kind; null for a
    // layer whose window manager frames a window only once it is shown.
    Margins (*frame)(Frame frame) = nullptr;
};

// The frame the fit counts with: on each side the largest of the window set's frames as the
// layer measures them. Where it cannot, borders of 4 pixels and a title bar of 32 at 96 dpi,
// growing with the dpi: rather large, so that the windows fit whatever frame comes.
Margins fittingFrame(int dpi, Margins (*measure)(Frame frame));

// The window set laid out for the display: the window font's text height at its dpi and the
// fitting frame, as the layer measures them.
Layout layOut(const Display& display, const LayerMeasures& layer);

// The largest scale at most `rule` at which each client size, with the frame's margins, fits
// in the work area.
Scale fitScale(Scale rule, std::span<const Size> clients, const Margins& frame, Size workArea);

// Where a frame's top-left corner goes the first time its window is shown: centred on the
// desktop, then moved the least that keeps it inside the work area where it fits there.
Point centredFrameOrigin(Size frame, const Display& display);

// Where a picture of the given size is drawn in its box. Centred: centred, and scaled down to
// fit with its proportions kept when it is larger, never up. TopLeft: at its own size from the
// box's top-left corner; the layer clips it to the box.
Box placePicture(const Box& box, Size picture, PicturePlacement placement);

// A label keeps its left edge and widens to the right when its text, as drawn, is wider.
Box labelBox(const Box& box, int textWidth);

} // namespace zeltir::windowset
