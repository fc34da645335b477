#pragma once

#include "Overview.h"

#include <ostream>

namespace zeltir::standings {

// A bar chart, as inline SVG, of how far the runs got: one bar for each stage and one for the
// finish, as high as the runs that got there. At its foot each bar shows the runs that ended
// there, those that left in black, those whose time ran out hatched, so it prints in black and
// white. The bars are rects of class "reached", "early" and "timeout", drawn in that order.
void writeReachChart(std::ostream& out, const Overview& overview);

} // namespace zeltir::standings
