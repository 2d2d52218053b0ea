// The keyboard of a classic dialog, for every dialog window of the program:
// Tab and Shift+Tab move among the tab stops in template order, Enter presses
// the focused or the default push button (or sends IDOK), Escape sends
// IDCANCEL, Alt+F4 asks the dialog to close, and F1 asks for help. Everything
// else goes to the focused control; Space presses a focused button there.
#pragma once

#include <QObject>

namespace platform::qt {

class DialogKeyboard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace platform::qt
