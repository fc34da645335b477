#include "Application.h"
#include "ContestWindows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    zeltir::ContestWindows::startEarly();
    QApplication application(argc, argv);
    zeltir::prepareApplication();
    zeltir::ContestWindows windows;
    windows.showMainWindow();
    return QApplication::exec();
}
