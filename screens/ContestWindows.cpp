#include "ContestWindows.h"

#include "Application.h"
#include "FinishWindow.h"
#include "RegistrationWindow.h"
#include "StageTable.h"
#include "StageWindow.h"
#include "TitleWindow.h"

namespace zeltir {

ContestWindows::ContestWindows(ResultFileOptions resultFiles, StageAnswers answers)
    : contest_(screens_, std::move(resultFiles), std::move(answers)),
      form1_(std::make_unique<TitleWindow>(screens_))
{
    screens_.add(form1_.get());
    screens_.addLater([this] { addOtherWindows(); });
}

ContestWindows::~ContestWindows() = default;

void ContestWindows::startEarly()
{
    decodeIconAhead();
    TitleWindow::decodePictureAhead();
}

void ContestWindows::addOtherWindows()
{
    screens_.add(new RegistrationWindow(contest_, form1_.get()));
    const StageWindow* clock = nullptr;
    for (const StageRow& row : kStageRows) {
        auto* stage = new StageWindow(row, contest_, clock, form1_.get());
        clock = clock ? clock : stage;
        screens_.add(stage);
    }
    screens_.add(new FinishWindow(contest_, form1_.get()));
}

void ContestWindows::showMainWindow()
{
    screens_.show(Window::Form1);
}

} // namespace zeltir
