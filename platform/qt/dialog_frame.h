// The Qt window of a dialog. It turns the desktop's close request into the
// dialog's WM_CLOSE and keeps the menu and client area laid out.
#pragma once

#include <QWidget>

namespace platform::qt {

class DialogWindow;

class DialogFrame : public QWidget {
public:
    DialogFrame(DialogWindow& dialog, Qt::WindowFlags flags);
    DialogWindow& Dialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogWindow& dialog_;
};

}  // namespace platform::qt
