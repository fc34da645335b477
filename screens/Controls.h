#pragma once

#include "Geometry.h"
#include "WindowTable.h"

#include <QFont>
#include <QString>
#include <string_view>

class QWidget;

namespace zeltir {

// A UTF-8 text of the window table as Qt's.
QString qtText(std::string_view text);

// Tahoma at a character height in pixels.
QFont tahoma(int pixels, bool bold = false);

// Makes the control the table describes in the window: placed at its box as the layout scales it,
// named for lookup by name, in its font and colour. Image1 shows the window's picture. A label
// widens from its left edge when its text needs more room than its box; a push button is pressed
// by Enter as by Space when it has the focus, and is never the window's default.
QWidget* addControl(QWidget* window, const windowset::WindowDesign& design,
                    const windowset::ControlDesign& control, const windowset::Layout& layout);

} // namespace zeltir
