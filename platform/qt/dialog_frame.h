// The Qt window of a dialog. It turns the desktop's close request into the
// dialog's WM_CLOSE and keeps the menu and client area laid out.
#pragma once

#include <QWidget>

namespace platform::qt {

class DialogPeer;

class DialogFrame : public QWidget {
public:
    DialogFrame(DialogPeer& dialog, Qt::WindowFlags flags);
    DialogPeer& Dialog() const { return dialog_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogPeer& dialog_;
};

}  // namespace platform::qt
