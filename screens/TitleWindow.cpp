/*
 * Builds the ownerless main window from Form1's design and can start decoding its picture early.
 */
#include "TitleWindow.h"

#include "Controls.h"
#include "PictureBox.h"

namespace zeltir {

TitleWindow::TitleWindow(WindowContext& context)
    : FormWindow(windowset::windowDesign(Window::Form1), context, nullptr)
{
}

void TitleWindow::decodePictureAhead()
{
    zeltir::decodePictureAhead(windowset::kTitlePicture);
}

} // namespace zeltir
