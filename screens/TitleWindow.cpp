#include "TitleWindow.h"

#include "ContestWindows.h"
#include "Controls.h"
#include "PictureBox.h"
#include "RegistrationWindow.h"

namespace zeltir {

TitleWindow::TitleWindow(ContestWindows& windows)
    : FormWindow(windowset::windowDesign(Window::Form1), nullptr), windows_(windows)
{
    onPress(windowset::Handler::OpenRegistration, &TitleWindow::Button1Click);
    onPress(windowset::Handler::CloseProgram, &TitleWindow::Button2Click);
}

void TitleWindow::decodePictureAhead()
{
    zeltir::decodePictureAhead(qtText(windowset::kTitlePicture.name));
}

void TitleWindow::Button1Click()
{
    auto* registration = static_cast<RegistrationWindow*>(windows_.window(Window::Form2));
    hide();
    registration->addClassItems();
    registration->present();
}

void TitleWindow::Button2Click()
{
    windows_.screens().close(Window::Form1);
}

} // namespace zeltir
