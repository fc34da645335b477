#include "Application.h"
#include "ProgramDriver.h"

#include <QTest>
#include <cstdlib>

namespace zeltir::testing {

// The texts given as bold are drawn bold: each carries at least 1.3 times the ink of the same
// text drawn regular (a true bold face or an emboldened regular face gives 1.5 or more; a bold
// face with the regular strokes gives 1.0).
class BoldInkTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void boldTextCarriesMoreInkThanRegular_data();
    void boldTextCarriesMoreInkThanRegular();
};

namespace {

QImage drawn(QWidget* control)
{
    return control->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the control's text adds to the control drawn without it: the sum of each pixel's channel
// differences, so red ink on grey counts as black ink on white does.
double inkOf(QWidget* control, const QFont& font)
{
    const QFont kept = control->font();
    const QString text = control->property("text").toString();
    control->setFont(font);
    const QImage withText = drawn(control);
    control->setProperty("text", QString());
    const QImage without = drawn(control);
    control->setProperty("text", text);
    control->setFont(kept);

    double ink = 0;
    for (int y = 0; y < withText.height(); ++y) {
        for (int x = 0; x < withText.width(); ++x) {
            const QRgb a = withText.pixel(x, y);
            const QRgb b = without.pixel(x, y);
            ink += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                   std::abs(qBlue(a) - qBlue(b));
        }
    }
    return ink;
}

} // namespace

void BoldInkTest::boldTextCarriesMoreInkThanRegular_data()
{
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("control");

    QTest::newRow("the title, 27 px, red") << 1 << QStringLiteral("Label1");
    QTest::newRow("a button, 16 px") << 1 << QStringLiteral("Button1");
}

void BoldInkTest::boldTextCarriesMoreInkThanRegular()
{
    QFETCH(int, window);
    QFETCH(QString, control);
    ProgramDriver program;
    QWidget* widget = program.control(Window{window}, control.toUtf8().constData());
    QFont regular = widget->font();
    regular.setBold(false);

    const double ratio = inkOf(widget, widget->font()) / inkOf(widget, regular);
    qInfo("%s: bold ink %.2f x regular", qPrintable(widget->property("text").toString()), ratio);
    QVERIFY2(ratio >= 1.3, qPrintable(QString::number(ratio, 'f', 2)));
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::BoldInkTest)
#include "BoldInkTest.moc"
