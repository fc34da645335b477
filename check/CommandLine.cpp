/*
 * Turns the program's arguments into a Call and words the --help text. parseCall decides by the
 * first argument. The hidden lock call passes everything after it on untouched, and a help key
 * must stand alone. Any other call must be exactly one existing folder; otherwise the result is
 * Wrong, with a Russian reason in problem.
 */
#include "CommandLine.h"

#include "Gather.h"
#include "Report.h"

namespace zeltir::check {

Call parseCall(const std::vector<std::string>& arguments)
{
    Call call;
    // No arguments keep the default Window kind with an empty folder.
    if (arguments.empty()) {
        return call;
    }
    const std::string& first = arguments.front();
    if (first == kTryLockArgument) {
        call.kind = Call::Kind::TryLock;
        call.rest.assign(arguments.begin() + 1, arguments.end());
        return call;
    }
    if (first == "--help" || first == "-h" || first == "/?") {
        // "--help x" is Wrong, and problem then says that nothing belongs after --help.
        call.kind = arguments.size() == 1 ? Call::Kind::Help : Call::Kind::Wrong;
        call.problem = "после --help ничего не нужно";
        return call;
    }
    call.kind = Call::Kind::Wrong;
    // The count is tested before the dash, so "-x a" is reported as two arguments, not as an
    // unknown key.
    if (arguments.size() > 1) {
        call.problem = "нужна одна папка, а дано " + std::to_string(arguments.size());
        return call;
    }
    if (first.starts_with("-")) {
        call.problem = "неизвестный ключ " + first;
        return call;
    }
    std::error_code error;
    call.folder = pathOf(first);
    // The error-code form means a path that cannot be examined counts as no folder instead of
    // throwing.
    if (!std::filesystem::is_directory(call.folder, error)) {
        call.problem = "нет такой папки: " + first;
        return call;
    }
    call.kind = Call::Kind::Console;
    return call;
}

std::string usageText(std::string_view program)
{
    const std::string name(program);
    return "Использование: " + name +
           " [ПАПКА]\n"
           "Проверяет ПК перед зельтиром: куда лягут результаты и можно ли их там записать, "
           "держит ли папка блокировки, помещаются ли окна, идут ли часы и какой зельтир "
           "запустится.\n"
           "Без папки проверяет рабочую папку в окне: запускайте так же, как участники "
           "запускают зельтир (двойной щелчок в папке или ярлык с той же рабочей папкой). С "
           "папкой проверяет её и пишет итог сюда.\n"
           "Каждая проверка дописывает строку в " +
           std::string(kReportFileName) +
           " в проверенной папке.\n"
           "Код выхода: 0 - можно проводить, 1 - есть проблемы, 2 - неверный вызов.\n";
}

} // namespace zeltir::check
