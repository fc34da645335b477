#include "AnswerDerivation.h"
#include "Application.h"
#include "ContestWindows.h"
#include "MessageWindow.h"
#include "OwnContent.h"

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
    // The whole contest or none of it: read while Qt started (startEarly).
    const auto& content = zeltir::ownContent();
    if (const auto* fault = std::get_if<zeltir::ContentFault>(&content)) {
        const std::string_view message = zeltir::contentFaultMessage(*fault);
        zeltir::showErrorReport(QString::fromUtf8(message.data(), qsizetype(message.size())),
                                nullptr);
        return 1;
    }
    zeltir::ContestWindows windows(
        {}, zeltir::StageAnswers(std::get<zeltir::ContentView>(content).answers));
    windows.showMainWindow();
    return QApplication::exec();
}
