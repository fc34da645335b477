/*
 * Turns a control's table name into its child-window identifier by matching the name's kind prefix
 * and adding the number that follows it.
 */
#include "ControlIds.h"

#include <array>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace zeltir::win32 {

int controlId(std::string_view name)
{
    // A hundred identifiers for each kind of control, numbered as in the name.
    static constexpr std::array<std::pair<std::string_view, int>, 5> kKinds{{
        {"Image", 100},
        {"Label", 200},
        {"Edit", 300},
        {"ComboBox", 400},
        {"Button", 500},
    }};
    for (const auto& [kind, base] : kKinds) {
        if (name.starts_with(kind)) {
            const std::string_view digits = name.substr(kind.size());
            int number = 0;
            const auto [end, error] =
                std::from_chars(digits.data(), digits.data() + digits.size(), number);
            // The digits must fill the rest of the name and lie in 1 to 99, so "Button",
            // "Button0", "Button100" and "Button2x" fit no kind and end in the throw; "Edit1"
            // gives 300 + 1 = 301.
            if (error == std::errc{} && end == digits.data() + digits.size() && number > 0 &&
                number < 100) {
                return base + number;
            }
        }
    }
    throw std::invalid_argument("no control is named " + std::string(name));
}

} // namespace zeltir::win32
