#pragma once

#include <QString>

namespace zeltir {

// Registers the embedded regular Tahoma as the only font, makes Tahoma 11 px the font of
// everything, sets the program icon, and keeps the program running when the last window is
// hidden (a message may be dismissed while no window is visible). Call once, after the QApplication
// exists and before any window is created or any text is measured.
void prepareApplication();
// Starts decoding the program icon on a thread of its own, for prepareApplication() to take. May
// be called before the QApplication exists.
void decodeIconAhead();

// The caption of messages and the error report: windowset::applicationTitle() of the
// executable's file name.
QString applicationTitle();
QString applicationTitle(const QString& executablePath);

} // namespace zeltir
