#pragma once

#include "CheckLine.h"
#include "ResultLine.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltir::check {

// The file in the checked folder that gathers one report line per check run.
inline constexpr std::string_view kReportFileName = kCheckReportFileName;

// Who ran the check, where and when.
struct ReportFacts
{
    std::string dateTime; // "2026-12-18 09:15:02", local time
    std::string pc;
    std::string account;
    std::string folder;
    std::string fingerprint; // empty when the contest program could not be read
};

// The report line, UTF-8, without its line end: fields joined by "; ", so that a spreadsheet
// opens the file in columns: date and time, PC, account, the verdict, each check as
// "topic +", "topic !" or "topic X", the fingerprint ("-" when none) and the folder. A ";" or a
// line break inside a field becomes a space, so one run is always one line of the same columns.
std::string reportLine(const ReportFacts& facts, const std::vector<CheckLine>& lines);

} // namespace zeltir::check
