#pragma once

#include "FormWindow.h"

namespace zeltir {

// The registration window Form2: names (Edit1), class (ComboBox1, editable, completing typed
// text from its list), school number (Edit2), "Пройти зельтир" and "Выход". It is only ever
// hidden, so the result line can read what was typed at any time.
class RegistrationWindow : public FormWindow
{
    Q_OBJECT

  public:
    RegistrationWindow(const windowset::WindowDesign& design, WindowContext& context,
                       QWidget* owner);
};

} // namespace zeltir
