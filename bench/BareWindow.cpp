// The floor Qt sets: one empty fixed-size window, the size of the title screen, and nothing else.
// Built a second time with one line of text in it, the floor for a window that shows text.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(854, 588);
#ifdef ZELTIR_BARE_WINDOW_TEXT
    new QLabel(QStringLiteral("Зельтир 2013"), &window);
#endif
    window.show();
    return QApplication::exec();
}
