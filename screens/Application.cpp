#include "Application.h"

#include "Controls.h"
#include "PngDecoder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <fontconfig/fontconfig.h>

namespace zeltir {
namespace {

// The windows draw only the embedded Tahoma faces. A font configuration without the system's
// fonts spares start-up reading the whole system font list, which costs more than building the
// title screen does.
void useOwnFontsOnly()
{
    FcConfig* own = FcConfigCreate();
    FcConfigSetCurrent(own);
    FcConfigDestroy(own);
}

QIcon programIcon()
{
    QFile file(QStringLiteral(":/pictures/icon.png"));
    return file.open(QIODevice::ReadOnly) ? QIcon(QPixmap::fromImage(decodePng(file.readAll())))
                                          : QIcon();
}

} // namespace

void prepareApplication()
{
    useOwnFontsOnly();
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/tahomabd.ttf"));
    // Every window, control and message uses it unless it sets its own.
    QApplication::setFont(tahoma(11));
    // Qt's own reader would load every image plugin at start-up to make sure of the format.
    QApplication::setWindowIcon(programIcon());
    QApplication::setQuitOnLastWindowClosed(false);
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

QString applicationTitle(const QString& executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(u'.');
    if (dot >= 0) {
        name.truncate(dot);
    }
    return name.left(1) + name.mid(1).toLower();
}

} // namespace zeltir
