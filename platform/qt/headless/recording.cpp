#include "platform/headless/recording.h"

#include <QImage>
#include <QWidget>
#include <exception>
#include <stdexcept>

#include "platform/backend/window_peer.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/win_messages.h"
#include "platform/qt/dialog_lookup.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/edit_box.h"
#include "platform/qt/text_conversion.h"

namespace platform::headless {
namespace {

void EndEveryDialog() {
    for (HWND hwnd : MessagePump::Instance().ModalDialogs()) {
        if (auto* dialog = dynamic_cast<CDialog*>(hwnd->Attached())) {
            dialog->EndDialog(IDCANCEL);
        }
    }
}

}  // namespace

bool RecordMainDialog(const std::function<void()>& program,
                      const std::function<void(CWnd& dialog)>& record) {
    MessagePump& pump = MessagePump::Instance();
    bool recorded = false;
    bool recording = false;
    std::exception_ptr failure;
    // Called whenever a modal loop has nothing left to deliver.
    pump.SetIdleHandler([&] {
        if (recording) {
            return false;
        }
        if (pump.ModalDialogs().empty()) {
            return false;
        }
        if (recorded) {
            EndEveryDialog();  // what `record` left open, a box it opened included
            return true;
        }
        recorded = recording = true;
        CWnd* dialog = CWnd::FromHandle(pump.ModalDialogs().front());
        try {
            if (dialog == nullptr) {
                throw std::logic_error("the main dialog has no window object");
            }
            record(*dialog);
            if (!pump.ModalDialogs().empty() && pump.ModalDialogs().front() == dialog->m_hWnd) {
                dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
            }
        } catch (...) {
            failure = std::current_exception();
            EndEveryDialog();
        }
        recording = false;
        return true;
    });
    try {
        program();
    } catch (...) {
        pump.SetIdleHandler(nullptr);
        throw;
    }
    pump.SetIdleHandler(nullptr);
    if (failure) {
        std::rethrow_exception(failure);
    }
    return recorded;
}

void SetWindowTextUtf8(HWND control, std::string_view utf8) {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (auto* edit = dynamic_cast<qt::EditBox*>(
            qt::ControlWidgetOf(control->Parent(), control->ControlId()))) {
        edit->setText(text);
        return;
    }
    control->SetText(qt::ToAnsi(text));  // other controls hold single-byte text
}

void RenderClient(HWND dialog, Surface& into) {
    QWidget* client = qt::DialogOf(dialog).Client();
    const SIZE size = dialog->ClientSize();
    if (into.Width() != size.cx || into.Height() != size.cy) {
        into = Surface(size.cx, size.cy, 0);
    }
    if (size.cx == 0 || size.cy == 0) {
        return;
    }
    // Drawn straight into the caller's pixels, as the window's own backing
    // store draws: the client area first, then each control over it.
    QImage image(reinterpret_cast<uchar*>(into.Row(0)), size.cx, size.cy, size.cx * 4,
                 QImage::Format_RGB32);
    client->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
}

const Surface& KeptClient(HWND dialog) {
    return dialog->Surface()->Pixels();
}

}  // namespace platform::headless
