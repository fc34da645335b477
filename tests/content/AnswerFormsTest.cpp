// Every answer keeps the form and length its stage's window asks for, can be typed in Windows-1251,
// and none of them is the master code.

#include "ContestAnswers.h"
#include "Windows1251.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// One pattern per stage; lengths are in characters.
const char* const kStageForms[] = {
    "[а-яё]{10}",
    "[1-9][0-9]",
    "[1-9][0-9]{6}",
    "[1-9][0-9]",
    "[a-z]{5}",
    "[0-9]",
    "[А-ЯЁ]",
    "[1-9][0-9]{2}",
    "[а-яё]{5}",
    "[1-9][0-9]{6}",
    "(?=.{24}$)[А-ЯЁ][а-яё]* [а-яё]+, [а-яё]+ [а-яё]+\\.",
    "[1-9][0-9]",
    "[а-яё]{8}",
    "[1-9][0-9]{6}",
    "[1-9][0-9]{3}",
    "(?=.{12}$)[A-Z][a-z]+ [A-Z][a-z]+",
    "[а-яё]{6}[0-9]{3}",
    "[А-ЯЁ][а-яё]{11}",
    "[0-9]\\.[0-9]{3} [а-яё]{2}",
    "(?=.{15}$)[а-яё]+ [а-яё]+",
};

QString answerOf(int stage)
{
    const std::string_view answer =
        zeltir::testing::kStageAnswers[static_cast<std::size_t>(stage - 1)];
    return QString::fromUtf8(answer.data(), static_cast<qsizetype>(answer.size()));
}

} // namespace

class AnswerFormsTest : public QObject
{
    Q_OBJECT

  private slots:
    void answerHasItsStageForm_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("form");
        for (int stage = 1; stage <= 20; ++stage) {
            QTest::addRow("stage %d", stage) << stage << QString::fromUtf8(kStageForms[stage - 1]);
        }
    }

    void answerHasItsStageForm()
    {
        QFETCH(int, stage);
        QFETCH(QString, form);
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(form));
        QVERIFY(pattern.isValid());
        QVERIFY2(pattern.match(answerOf(stage)).hasMatch(), qPrintable(answerOf(stage)));
        // Every text of the program is Windows-1251; an answer outside it could not be typed.
        const std::string answer(
            zeltir::testing::kStageAnswers[static_cast<std::size_t>(stage - 1)]);
        QVERIFY(zeltir::toWindows1251(answer).find('?') == std::string::npos);
    }

    void masterCodeIsNoStageAnswer()
    {
        for (std::string_view answer : zeltir::testing::kStageAnswers) {
            QVERIFY(answer != zeltir::testing::kMasterCode);
        }
    }
};

QTEST_APPLESS_MAIN(AnswerFormsTest)
#include "AnswerFormsTest.moc"
