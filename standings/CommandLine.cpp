#include "CommandLine.h"

#include "CsvOutput.h"
#include "HtmlOutput.h"
#include "Ranking.h"
#include "ResultInputs.h"
#include "ResultLine.h"
#include "TextOutput.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>

namespace zeltir::standings {
namespace {

struct Options
{
    std::vector<std::string> inputs;
    bool csv = false;
    std::string htmlFile;
    std::vector<std::string> schools;
};

void describeOptions(CLI::App& app, Options& options)
{
    app.option_defaults()->group("Параметры");
    app.set_help_flag("-h,--help", "показать эту справку");
    app.add_option("paths", options.inputs,
                   "файлы результатов и папки с ними (из папки берутся все " + ResultFileName("*") +
                       ")")
        ->required()
        ->type_name("PATH");
    app.add_flag("--csv", options.csv,
                 "вывести таблицу в CSV (UTF-8, с заголовком) вместо таблицы для терминала");
    app.add_option("--html", options.htmlFile,
                   "записать таблицу ещё и страницей HTML для печати в FILE")
        ->type_name("FILE");
    // One school per --school, so that the paths after it stay inputs.
    app.add_option("--school", options.schools, "только участники школы S; можно несколько раз")
        ->type_name("S")
        ->allow_extra_args(false);
    app.footer("Код выхода: 0, если прочитана каждая строка; 1, если какие-то строки или файлы "
               "не прочитаны (о каждой сказано в потоке ошибок); 2 при ошибке в вызове или "
               "записи страницы.");
}

constexpr std::string_view kContestName = "Зельтир 2013";

std::string heading(const std::vector<std::string>& schools)
{
    std::string text = std::string(kContestName) + ": итоги";
    for (std::size_t i = 0; i < schools.size(); ++i) {
        text += (i == 0 ? (schools.size() == 1 ? ", школа " : ", школы ") : ", ") + schools[i];
    }
    return text;
}

// When the page is made, as DD.MM.YYYY HH:MM: now in local time, or, when SOURCE_DATE_EPOCH
// gives a moment in seconds since 1970 (as for reproducible builds), that moment in UTC, so that
// the same inputs make the same page byte for byte.
std::string madeAt()
{
    std::time_t moment = std::time(nullptr);
    std::tm parts{};
    const char* fixed = std::getenv("SOURCE_DATE_EPOCH");
    if (fixed != nullptr && *fixed != '\0') {
        moment = static_cast<std::time_t>(std::strtoll(fixed, nullptr, 10));
        gmtime_r(&moment, &parts);
    } else {
        localtime_r(&moment, &parts);
    }
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &parts);
    return text;
}

bool writeHtmlFile(const std::string& file, const PageFacts& facts, const Overview& overview,
                   const TableRows& rows, std::ostream& err)
{
    std::ofstream page(file, std::ios::binary | std::ios::trunc);
    if (page) {
        writeHtml(page, facts, overview, rows);
        page.close();
    }
    if (!page) {
        err << file << ": страница не записана: " << std::strerror(errno) << '\n';
        return false;
    }
    return true;
}

} // namespace

int runStandings(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    CLI::App app("Сводит файлы результатов конкурса «Зельтир 2013» в одну таблицу мест.",
                 "zeltir-standings");
    app.get_formatter()->label("Usage", "Вызов");
    app.get_formatter()->label("OPTIONS", "ПАРАМЕТРЫ");
    app.get_formatter()->label("REQUIRED", "(обязательно)");
    app.get_formatter()->label("Positionals", "Пути");
    Options options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error, out, err) == 0 ? kAllRead : kCannotRun;
    }

    const ReadResult read = readInputs(options.inputs);
    const std::vector<RankedRun> ranked = rank(read.runs, options.schools);
    const RankedRows rows(read.runs, ranked);
    if (options.csv) {
        writeCsv(out, rows);
    } else {
        writeText(out, rows);
    }
    out.flush();

    const bool pageWritten = options.htmlFile.empty() ||
                             writeHtmlFile(options.htmlFile,
                                           {heading(options.schools), std::string(kContestName),
                                            madeAt(), read.runs.files()},
                                           overview(read.runs, ranked), rows, err);
    for (const Problem& problem : read.problems) {
        err << describe(problem) << '\n';
    }
    if (!pageWritten) {
        return kCannotRun;
    }
    const bool anyUnread =
        std::any_of(read.problems.begin(), read.problems.end(),
                    [](const auto& p) { return p.kind == Problem::Kind::Error; });
    return anyUnread ? kSomeUnread : kAllRead;
}

} // namespace zeltir::standings
