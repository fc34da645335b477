#pragma once

#include "Window.h"

#include <array>
#include <string_view>

namespace zeltir {

// The answers of the organisers' sample folder: each stage's placeholder, of its stage's form,
// and its master code. They are published with the program, so whoever has seen the sample knows
// them: the maker refuses the code and names each placeholder still in place.
inline constexpr auto kSamplePlaceholders = std::to_array<std::string_view>({
    "библиотека",
    "12",
    "2718281",
    "34",
    "apple",
    "5",
    "Ж",
    "256",
    "книга",
    "7654321",
    "Снег падал, дети гуляют.",
    "48",
    "карандаш",
    "3141592",
    "5821",
    "Green Garden",
    "колесо512",
    "Велосипедист",
    "2.500 кг",
    "зелёная планета",
});
static_assert(kSamplePlaceholders.size() == kStageCount,
              "kSamplePlaceholders in core/SampleAnswers.h: one placeholder per stage");
inline constexpr std::string_view kSampleMasterCode = "zamenite-kod";

} // namespace zeltir
