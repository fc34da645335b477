#pragma once

#include <string>
#include <string_view>

namespace zeltir {

// A clock reading "HH:MM:SS". The clock starts at "00:00:00"; reaching the limit ends the run.
inline constexpr std::string_view kClockStart = "00:00:00";
inline constexpr std::string_view kTimeLimit = "01:00:00";

// The reading one second after the given one: seconds carry into minutes, minutes into hours,
// and hours wrap from 99 to 0. Only the first eight characters are read.
std::string ClockStep(std::string_view clock);

} // namespace zeltir
