// Turns the contest description and the pictures into the contest content the program is built
// with. The content holds only Argon2id digests, derived with the description's salt and cost by
// the same code that checks a typed text; the plain answers go to a header that the tests alone
// include, and the cost to one for the maker, whose default it is.

#include "AnswerDerivation.h"
#include "AnswerDigests.h"
#include "AnswerRules.h"
#include "ContentPictures.h"
#include "StageTable.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <stdexcept>

namespace {

// Writes the message to standard error after the tool's name and ends the process with status 1.
// Callers rely on it never returning, and files already written stay as they are.
[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "answer_table: %s\n", qPrintable(why));
    std::exit(1);
}

std::array<std::uint8_t, zeltir::kAnswerSaltSize> saltOf(const QJsonObject& contest)
{
    // The size is checked on the decoded bytes, so a salt with the wrong number of hex digits
    // fails here.
    const QByteArray salt =
        QByteArray::fromHex(contest.value(QStringLiteral("salt")).toString().toLatin1());
    if (salt.size() != zeltir::kAnswerSaltSize) {
        fail(QStringLiteral("the salt must be %1 hexadecimal digits")
                 .arg(2 * zeltir::kAnswerSaltSize));
    }
    std::array<std::uint8_t, zeltir::kAnswerSaltSize> bytes{};
    std::copy(salt.begin(), salt.end(), bytes.begin());
    return bytes;
}

zeltir::DerivationCost costOf(const QJsonObject& contest)
{
    const QJsonObject cost = contest.value(QStringLiteral("answerCost")).toObject();
    // A missing field reads as 0, which isDerivationCost is then asked to judge.
    const qint64 memoryKiB = cost.value(QStringLiteral("memoryKiB")).toInteger();
    const qint64 passes = cost.value(QStringLiteral("passes")).toInteger();
    // Negative values are refused before the casts, because converting them to unsigned would turn
    // them into very large counts.
    if (memoryKiB < 0 || passes < 0 ||
        !zeltir::isDerivationCost(static_cast<std::uint64_t>(memoryKiB),
                                  static_cast<std::uint64_t>(passes))) {
        fail(QStringLiteral("answerCost needs memoryKiB (at least 8) and passes (at least 1)"));
    }
    return {static_cast<std::uint32_t>(memoryKiB), static_cast<std::uint32_t>(passes)};
}

// A C++ string literal for UTF-8 bytes, escaped so the generated header is plain ASCII.
QString cppLiteral(const QByteArray& text)
{
    QString literal = QStringLiteral("\"");
    for (unsigned char byte : text) {
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\') {
            literal += QChar(byte);
        } else {
            // Each escaped byte closes and reopens the literal so that a following hex digit is
            // not taken into the escape. For example, bytes d0 then "A" become "\xd0""A", not the
            // single escape \xd0A.
            literal += QStringLiteral("\\x%1\"\"").arg(byte, 2, 16, QLatin1Char('0'));
        }
    }
    return literal + QStringLiteral("\"");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(path));
    }
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write counts as a failure, just as a failed open does.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
}

// Each picture the window table names, read from the assets folder, in the content's order.
std::array<std::string, zeltir::kContestPictureCount> readPictures(const QString& assets)
{
    std::array<std::string, zeltir::kContestPictureCount> pictures;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        // Names come from kContentPictureFiles, so index i here matches index i of the content's
        // pictures.
        const QByteArray bytes = readFile(assets + QLatin1Char('/') +
                                          QString::fromUtf8(zeltir::kContentPictureFiles[i].name));
        pictures[i] = bytes.toStdString();
    }
    return pictures;
}

// Reads the description and the pictures, and writes the content and the plain answers.
void writeContent(char** argv)
{
    QFile description(QString::fromLocal8Bit(argv[1]));
    if (!description.open(QIODevice::ReadOnly)) {
        fail(QStringLiteral("cannot read %1").arg(description.fileName()));
    }
    // Text that is not JSON gives an empty object, so it fails below as a wrong number of stages.
    const QJsonObject contest = QJsonDocument::fromJson(description.readAll()).object();
    const QJsonArray stages = contest.value(QStringLiteral("stages")).toArray();
    if (stages.size() != zeltir::kStageCount) {
        fail(QStringLiteral("the description must list %1 stages").arg(zeltir::kStageCount));
    }
    std::array<std::string, zeltir::kStageCount> answers;
    for (int i = 0; i < zeltir::kStageCount; ++i) {
        const QJsonObject stage = stages.at(i).toObject();
        // A missing or non-numeric "stage" reads as 0 and fails as out of order.
        if (stage.value(QStringLiteral("stage")).toInt() != i + 1) {
            fail(QStringLiteral("stage %1 is out of order").arg(i + 1));
        }
        // toStdString gives the answer's UTF-8 bytes.
        answers[static_cast<std::size_t>(i)] =
            stage.value(QStringLiteral("answer")).toString().toStdString();
    }
    const std::string masterCode = argv[2];
    // The views point into answers, which must outlive them through the derivation below.
    std::array<std::string_view, zeltir::kStageCount> answerViews;
    std::copy(answers.begin(), answers.end(), answerViews.begin());
    // The maker's rules: the build's contest is held to what an organiser's is.
    QStringList problems;
    // Every problem is collected before failing, so one run reports all of them.
    for (int stage = 1; stage <= zeltir::kStageCount; ++stage) {
        if (const auto problem = zeltir::stageAnswerProblem(
                stage, answerViews[static_cast<std::size_t>(stage - 1)])) {
            problems << QString::fromStdString(*problem);
        }
    }
    for (const std::string& problem : zeltir::masterCodeProblems(masterCode, answerViews)) {
        problems << QString::fromStdString(problem);
    }
    if (!problems.isEmpty()) {
        // fail prefixes only the first line, so the joiner repeats the tool's name before each
        // further problem.
        fail(problems.join(QStringLiteral("\nanswer_table: ")));
    }

    const zeltir::DerivationCost cost = costOf(contest);
    zeltir::ContestContent content{};
    // The derivation sees the same views that passed the rules above, with the description's salt
    // and cost.
    content.answers = zeltir::deriveAnswerTable(answerViews, masterCode, saltOf(contest), cost);
    content.pictures = readPictures(QString::fromLocal8Bit(argv[3]));
    // Content attached to nothing: the build attaches it to each program with windows.
    const std::string packed = zeltir::attachContent({}, content);
    writeFile(QString::fromLocal8Bit(argv[4]),
              QByteArray(packed.data(), static_cast<qsizetype>(packed.size())));

    QStringList answerLines;
    for (const std::string& answer : answers) {
        // Each answer becomes one escaped element line of the generated array, in stage order.
        answerLines << QStringLiteral("    %1,").arg(cppLiteral(QByteArray::fromStdString(answer)));
    }
    // The markers %1 to %3 take the stage count, the joined lines and the master code literal. The
    // two-argument arg fills %2 and %3 together.
    writeFile(QString::fromLocal8Bit(argv[5]),
              QStringLiteral("// Generated by answer_table: the plain answers, for tests only.\n"
                             "#pragma once\n\n"
                             "#include <array>\n#include <string_view>\n\n"
                             "namespace zeltir::testing {\n\n"
                             "inline constexpr std::array<std::string_view, %1> kStageAnswers = {\n"
                             "%2\n};\n\n"
                             "inline constexpr std::string_view kMasterCode = %3;\n\n"
                             "} // namespace zeltir::testing\n")
                  .arg(zeltir::kStageCount)
                  .arg(answerLines.join(QLatin1Char('\n')),
                       cppLiteral(QByteArray::fromStdString(masterCode)))
                  .toUtf8());
    // The cost header restates the cost the answers were just derived at, so code built with it
    // derives at the same cost.
    writeFile(QString::fromLocal8Bit(argv[6]),
              QStringLiteral("// Generated by answer_table: the cost the contest's answers are "
                             "derived at.\n"
                             "#pragma once\n\n"
                             "#include \"AnswerDerivation.h\"\n\n"
                             "namespace zeltir {\n\n"
                             "inline constexpr DerivationCost kContestAnswerCost{%1, %2};\n\n"
                             "} // namespace zeltir\n")
                  .arg(cost.memoryKiB)
                  .arg(cost.passes)
                  .toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    // Exactly six arguments must follow the program name; anything else prints the usage and exits
    // with status 1.
    if (argc != 7) {
        fail(QStringLiteral("usage: answer_table DESCRIPTION MASTER_CODE PICTURES_DIR CONTENT_FILE "
                            "PLAIN_HEADER COST_HEADER"));
    }
    try {
        // Runs once, before any derivation that writeContent performs.
        zeltir::startAnswerDerivation();
        writeContent(argv);
    } catch (const std::runtime_error& error) {
        fail(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
