#include "Application.h"
#include "ContestWindows.h"
#include "MessageWindow.h"
#include "ProgramStart.h"

#include <QApplication>

namespace {

class QtStart : public zeltir::ProgramStart
{
  public:
    void errorReport(const std::string& text) override
    {
        // No window has been framed yet to guess the report's frame from.
        zeltir::showErrorReport(QString::fromStdString(text), nullptr, zeltir::FrameGuess{});
    }

    int runWindows(zeltir::StageAnswers answers) override
    {
        zeltir::ContestWindows windows({}, std::move(answers));
        windows.showMainWindow();
        return QApplication::exec();
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // The contest content is read while Qt starts.
    zeltir::ContestWindows::startEarly();
    // Qt scales by whole factors only (a desktop's integer scaling, QT_SCALE_FACTOR=2); the
    // program's own rule scales by the dpi Qt then reports, the rest of the desktop's dpi.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication application(argc, argv);
    zeltir::prepareApplication();
    QtStart start;
    return zeltir::runProgram(start);
}
