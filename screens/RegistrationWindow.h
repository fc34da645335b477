#pragma once

#include "FormWindow.h"

namespace zeltir {

class Contest;

// The registration window Form2: names (Edit1), class (ComboBox1, editable, completing typed
// text from its list), school number (Edit2), "Пройти зельтир" and "Выход". It is only ever
// hidden, so the result line can read what was typed at any time.
class RegistrationWindow : public FormWindow
{
    Q_OBJECT

  public:
    RegistrationWindow(Contest& contest, QWidget* owner);

    // Appends the class list's items, keeping the text the class box shows.
    void addClassItems();

    // "Пройти зельтир": starts the run.
    void Button1Click();
    // "Выход": ends the run before it started.
    void Button2Click();

  private:
    Contest& contest_;
};

} // namespace zeltir
