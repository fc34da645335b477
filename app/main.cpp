#include "AnswerDerivation.h"
#include "Application.h"
#include "ContestWindows.h"
#include "MessageWindow.h"

#include <QApplication>
#include <stdexcept>

int main(int argc, char* argv[])
{
    zeltir::ContestWindows::startEarly();
    // Qt scales by whole factors only (a desktop's integer scaling, QT_SCALE_FACTOR=2); the
    // program's own rule scales by the dpi Qt then reports, the rest of the desktop's dpi.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    zeltir::prepareApplication();
    // A participant must not find out at the first answer that no answer can be checked.
    try {
        zeltir::startAnswerDerivation();
    } catch (const std::runtime_error& error) {
        zeltir::showErrorReport(
            QString::fromUtf8(zeltir::kDerivationStartFailure.data(),
                              qsizetype(zeltir::kDerivationStartFailure.size())) +
                QString::fromLocal8Bit(error.what()),
            nullptr);
        return 1;
    }
    zeltir::ContestWindows windows;
    windows.showMainWindow();
    return QApplication::exec();
}
