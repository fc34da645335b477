#pragma once

#include "Ranking.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// The columns every output shows, in order.
enum Column
{
    kPlace,
    kNames,
    kClass,
    kSchool,
    kStage,
    kTime,
    kStatus,
    kNote,
    kColumnCount
};

inline constexpr std::array<std::string_view, kColumnCount> kColumnTitles = {
    "Место", "Имена", "Класс", "Школа", "Этап", "Время", "Статус", "Примечание"};

using TableRow = std::array<std::string, kColumnCount>;

// The ranked runs as the texts of their cells. The stage of a finished run is the program's
// own finished label; the status is shown without the leading spaces the file gives it.
std::vector<TableRow> tableRows(const std::vector<RankedEntry>& ranked);

// True when some row has a note, so the note column is worth showing.
bool anyNote(const std::vector<TableRow>& rows);

} // namespace zeltir::standings
