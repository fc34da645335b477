/*
 * Turns the window table's sizes, which are given for 96 dpi, into pixels for one display. Layout
 * starts from a dpi rule of measured text height over 13. fitScale then narrows that rule so that
 * every distinct client size, with the fitting frame's margins, fits in the work area. The
 * resulting Scale is applied to fonts, client sizes and boxes. All ratios are computed in 64-bit
 * integers and rounded to whole pixels. Free helpers place a frame on the desktop, place a picture
 * in its box and widen a label.
 */
#include "Geometry.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zeltir::windowset {
namespace {

// Adds half the denominator before division truncates toward zero, or subtracts it for a negative
// numerator, so halves round away from zero. For example, 1320/96 gives (1320+48)/96 = 14. The
// denominator is assumed to be positive.
int rounded(std::int64_t numerator, std::int64_t denominator)
{
    const std::int64_t half = denominator / 2;
    const std::int64_t value =
        numerator >= 0 ? (numerator + half) / denominator : (numerator - half) / denominator;
    return static_cast<int>(value);
}

// The client sizes of the whole window set, each once.
std::vector<Size> windowSetClients()
{
    // Sizes are compared by width and height and kept in the order first seen, so each distinct
    // size is checked once.
    std::vector<Size> clients;
    for (int number = 1; number <= kWindowCount; ++number) {
        const Size client = windowDesign(Window{number}).clientSize;
        const bool known = std::any_of(clients.begin(), clients.end(), [&](const Size& seen) {
            return seen.width == client.width && seen.height == client.height;
        });
        if (!known) {
            clients.push_back(client);
        }
    }
    return clients;
}

// The frames of the whole window set, each once.
std::vector<Frame> windowSetFrames()
{
    std::vector<Frame> frames;
    for (int number = 1; number <= kWindowCount; ++number) {
        const Frame frame = windowDesign(Window{number}).frame;
        if (std::find(frames.begin(), frames.end(), frame) == frames.end()) {
            frames.push_back(frame);
        }
    }
    return frames;
}

// The largest scale at which `length` fits in `room`; the rule itself when it already fits.
Scale fitLength(Scale scale, int length, int room)
{
    // When the length does not fit, the ratio becomes room/length, which scales the length to
    // exactly the room. For example, 800 in 700 gives 700/800. max(room, 1) keeps the ratio
    // positive when the margins use up the whole work area.
    if (scale(length) <= room) {
        return scale;
    }
    return {std::max(room, 1), length};
}

// The least move along one axis that keeps [start, start + length) inside the area, where the
// area is long enough.
int keptInside(int start, int length, int areaStart, int areaLength)
{
    // A span longer than the area keeps its start. Otherwise it is clamped. For example, start
    // 1900 with length 400 in an area 1920 long moves to 1520.
    if (length > areaLength) {
        return start;
    }
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

} // namespace

int dpiFontPixels(int dpi)
{
    // At 120 dpi, 11 × 120 / 96 = 13.75 rounds to 14; at 144 dpi, 16.5 rounds to 17.
    return rounded(static_cast<std::int64_t>(kWindowFontPixels) * dpi, kDesignDpi);
}

int windowsTextHeight(int pixels, int winAscent, int winDescent, int unitsPerEm)
{
    // Ascent and descent are rounded separately. For example, 11 px with ascent 1000, descent 250
    // and 1000 units gives 11 + 3 = 14.
    return rounded(static_cast<std::int64_t>(winAscent) * pixels, unitsPerEm) +
           rounded(static_cast<std::int64_t>(winDescent) * pixels, unitsPerEm);
}

int Scale::operator()(int pixels) const
{
    return rounded(static_cast<std::int64_t>(pixels) * numerator, denominator);
}

bool Scale::operator<(const Scale& other) const
{
    // Compares by cross-multiplication, with no division. For example, 700/800 < 13/13 because 700
    // × 13 = 9100 < 13 × 800 = 10400.
    return static_cast<std::int64_t>(numerator) * other.denominator <
           static_cast<std::int64_t>(other.numerator) * denominator;
}

Scale fitScale(Scale rule, std::span<const Size> clients, const Margins& frame, Size workArea)
{
    Scale scale = rule;
    // Each pass can only keep or lower the scale, so the result is at most the rule and fits every
    // client on both axes.
    for (const Size& client : clients) {
        scale = fitLength(scale, client.width, workArea.width - frame.left - frame.right);
        scale = fitLength(scale, client.height, workArea.height - frame.top - frame.bottom);
    }
    return scale;
}

Margins fittingFrame(int dpi, Margins (*measure)(Frame frame))
{
    if (!measure) {
        // Without a measure, the frame comes from the dpi alone: at 144 dpi, borders of 6 and a
        // title bar of 48.
        const Scale byDpi{dpi, kDesignDpi};
        const int border = byDpi(4);
        return {border, byDpi(32), border, border};
    }
    Margins largest;
    // Takes the maximum side by side, so the result can combine sides from different frames.
    for (const Frame frame : windowSetFrames()) {
        const Margins margins = measure(frame);
        largest = {std::max(largest.left, margins.left), std::max(largest.top, margins.top),
                   std::max(largest.right, margins.right),
                   std::max(largest.bottom, margins.bottom)};
    }
    return largest;
}

Layout layOut(const Display& display, const LayerMeasures& layer)
{
    return {display, layer.textHeight(dpiFontPixels(display.dpi)),
            fittingFrame(display.dpi, layer.frame)};
}

Layout::Layout(const Display& display, int textHeight, const Margins& frame)
    : display_(display), windowFontPixels_(dpiFontPixels(display.dpi))
{
    const Scale rule{textHeight, kDesignTextHeight};
    const std::vector<Size> clients = windowSetClients();
    scale_ = fitScale(rule, clients, frame, {display.workArea.width, display.workArea.height});
    // The comparison is strict, so a scale equal in value to the rule does not count as fitted.
    fitted_ = scale_ < rule;
    if (fitted_) {
        // Only when fitted does the window font follow the scale; otherwise it stays at the dpi
        // font size even when the text-height rule differs from 1.
        windowFontPixels_ = scale_(kWindowFontPixels);
    }
}

int Layout::fontPixels(const Font& font) const
{
    // Any font of exactly kWindowFontPixels is treated as the window font, whether or not the
    // control sets it itself.
    const bool windowFont = font.pixels == kWindowFontPixels;
    return windowFont ? windowFontPixels_ : scale_(font.pixels);
}

Size Layout::clientSize(Size design) const
{
    return {scale_(design.width), scale_(design.height)};
}

Box Layout::box(const Box& design) const
{
    return {scale_(design.left), scale_(design.top), scale_(design.width), scale_(design.height)};
}

Point centredFrameOrigin(Size frame, const Display& display)
{
    const Box& desktop = display.desktop;
    const Box& work = display.workArea;
    // Centres on the whole desktop first, with odd differences truncated, then moves the origin
    // into the work area.
    const int left = desktop.left + (desktop.width - frame.width) / 2;
    const int top = desktop.top + (desktop.height - frame.height) / 2;
    return {keptInside(left, frame.width, work.left, work.width),
            keptInside(top, frame.height, work.top, work.height)};
}

Box placePicture(const Box& box, Size picture, PicturePlacement placement)
{
    if (placement == PicturePlacement::TopLeft) {
        // Keeps the picture's own size, which may extend past the box.
        return {box.left, box.top, picture.width, picture.height};
    }
    int width = picture.width;
    int height = picture.height;
    if (width > box.width || height > box.height) {
        // The side that overflows more decides the scale.
        if (static_cast<std::int64_t>(width) * box.height >
            static_cast<std::int64_t>(height) * box.width) {
            height = rounded(static_cast<std::int64_t>(height) * box.width, width);
            width = box.width;
        } else {
            width = rounded(static_cast<std::int64_t>(width) * box.height, height);
            height = box.height;
        }
    }
    return {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
}

Box labelBox(const Box& box, int textWidth)
{
    // Never narrower than the design box, and its height is unchanged.
    return {box.left, box.top, std::max(box.width, textWidth), box.height};
}

} // namespace zeltir::windowset
