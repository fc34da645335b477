// The floor Qt sets: one empty fixed-size window, the size of the title screen, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(854, 588);
    window.show();
    return QApplication::exec();
}
