/*
 * Turns each gathered set of facts into one CheckLine: a topic word for the report, a mark, and
 * the Russian text the window shows, with advice whenever the mark is not Ok. failureReason words
 * system error codes and is shared by the probe line and by CheckRun's report note.
 */
#include "Checks.h"

#include "IoError.h"

namespace zeltir::check {
namespace {

// Whole mebibytes, rounded down: 1610612736 bytes gives "1536 МБ", and anything under 1 MiB gives
// "0 МБ".
std::string megabytes(std::uint64_t bytes)
{
    return std::to_string(bytes / (1024 * 1024)) + " МБ";
}

} // namespace

std::string failureReason(int code)
{
    // The common codes get a plain reason; any other code falls back to the system's own message
    // for it.
    switch (code) {
    case kAccessDenied:
        return "нет доступа (запись запрещена этой учётной записи или диск только для чтения)";
    case kDiskFull:
        return "диск полон";
    case kInvalidFileName:
        return "слишком длинное имя (путь к папке слишком длинный)";
    case kFileNotFound:
        return "папки нет";
    case kFileLocked:
        return "файл занят другой программой";
    case kTooManyOpenFiles:
        return "открыто слишком много файлов";
    default:
        return "ошибка системы: " + ioErrorMessage(code);
    }
}

CheckLine folderLine(const FolderFacts& facts)
{
    std::string text = "Результаты будут в папке " + facts.path + " (" +
                       (facts.network ? "сетевая папка" : "диск этого ПК");
    if (facts.freeBytes) {
        text += ", свободно " + megabytes(*facts.freeBytes);
    }
    text += ")";
    Mark mark = Mark::Ok;
    // A desktop or documents folder belongs to one user, so results would stay on each PC; this
    // warns but does not fail.
    if (facts.kind != FolderFacts::Kind::Plain) {
        mark = Mark::Warning;
        text += std::string(". Это ") +
                (facts.kind == FolderFacts::Kind::Desktop ? "рабочий стол" : "папка документов") +
                " пользователя: результаты останутся на каждом ПК. Укажите в ярлыке рабочую "
                "папку для результатов";
    }
    // Both warnings can apply at once: their texts are joined and the mark stays Warning. The
    // missing-program note appears only where the program is meant to sit in this folder.
    if (facts.programBelongsHere && !facts.programHere) {
        mark = Mark::Warning;
        text += ". В этой папке нет " + facts.programName +
                ": ярлык запускает программу из другой папки. Проверьте, что в ярлыке рабочей "
                "указана именно эта папка";
    }
    return {"папка", mark, text};
}

CheckLine probeLine(const ProbeFacts& facts)
{
    using Step = ProbeFacts::Step;
    if (facts.failedStep == Step::None) {
        return {"запись", Mark::Ok,
                "Запись: строка записана так же, как пишет зельтир, прочитана без искажений "
                "и удалена"};
    }
    // A read-back failure with no system code means the bytes read differed from those written,
    // not that reading failed.
    if (facts.failedStep == Step::ReadBack && facts.code == 0) {
        return {"запись", Mark::Failure,
                "Запись: прочитано не то, что записано. Результаты здесь могут исказиться: "
                "выберите другую папку"};
    }
    // Any failed step other than Write and ReadBack is reported as the removal of the probe file.
    const char* step = facts.failedStep == Step::Write      ? "записать строку"
                       : facts.failedStep == Step::ReadBack ? "прочитать записанное"
                                                            : "удалить пробный файл";
    return {"запись", Mark::Failure,
            std::string("Запись: не удалось ") + step + ": " + failureReason(facts.code) +
                ". Результаты здесь не сохранятся: дайте учётной записи участников право "
                "записи в эту папку или выберите другую"};
}

CheckLine lockLine(const LockFacts& facts)
{
    using Outcome = LockFacts::Outcome;
    switch (facts.outcome) {
    case Outcome::KeepsOut:
        return {"блокировки", Mark::Ok,
                "Блокировки: пока файл пишется, вторая программа ждёт, а потом пишет сама"};
    case Outcome::NoLocks:
    // A folder with no locks and one whose lock lets the second process in are the same fault: two
    // writes could interleave.
    case Outcome::LetIn:
        return {"блокировки", Mark::Failure,
                "Блокировки: папка не даёт блокировок, две записи в одно мгновение могут "
                "перемешаться. Храните результаты на диске этого ПК или на сетевом ресурсе с "
                "блокировками"};
    case Outcome::NotTakenAfter:
        return {"блокировки", Mark::Failure,
                "Блокировки: файл остаётся занятым и после записи, следующий участник не "
                "запишет результат. Выберите другую папку"};
    // NotTried shares the last return with any value outside the enum; why tells what kept the
    // test from running.
    case Outcome::NotTried:
        break;
    }
    return {"блокировки", Mark::Failure, "Блокировки не проверены: " + facts.why};
}

CheckLine screenLine(const ScreenFacts& facts)
{
    if (!facts.found) {
        return {"экран", Mark::Warning,
                "Экран не найден: запустите проверку на рабочем столе, как участники запускают "
                "зельтир"};
    }
    std::string text = "Экран: рабочая область " + std::to_string(facts.workWidth) + " × " +
                       std::to_string(facts.workHeight) + ", " + std::to_string(facts.dpi) +
                       " dpi; окна ";
    const std::string percent = std::to_string(facts.percent) + " %";
    Mark mark = Mark::Ok;
    // Only shrinking below 100 % warns, since pictures get smaller; enlarging stays Ok, and fitted
    // adds that it is less than the system scale.
    if (facts.percent < 100) {
        mark = Mark::Warning;
        text += "уменьшены до " + percent +
                ", чтобы поместиться. Картинки будут мельче: если можно, поставьте экран "
                "побольше или масштаб поменьше";
    } else if (facts.percent > 100) {
        text += "увеличены до " + percent;
        if (facts.fitted) {
            text += ", меньше, чем по масштабу системы, чтобы поместиться";
        }
    } else {
        text += "как по описанию";
    }
    return {"экран", mark, text};
}

CheckLine fontLine(const FontFacts& facts)
{
    // When no system font is expected the built-in Tahoma is fine; otherwise a missing bold face
    // or a missing Tahoma warns.
    if (!facts.systemExpected) {
        return {"шрифт", Mark::Ok, "Шрифт: Tahoma, встроенный в программу"};
    }
    if (facts.system && facts.systemBold) {
        return {"шрифт", Mark::Ok, "Шрифт: системный Tahoma, обычный и жирный"};
    }
    if (facts.system) {
        return {"шрифт", Mark::Warning,
                "Шрифт: системный Tahoma без жирного начертания, жирный текст будет утолщённым "
                "обычным. Установите Tahoma Bold, если нужен вид как на остальных ПК"};
    }
    return {"шрифт", Mark::Warning,
            "Шрифт: системного Tahoma нет, окна возьмут шрифт, встроенный в программу "
            "(жирный текст будет утолщённым обычным). Установите Tahoma, если нужен вид как "
            "на остальных ПК"};
}

CheckLine clockLine(const ClockFacts& facts)
{
    std::string text = "Часы: " + std::to_string(facts.ticks) + " тиков за " +
                       std::to_string(facts.seconds) + " с";
    // Lost seconds warn, since the contest clock would lag the same way; late ticks alone, with
    // none lost, stay Ok.
    if (facts.lost() > 0) {
        return {"часы", Mark::Warning,
                text + ", потеряно секунд: " + std::to_string(facts.lost()) +
                    ". Компьютер был занят, и часы зельтира отстанут так же: закройте лишние "
                    "программы и проверьте снова"};
    }
    if (facts.late > 0) {
        return {"часы", Mark::Ok,
                text + ", опоздали " + std::to_string(facts.late) +
                    ", ни одна секунда не потеряна"};
    }
    return {"часы", Mark::Ok, text + ", все вовремя"};
}

CheckLine contestLine(const ContestFacts& facts)
{
    using State = ContestFacts::State;
    const std::string& name = facts.programName;
    switch (facts.state) {
    // Only Fine is Ok; every other state fails.
    case State::Fine:
        return {"зельтир", Mark::Ok,
                "Зельтир: " + name + " цел, отпечаток " + facts.fingerprint + ", файл от " +
                    facts.madeOn + ". Отпечаток должен быть одинаковым на всех ПК"};
    case State::Missing:
        return {"зельтир", Mark::Failure,
                "Зельтир: " + name + " не найден. Скопируйте в эту папку сделанную программу"};
    case State::Unreadable:
        return {"зельтир", Mark::Failure,
                "Зельтир: " + name + " не читается. Скопируйте его заново"};
    case State::Damaged:
        return {"зельтир", Mark::Failure,
                "Зельтир: " + name +
                    " повреждён (содержимое не сходится с его дайджестом). "
                    "Скопируйте его заново"};
    // PublicCode shares the last return with any value outside the enum; sampleCode picks whether
    // the known code is the sample folder's or the README default.
    case State::PublicCode:
        break;
    }
    return {"зельтир", Mark::Failure,
            "Зельтир: " + name + " открывается общим кодом " +
                (facts.sampleCode ? "из папки «пример»" : "по умолчанию из README") +
                ", который знает каждый. Сделайте программу со своим кодом (zeltir-maker)"};
}

CheckLine systemLine(const SystemFacts& facts)
{
    std::string text = "Система: " + facts.name + ", 64-разрядная";
    // The text always says 64-bit; an unsupported system fails because zeltir would not start
    // there.
    if (!facts.supported) {
        return {"система", Mark::Failure,
                text + ". Зельтир здесь не запустится: нужна Windows 7 SP1 или новее"};
    }
    return {"система", Mark::Ok, text};
}

} // namespace zeltir::check
