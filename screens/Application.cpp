#include "Application.h"

#include "ApplicationTitleRule.h"
#include "Controls.h"
#include "PictureBox.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QPixmap>
#include <QResource>
#include <fontconfig/fontconfig.h>

namespace zeltir {
namespace {

// The windows draw only the embedded Tahoma. A font configuration without the system's fonts
// spares start-up reading the whole system font list, which costs more than building the title
// screen does.
void useOwnFontsOnly()
{
    FcConfig* own = FcConfigCreate();
    FcConfigSetCurrent(own);
    FcConfigDestroy(own);
}

// Straight from the program's image, without a copy, unless the resource compiler packed it.
void addEmbeddedFont(const QString& path)
{
    QFontDatabase::addApplicationFontFromData(QResource(path).uncompressedData());
}

} // namespace

void decodeIconAhead()
{
    decodePictureAhead(windowset::kIconPicture);
}

void prepareApplication()
{
    useOwnFontsOnly();
    // The regular face alone: with no bold face in the family, FreeType emboldens it for the bold
    // texts. The one free bold Tahoma (Wine's) has the regular face's strokes.
    addEmbeddedFont(QStringLiteral(":/fonts/tahoma.ttf"));
    // Every window, control and message uses it unless it sets its own.
    QApplication::setFont(tahoma(windowset::kWindowFontPixels));
    // Not read by Qt, which would load every image plugin at start-up to make sure of the format.
    QApplication::setWindowIcon(QPixmap::fromImage(loadPicture(windowset::kIconPicture)));
    QApplication::setQuitOnLastWindowClosed(false);
}

QString applicationTitle()
{
    return applicationTitle(QCoreApplication::applicationFilePath());
}

QString applicationTitle(const QString& executablePath)
{
    return qtText(windowset::applicationTitle(QFileInfo(executablePath).fileName().toStdString()));
}

} // namespace zeltir
