// Turns the contest description and the pictures into the contest content the program is built
// with. The content holds only Argon2id digests, derived with the description's salt and cost by
// the same code that checks a typed text; the plain answers go to a header that the tests alone
// include.

#include "AnswerDerivation.h"
#include "AnswerForms.h"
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

using zeltir::kStageCount;

[[noreturn]] void fail(const QString& why)
{
    std::fprintf(stderr, "answer_table: %s\n", qPrintable(why));
    std::exit(1);
}

std::array<std::uint8_t, zeltir::kAnswerSaltSize> saltOf(const QJsonObject& contest)
{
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

// Argon2id needs at least 8 KiB and one pass.
zeltir::DerivationCost costOf(const QJsonObject& contest)
{
    const QJsonObject cost = contest.value(QStringLiteral("answerCost")).toObject();
    const qint64 memoryKiB = cost.value(QStringLiteral("memoryKiB")).toInteger();
    const qint64 passes = cost.value(QStringLiteral("passes")).toInteger();
    if (memoryKiB < 8 || memoryKiB > UINT32_MAX || passes < 1 || passes > UINT32_MAX) {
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
    const QJsonObject contest = QJsonDocument::fromJson(description.readAll()).object();
    zeltir::ContestContent content{};
    zeltir::AnswerTable& table = content.answers;
    table.salt = saltOf(contest);
    table.cost = costOf(contest);
    const auto digestOf = [&](const QByteArray& text) {
        return zeltir::deriveAnswerDigest(
            std::string_view(text.constData(), static_cast<std::size_t>(text.size())), table.salt,
            table.cost);
    };
    const QJsonArray stages = contest.value(QStringLiteral("stages")).toArray();
    if (stages.size() != kStageCount) {
        fail(QStringLiteral("the description must list %1 stages").arg(kStageCount));
    }
    const QByteArray masterCode = QByteArray(argv[2]);

    QStringList answers;
    for (int i = 0; i < kStageCount; ++i) {
        const QJsonObject stage = stages.at(i).toObject();
        if (stage.value(QStringLiteral("stage")).toInt() != i + 1) {
            fail(QStringLiteral("stage %1 is out of order").arg(i + 1));
        }
        const QByteArray answer = stage.value(QStringLiteral("answer")).toString().toUtf8();
        if (answer.isEmpty() || answer == masterCode) {
            fail(QStringLiteral("stage %1 needs an answer other than the master code").arg(i + 1));
        }
        // The stage's window tells the participant this form, so an answer of another could never
        // be typed.
        const zeltir::AnswerForm& form = zeltir::answerForm(i + 1);
        if (!zeltir::hasAnswerForm(
                std::string_view(answer.constData(), static_cast<std::size_t>(answer.size())),
                form)) {
            fail(QStringLiteral("stage %1's answer is not of its form: %2")
                     .arg(i + 1)
                     .arg(QString::fromStdString(form.description)));
        }
        table.stageDigests[static_cast<std::size_t>(i)] = digestOf(answer);
        answers << QStringLiteral("    %1,").arg(cppLiteral(answer));
    }

    table.masterCodeDigest = digestOf(masterCode);
    content.pictures = readPictures(QString::fromLocal8Bit(argv[3]));
    // Content attached to nothing: the build attaches it to each program with windows.
    const std::string packed = zeltir::attachContent({}, content);
    writeFile(QString::fromLocal8Bit(argv[4]),
              QByteArray(packed.data(), static_cast<qsizetype>(packed.size())));

    writeFile(QString::fromLocal8Bit(argv[5]),
              QStringLiteral("// Generated by answer_table: the plain answers, for tests only.\n"
                             "#pragma once\n\n"
                             "#include <array>\n#include <string_view>\n\n"
                             "namespace zeltir::testing {\n\n"
                             "inline constexpr std::array<std::string_view, %1> kStageAnswers = {\n"
                             "%2\n};\n\n"
                             "inline constexpr std::string_view kMasterCode = %3;\n\n"
                             "} // namespace zeltir::testing\n")
                  .arg(kStageCount)
                  .arg(answers.join(QLatin1Char('\n')), cppLiteral(masterCode))
                  .toUtf8());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 6) {
        fail(QStringLiteral(
            "usage: answer_table DESCRIPTION MASTER_CODE PICTURES_DIR CONTENT_FILE PLAIN_HEADER"));
    }
    try {
        zeltir::startAnswerDerivation();
        writeContent(argv);
    } catch (const std::runtime_error& error) {
        fail(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}
