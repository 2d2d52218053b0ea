#include "platform/web/event_source.h"

#include "platform/core/dialog_keyboard.h"
#include "platform/core/message_pump.h"
#include "platform/web/control_events.h"
#include "platform/web/dialog_peer.h"
#include "platform/web/page_bridge.h"

namespace platform::web {
namespace {

void Handle(const PageEvent& event) {
    DialogPeer* dialog = DialogPeer::FromWindow(event.window);
    // A dialog that takes no input (its modal box is open) ignores it.
    if (dialog == nullptr || !dialog->IsEnabled()) {
        return;
    }
    switch (event.kind) {
        case PageEventKind::Click:
            dialog->ClickControl(event.id);
            break;
        case PageEventKind::Menu:
            MessagePump::Instance().Post(
                {dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(event.id), 0), 0});
            break;
        case PageEventKind::Enter:
            PressEnter(*dialog);
            break;
        case PageEventKind::Escape:
            SendCommand(*dialog, IDCANCEL);
            break;
        case PageEventKind::Help:
            SendMessageTo(dialog, WM_HELP, 0, 0);
            break;
        case PageEventKind::Close:
            SendMessageTo(dialog, WM_CLOSE, 0, 0);
            break;
        case PageEventKind::Mouse:
            dialog->MouseInput(static_cast<UINT>(event.id), POINT{event.a, event.b},
                               static_cast<UINT>(event.c & 0xFFFF), (event.c & kMouseOver) != 0);
            break;
        default:
            HandleControlEvent(*dialog, event);
            break;
    }
}

}  // namespace

void EventSource::ProcessPending() {
    while (const std::optional<PageEvent> event = page::NextEvent()) {
        Handle(*event);
    }
}

void EventSource::WaitForEvents(std::optional<std::int64_t> timeoutMs) {
    page::WaitForInput(timeoutMs);
    ProcessPending();
}

}  // namespace platform::web
