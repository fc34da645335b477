/*
 * Runs the standings tool from its command line. CLI11 parses the arguments into Options, and a
 * parse failure or a help request ends the run there. The standings are then built from the inputs
 * and the school filter and written to out, as CSV or a terminal table. An optional HTML page
 * follows, and the problems go to err. The exit code is worked out last.
 */
#include "CommandLine.h"

#include "CsvOutput.h"
#include "ResultLine.h"
#include "Standings.h"
#include "TextOutput.h"

#include <CLI/CLI.hpp>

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
    // Every option, the help flag included, is listed under this one heading.
    app.option_defaults()->group("Параметры");
    app.set_help_flag("-h,--help", "показать эту справку");
    // Without at least one path the parse fails, and the run exits with kCannotRun.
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

} // namespace

int runStandings(int argc, const char* const* argv, std::ostream& out, std::ostream& err)
{
    CLI::App app("Сводит файлы результатов конкурса «Зельтир 2013» в одну таблицу мест.",
                 "zeltir-standings");
    // The help text's fixed English labels are replaced by Russian ones to match the descriptions.
    app.get_formatter()->label("Usage", "Вызов");
    app.get_formatter()->label("OPTIONS", "ПАРАМЕТРЫ");
    app.get_formatter()->label("REQUIRED", "(обязательно)");
    app.get_formatter()->label("Positionals", "Пути");
    Options options;
    describeOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // For --help, CLI11 prints the help and exit() returns 0, which maps to kAllRead. Every
        // other parse error gives a non-zero value and kCannotRun.
        return app.exit(error, out, err) == 0 ? kAllRead : kCannotRun;
    }

    const Standings standings(options.inputs, options.schools);
    if (options.csv) {
        writeCsv(out, standings.rows());
    } else {
        writeText(out, standings.rows());
    }
    // The table is flushed before anything is written to err, so it is complete even if the page
    // or problem reports fail.
    out.flush();

    std::string pageFailure;
    if (!options.htmlFile.empty()) {
        // writeWholeFile returns an empty string on success, or else a description of the failure.
        pageFailure = writeWholeFile(options.htmlFile,
                                     [&](std::ostream& page) { standings.writePage(page); });
    }
    if (!pageFailure.empty()) {
        err << options.htmlFile << ": страница не записана: " << pageFailure << '\n';
    }
    for (const Problem& problem : standings.problems()) {
        err << describe(problem) << '\n';
    }
    // A failed page outranks unread lines: the run gives 2 even when some lines were also unread.
    if (!pageFailure.empty()) {
        return kCannotRun;
    }
    return standings.anyUnread() ? kSomeUnread : kAllRead;
}

} // namespace zeltir::standings
