// The window behaviour suite's driver on the Qt windows, on the offscreen platform.

#include "Application.h"
#include "ContestSteps.h"
#include "DisplayFacts.h"
#include "FormWindow.h"
#include "ProgramDriver.h"
#include "WindowSetDriver.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zeltir::behaviour {
namespace {

using testing::MessageAnswerer;
using testing::ProgramDriver;

// Copies Qt's rectangle field for field as left, top, width and height, so Qt's right() and
// bottom(), which are one less than left + width and top + height, never enter the suite's Rect.
Rect rectOf(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Drops the alpha, so a half-transparent pixel reads as its colour channels alone.
Rgb rgbOf(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

// Decodes exactly text.size() bytes as UTF-8, so a view that is not null-terminated is read only
// up to its end.
QString qtString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// QString::toStdString encodes as UTF-8, the inverse of qtString.
std::string utf8(const QString& text)
{
    return text.toStdString();
}

// Carries the suite's Rect into the window set's Box unchanged, so the program is laid out on the
// same rectangles the suite reads back.
windowset::Box boxOf(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

// The window and the windows it owns, in the order they were made.
void appendMade(const QWidget& window, std::vector<std::string>& order)
{
    // Depth-first: a window's name comes before the names of every window it owns, and each owned
    // window's own windows follow it before its next sibling.
    order.push_back(utf8(window.objectName()));
    // Only direct children, so a window owned through another window is reached by the recursion
    // and is never listed twice.
    for (const FormWindow* owned : window.findChildren<FormWindow*>(Qt::FindDirectChildrenOnly)) {
        appendMade(*owned, order);
    }
}

// Implements the behaviour suite's WindowSetDriver on a ProgramDriver. Questions about windows and
// controls go to the widgets found by name. Actions go through the program's own behaviour layer
// or through simulated keys and clicks. Messages are caught by a MessageAnswerer that lives as
// long as the driver.
class QtWindowSetDriver : public WindowSetDriver
{
  public:
    // The program is laid out for the display's dpi, work area and desktop, so frames match what
    // workArea() and desktop() report.
    explicit QtWindowSetDriver(const DisplayFacts& display)
        : display_(display), program_(windowset::Display{display.dpi, boxOf(display.workArea()),
                                                         boxOf(display.desktop())})
    {
    }

    std::vector<std::string> visibleWindows() override
    {
        std::vector<std::string> names;
        for (const QString& name : program_.visibleWindows()) {
            names.push_back(utf8(name));
        }
        return names;
    }
    std::string title(Window window) override { return utf8(program_.title(window)); }
    // The widget's size is its client area; frame() gives the frame geometry, which includes the
    // window manager's decorations.
    Size clientSize(Window window) override
    {
        const QSize size = program_.window(window)->size();
        return {size.width(), size.height()};
    }
    Rect frame(Window window) override { return rectOf(program_.window(window)->frameGeometry()); }
    // Taken from the display facts rather than the platform's screen, because the program was laid
    // out for these facts.
    Rect workArea() override { return display_.workArea(); }
    Rect desktop() override { return display_.desktop(); }
    bool hasCloseBox(Window window) override
    {
        return program_.window(window)->windowFlags().testFlag(Qt::WindowCloseButtonHint);
    }
    int textHeight(Window) override
    {
        // Every window has the one window font.
        return tahomaTextHeight(program_.windows.layout().windowFontPixels());
    }
    // The window without a parent widget reports an empty owner.
    std::string owner(Window window) override
    {
        const QWidget* owner = program_.window(window)->parentWidget();
        return owner ? utf8(owner->objectName()) : "";
    }
    std::vector<std::string> creationOrder() override
    {
        // A window is made after its owner, and a widget's children are in the order they were
        // made: the window without an owner first, then each owner's windows after it.
        program_.window(Window::Form23);
        std::vector<std::string> order;
        for (const QWidget* top : QApplication::topLevelWidgets()) {
            // An owned dialog is a top-level widget too; keeping only FormWindows without a parent
            // starts each chain at its root, so appendMade visits each owned window only once.
            if (qobject_cast<const FormWindow*>(top) && !top->parentWidget()) {
                appendMade(*top, order);
            }
        }
        return order;
    }

    Rect box(Window window, std::string_view control) override
    {
        return rectOf(widget(window, control)->geometry());
    }
    std::string text(Window window, std::string_view control) override
    {
        return utf8(program_.text(window, name(control)));
    }
    // QFontInfo gives the family Qt actually matched, which can differ from the requested one;
    // pixelSize() is -1 when the font was set in points.
    FontSeen font(Window window, std::string_view control) override
    {
        const QFont font = widget(window, control)->font();
        return {utf8(QFontInfo(font).family()), font.pixelSize(), font.bold()};
    }
    Rgb textColour(Window window, std::string_view control) override
    {
        QWidget* shown = widget(window, control);
        return rgbOf(shown->palette().color(shown->foregroundRole()));
    }
    std::vector<std::string> items(Window window, std::string_view control) override
    {
        // The control must be a combo box.
        auto* box = qobject_cast<QComboBox*>(widget(window, control));
        std::vector<std::string> items;
        for (int index = 0; index < box->count(); ++index) {
            items.push_back(utf8(box->itemText(index)));
        }
        return items;
    }
    void setItems(Window window, std::string_view control,
                  const std::vector<std::string>& items) override
    {
        auto* box = qobject_cast<QComboBox*>(widget(window, control));
        // Clears first, so the given items replace the list instead of adding to it.
        box->clear();
        for (const std::string& item : items) {
            box->addItem(qtString(item));
        }
    }
    std::string selectedText(Window window, std::string_view field) override
    {
        QWidget* shown = widget(window, field);
        if (auto* box = qobject_cast<QComboBox*>(shown)) {
            // A combo box's selection lives in its line edit; any other field is taken to be a
            // QLineEdit.
            return utf8(box->lineEdit()->selectedText());
        }
        return utf8(qobject_cast<QLineEdit*>(shown)->selectedText());
    }
    int itemsShownAtOnce(Window window, std::string_view control) override
    {
        auto* box = qobject_cast<QComboBox*>(widget(window, control));
        // The popup is opened so the list view has its real viewport. A row counts only if it lies
        // wholly inside that viewport. For example, with a 160-pixel viewport and 20-pixel rows,
        // rows 0 to 7 count, and a row cut off at the bottom does not. The popup is closed again
        // afterwards.
        box->showPopup();
        const QAbstractItemView* list = box->view();
        const QRect shown = list->viewport()->rect();
        int whole = 0;
        for (int row = 0; row < box->count(); ++row) {
            const QRect item = list->visualRect(box->model()->index(row, 0));
            whole += item.top() >= shown.top() && item.bottom() <= shown.bottom() ? 1 : 0;
        }
        box->hidePopup();
        return whole;
    }
    std::string focusedControl(Window window) override
    {
        FormWindow* form = program_.window(window);
        QWidget* focused = form->focusWidget();
        // Climbs from the focused widget to the form's direct child, so focus inside a combo box's
        // line edit reports the combo box. A form with no focused widget gives an empty name.
        while (focused && focused->parentWidget() != form) {
            focused = focused->parentWidget();
        }
        return focused ? utf8(focused->objectName()) : std::string();
    }
    Pixels render(Window window, std::string_view control) override
    {
        // Each pixel is appended row by row from the top and left to right in each row, so pixel
        // (x, y) is at index y × width + x.
        const QImage image = widget(window, control)->grab().toImage();
        Pixels pixels{image.width(), image.height(), {}};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                pixels.rgb.push_back(rgbOf(image.pixelColor(x, y)));
            }
        }
        return pixels;
    }
    void setBold(Window window, std::string_view control, bool bold) override
    {
        QWidget* drawn = widget(window, control);
        // setFont takes a whole font, so the current font is copied, changed and set back; the
        // control keeps its family and size.
        QFont font = drawn->font();
        font.setBold(bold);
        drawn->setFont(font);
    }

    // Showing and hiding go through the program's own behaviour layer, so the program's rules for
    // showing a window apply as they do for a participant.
    void present(Window window) override { program_.windows.behaviour().show(window); }
    void hide(Window window) override { program_.windows.behaviour().hide(window); }
    void moveFrame(Window window, int left, int top) override
    {
        program_.window(window)->move(left, top);
    }
    void click(Window window, std::string_view button) override
    {
        program_.click(window, name(button));
    }
    void type(Window window, std::string_view field, std::string_view text) override
    {
        // Completion, as typing, happens only in the field that has the focus.
        FormWindow* form = program_.window(window);
        // Only a visible window can become active; waiting on a hidden one would only time out.
        if (form->isVisible()) {
            QVERIFY(QTest::qWaitForWindowActive(form));
        }
        widget(window, field)->setFocus(Qt::OtherFocusReason);
        program_.type(window, name(field), qtString(text));
    }
    void paste(Window window, std::string_view field, std::string_view text) override
    {
        // Puts the text on the clipboard and sends the paste shortcut. For a combo box the
        // shortcut goes to its line edit, the editor that handles it.
        QApplication::clipboard()->setText(qtString(text));
        QWidget* target = widget(window, field);
        if (auto* box = qobject_cast<QComboBox*>(target)) {
            target = box->lineEdit();
        }
        QTest::keySequence(target, QKeySequence::Paste);
    }
    void setText(Window window, std::string_view control, std::string_view text) override
    {
        QWidget* shown = widget(window, control);
        const QString value = qtString(text);
        // Sets the text directly, with no key events. Any control that is not a combo box, line
        // edit or label is taken to be a button.
        if (auto* box = qobject_cast<QComboBox*>(shown)) {
            box->setEditText(value);
        } else if (auto* edit = qobject_cast<QLineEdit*>(shown)) {
            edit->setText(value);
        } else if (auto* label = qobject_cast<QLabel*>(shown)) {
            label->setText(value);
        } else {
            qobject_cast<QAbstractButton*>(shown)->setText(value);
        }
    }
    void pressKey(Key key) override
    {
        // Indexed by the Key's value, so the enumerators must run Return, Space, Tab, Escape from
        // zero.
        static constexpr Qt::Key kKeys[]{Qt::Key_Return, Qt::Key_Space, Qt::Key_Tab,
                                         Qt::Key_Escape};
        QWidget* target = QApplication::focusWidget();
        // Each visible window in turn replaces the target with its focused widget, or with the
        // window itself. The last listed window wins. A name such as "Form12" gives window 12
        // through mid(4). With no window visible, the application's focus widget stays the target.
        for (const QString& name : program_.visibleWindows()) {
            FormWindow* form = program_.window(Window{name.mid(4).toInt()});
            target = form->focusWidget() ? form->focusWidget() : form;
        }
        QTest::keyClick(target, kKeys[static_cast<int>(key)]);
    }
    void closeFromFrame(Window window) override { program_.requestClose(window); }

    void answerMessages(std::function<void(const MessageSeen&)> whileOpen) override
    {
        // The answerer records a message before it runs whileOpen, so messages().back() is the one
        // now open. When whileOpen is empty nothing runs, and the answerer still presses Enter.
        answerer_.whileOpen = [this, whileOpen = std::move(whileOpen)](QMessageBox&) {
            if (whileOpen) {
                whileOpen(messages().back());
            }
        };
    }
    std::vector<MessageSeen> messages() override
    {
        std::vector<MessageSeen> seen;
        for (const MessageAnswerer::Message& message : answerer_.messages) {
            seen.push_back(
                {utf8(message.caption), utf8(message.text), message.icon != QMessageBox::NoIcon});
        }
        return seen;
    }
    std::string applicationTitle() override { return utf8(zeltir::applicationTitle()); }
    std::vector<MessageSeen> reportOf(const std::function<void()>& failing) override
    {
        // The next answer check runs `failing` and then fails; reportOfFailedCheck drives the
        // program to that check and returns the messages it shows.
        program_.failNextCheck = failing;
        return reportOfFailedCheck(*this);
    }

    void passSeconds(int seconds) override { program_.passSeconds(seconds); }
    // Moves the clock without waking any timer, unlike passSeconds and wakeTimers.
    void passTime(std::chrono::milliseconds time) override { program_.now += time; }
    void wakeTimers() override { program_.wakeTimers(); }
    void setCheckTime(std::chrono::milliseconds time) override { program_.checkTime = time; }
    void setClock(std::string_view clock) override { program_.setClock(qtString(clock)); }
    bool runUntilProgramEnds(const std::function<void()>& steps) override
    {
        return program_.runUntilProgramEnds(steps);
    }
    std::string resultFile(std::string_view school) override
    {
        // The file's raw bytes, unconverted, and empty when the school has no file.
        return program_.resultFile(qtString(school)).toStdString();
    }
    bool anyResultFile() override { return !program_.resultFiles().isEmpty(); }
    std::filesystem::path resultFolder() override { return program_.resultFolder().toStdString(); }

  private:
    // The bytes are not null-terminated, but QByteArray copies them and terminates its copy, so
    // constData() in widget() can be passed on as a C string.
    static QByteArray name(std::string_view control)
    {
        return QByteArray(control.data(), static_cast<qsizetype>(control.size()));
    }
    QWidget* widget(Window window, std::string_view control)
    {
        return program_.control(window, name(control).constData());
    }

    DisplayFacts display_;
    ProgramDriver program_;
    // Constructed after program_, so it catches each message window opened after the title screen
    // is shown, for as long as the driver lives.
    MessageAnswerer answerer_;
};

} // namespace

// Builds the Qt driver on which the shared behaviour suite runs its steps.
std::unique_ptr<WindowSetDriver> makeDriver(const DisplayFacts& display)
{
    return std::make_unique<QtWindowSetDriver>(display);
}

} // namespace zeltir::behaviour
