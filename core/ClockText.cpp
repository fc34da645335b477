/*
 * Advances a clock text hh:mm:ss by one second, carrying into minutes and hours. Hours wrap from
 * 99 to 00, so 09:59:59 becomes 10:00:00 and 99:59:59 becomes 00:00:00.
 */
#include "ClockText.h"

#include <charconv>

namespace zeltir {
namespace {

// The two-digit number at the offset, or 0 when the offset is past the end or no digits parse
// there.
int field(std::string_view clock, std::size_t at)
{
    int value = 0;
    if (at < clock.size()) {
        const std::string_view digits = clock.substr(at, 2);
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    }
    return value;
}

std::string twoDigits(int value)
{
    return (value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace

std::string ClockStep(std::string_view clock)
{
    clock = clock.substr(0, 8);
    int seconds = field(clock, 6);
    int minutes = field(clock, 3);
    int hours = field(clock, 0);
    if (seconds == 59) {
        seconds = 0;
        if (minutes == 59) {
            minutes = 0;
            hours = hours == 99 ? 0 : hours + 1;
        } else {
            ++minutes;
        }
    } else {
        ++seconds;
    }
    return twoDigits(hours) + ":" + twoDigits(minutes) + ":" + twoDigits(seconds);
}

} // namespace zeltir
