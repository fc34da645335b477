/*
 * Writes the chart as SVG text straight to the stream, with fixed layout constants placing each
 * bar in its own slot and a hatch pattern defined once for the timed-out parts. All bars share one
 * scale, then each gets its count above and its label below, and a three-entry legend closes the
 * chart.
 */
#include "ReachChart.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zeltir::standings {
namespace {

constexpr int kSlot = 40; // the room of one bar
constexpr int kBarWidth = 28;
constexpr int kMargin = 10;
constexpr int kCountRoom = 18; // above the highest bar, for its count
constexpr int kPlotHeight = 200;
constexpr int kLabelRoom = 20; // below the bars, for the stage numbers
constexpr int kLegendRoom = 26;
// The y of every bar's foot; kCountRoom above the plot is left for the tallest bar's count.
constexpr int kBaseline = kCountRoom + kPlotHeight;
constexpr int kBarCount = kStageCount + 1;
constexpr int kWidth = 2 * kMargin + kBarCount * kSlot;
constexpr int kHeight = kBaseline + kLabelRoom + kLegendRoom;

constexpr std::string_view kDefinitions =
    "<defs><pattern id=\"hatch\" width=\"5\" height=\"5\" patternUnits=\"userSpaceOnUse\" "
    "patternTransform=\"rotate(45)\"><rect width=\"5\" height=\"5\" fill=\"#fff\"/>"
    "<line x1=\"0\" y1=\"0\" x2=\"0\" y2=\"5\" stroke=\"#000\" stroke-width=\"2\"/></pattern>"
    "</defs>\n";

struct Look
{
    const char* kind;
    const char* fill;
    const char* legend;
};

constexpr Look kReached{"reached", "#fff", "дошли до этапа"};
constexpr Look kEarly{"early", "#000", "вышли на нём"};
constexpr Look kTimeout{"timeout", "url(#hatch)", "время истекло на нём"};

void rect(std::ostream& out, std::string_view kind, const Look& look, int x, int top, int width,
          int height)
{
    out << "<rect class=\"" << kind << "\" x=\"" << x << "\" y=\"" << top << "\" width=\"" << width
        << "\" height=\"" << height << "\" fill=\"" << look.fill << "\" stroke=\"#000\"/>\n";
}

void text(std::ostream& out, int x, int y, std::string_view content, const char* anchor = "middle")
{
    out << "<text x=\"" << x << "\" y=\"" << y << "\" text-anchor=\"" << anchor << "\">" << content
        << "</text>\n";
}

} // namespace

void writeReachChart(std::ostream& out, const Overview& overview)
{
    // Bar 0 counts every started run, so it is the tallest and sets the scale; the max with 1
    // avoids dividing by zero when no run started.
    const int most = std::max(1, overview.bars.front().reached);
    // Heights from the baseline up, so that a bar's parts add up without a gap from rounding.
    const auto height = [&](int runs) {
        // With most = 30, 13 runs give round(13 * 200 / 30) = round(86.7) = 87 pixels.
        return static_cast<int>(std::lround(static_cast<double>(runs) * kPlotHeight / most));
    };

    out << "<svg class=\"reach\" xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " << kWidth
        << ' ' << kHeight << "\" role=\"img\" aria-label=\"Докуда дошли участники\" "
        << "font-size=\"13\" font-family=\"sans-serif\">\n"
        << kDefinitions;
    for (int bar = 0; bar < kBarCount; ++bar) {
        const StageBar& counts = overview.bars[bar];
        // Centres the bar in its slot: (40 - 28) / 2 = 6 pixels in from the slot's left.
        const int x = kMargin + bar * kSlot + (kSlot - kBarWidth) / 2;
        const int reached = height(counts.reached);
        const int early = height(counts.leftEarly);
        const int ended = height(counts.leftEarly + counts.timedOut);
        // In this order the black and hatched parts paint over the foot of the white reached rect.
        rect(out, kReached.kind, kReached, x, kBaseline - reached, kBarWidth, reached);
        rect(out, kEarly.kind, kEarly, x, kBaseline - early, kBarWidth, early);
        // The hatched part sits on the black one, from height early up to the rounded height of
        // both together.
        rect(out, kTimeout.kind, kTimeout, x, kBaseline - ended, kBarWidth, ended - early);
        const int middle = x + kBarWidth / 2;
        text(out, middle, kBaseline - reached - 4, std::to_string(counts.reached));
        // Index kStageCount is the finish bar, labelled in words; the others show stage numbers
        // from 1.
        text(out, middle, kBaseline + 14, bar < kStageCount ? std::to_string(bar + 1) : "финиш");
    }

    int legendX = kMargin;
    const int legendY = kBaseline + kLabelRoom + 6;
    for (const Look* look : {&kReached, &kEarly, &kTimeout}) {
        rect(out, "key", *look, legendX, legendY, 14, 12);
        text(out, legendX + 20, legendY + 10, look->legend, "start");
        legendX += 230;
    }
    out << "</svg>\n";
}

} // namespace zeltir::standings
