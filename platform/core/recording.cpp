#include "platform/core/recording.h"

#include <exception>
#include <stdexcept>

#include "platform/backend/backend.h"
#include "platform/backend/dialog_peer.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CDialog.h"
#include "platform/framework/win_messages.h"

namespace platform {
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

bool RenderClient(HWND dialog, Surface& into) {
    return TheBackend().RenderClient(dialog->Dialog(), into);
}

const Surface& KeptClient(HWND dialog) {
    return dialog->Dialog().Surface().Pixels();
}

}  // namespace platform
