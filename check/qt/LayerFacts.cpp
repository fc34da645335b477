#include "LayerFacts.h"

#include "DisplayFacts.h"
#include "Geometry.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>
#include <QScreen>

namespace zeltir::check {

LayerFacts qtLayerFacts()
{
    LayerFacts facts;
    // The Linux program draws in the Tahoma it carries, whatever the system has.
    facts.font.systemExpected = false;
    if (QGuiApplication::primaryScreen() == nullptr) {
        return facts;
    }
    // Measured in that face, as the program measures.
    QFontDatabase::addApplicationFontFromData(
        QResource(QStringLiteral(":/fonts/tahoma.ttf")).uncompressedData());
    const windowset::Display display = readDisplay();
    const windowset::Layout layout = windowset::layOut(display, {tahomaTextHeight});
    facts.screen = {true,        display.workArea.width, display.workArea.height,
                    display.dpi, layout.scale()(100),    layout.fitted()};
    return facts;
}

} // namespace zeltir::check
