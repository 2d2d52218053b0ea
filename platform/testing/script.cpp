#include "platform/testing/script.h"

#include <gtest/gtest.h>

#include "platform/CDialog.h"
#include "platform/message_pump.h"
#include "platform/window_peer.h"

namespace platform::testing {

Script& Script::Then(std::function<void()> step) {
    steps_.push_back(std::move(step));
    return *this;
}

bool Script::RunNextStep() {
    MessagePump& pump = MessagePump::Instance();
    if (steps_.empty()) {
        if (pump.ModalDialogs().empty()) {
            return false;
        }
        ADD_FAILURE() << "The script ended with " << pump.ModalDialogs().size()
                      << " dialog(s) still open.";
        for (HWND hwnd : pump.ModalDialogs()) {
            if (auto* dialog = dynamic_cast<CDialog*>(hwnd->Attached())) {
                dialog->EndDialog(-2);
            }
        }
        return true;
    }
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    return true;
}

void Script::Run(const std::function<void()>& body) {
    MessagePump& pump = MessagePump::Instance();
    pump.SetIdleHandler([this] { return RunNextStep(); });
    body();
    pump.SetIdleHandler(nullptr);
    // Steps left once every dialog has ended run here, outside any dialog.
    while (!steps_.empty()) {
        RunNextStep();
    }
}

}  // namespace platform::testing
