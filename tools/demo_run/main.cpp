// Plays one scripted contest run on the core alone, against windows that are only printed, and
// appends its result line to a real result file in the current folder.

#include "AnswerDerivation.h"
#include "ClockText.h"
#include "Contest.h"
#include "ContestAnswers.h"
#include "IoError.h"
#include "TestAnswers.h"

#include <iostream>
#include <map>
#include <utility>

namespace {

using namespace zeltir;

// A ScreenSet whose windows exist only as printed lines. It keeps titles and field texts in maps,
// so whatever the contest or the script sets can be read back later.
class PrintedScreens : public ScreenSet
{
  public:
    // The clock window starts out titled kClockStart, so a read of its title before any setTitle
    // already returns the starting clock text.
    PrintedScreens() { titles_[kClockWindow] = std::string(kClockStart); }

    void show(Window window) override { std::cout << "show  " << windowName(window) << '\n'; }
    void hide(Window window) override { std::cout << "hide  " << windowName(window) << '\n'; }
    std::string title(Window window) const override
    {
        const auto found = titles_.find(window);
        // A window whose title was never set reports its own name.
        return found == titles_.end() ? windowName(window) : found->second;
    }
    void setTitle(Window window, const std::string& text) override { titles_[window] = text; }
    std::string text(Window window, Control control) const override
    {
        const auto found = texts_.find({window, control});
        // A field that was never set or typed into reads as an empty string.
        return found == texts_.end() ? std::string() : found->second;
    }
    void setText(Window window, Control control, const std::string& text) override
    {
        texts_[{window, control}] = text;
    }
    void message(const std::string& text) override { std::cout << "[OK]  " << text << '\n'; }
    void close(Window window) override
    {
        // Closing any window other than the title window prints nothing.
        if (window == kTitleWindow) {
            std::cout << "close " << windowName(window) << ": the program ends\n";
        }
    }

    // Types into a field, as the participant would.
    void type(Window window, Control control, const std::string& text)
    {
        std::cout << "type  " << windowName(window) << '.' << controlName(control) << " \"" << text
                  << "\"\n";
        // Stores the text through setText, so a later text() read of that field returns what was
        // typed.
        setText(window, control, text);
    }

  private:
    std::map<Window, std::string> titles_;
    std::map<std::pair<Window, Control>, std::string> texts_;
};

} // namespace

int main()
{
    startAnswerDerivation();
    PrintedScreens screens;
    // The contest runs on these printed screens with the quick test answers and an empty second
    // argument.
    Contest contest(screens, {}, testing::quickStageAnswers());
    try {
        screens.type(kRegistrationWindow, Control::Edit1, "Иванов Пётр, Сидорова Анна");
        screens.type(kRegistrationWindow, Control::ComboBox1, "7");
        screens.type(kRegistrationWindow, Control::Edit2, "12");
        contest.StartRun();
        // Seventy-five clock ticks pass before the first answer is submitted.
        for (int second = 0; second < 75; ++second) {
            contest.OnClockTick();
        }
        screens.type(stageWindow(1), Control::Edit1, std::string(testing::kStageAnswers[0]));
        contest.SubmitAnswer(1);
        // A wrong answer to stage 2; the next line prints the stage label after it.
        screens.type(stageWindow(2), Control::Edit1, "не то слово");
        contest.SubmitAnswer(2);
        std::cout << "stage is still " << contest.StageLabel() << '\n';
        for (int second = 0; second < 30; ++second) {
            contest.OnClockTick();
        }
        // After thirty more ticks, stage 2 is answered with the master code instead of its stage
        // answer.
        screens.type(stageWindow(2), Control::Edit1, std::string(testing::kMasterCode));
        contest.SubmitAnswer(2);
        contest.LeaveStage(3);
    } catch (const IoError& error) {
        // An IoError stops the run, prints its report text and ends with exit code 1.
        std::cout << "error: " << error.reportText() << '\n';
        return 1;
    }
    std::cout << "line appended to res_loc_12.txt\n";
    return 0;
}
