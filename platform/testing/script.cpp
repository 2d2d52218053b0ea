#include "platform/testing/script.h"

#include <cstdio>

#include "platform/backend/window_peer.h"
#include "platform/core/message_pump.h"
#include "platform/framework/CDialog.h"

namespace platform::testing {
namespace {

std::function<void(const std::string&)>& UnfinishedHandler() {
    static std::function<void(const std::string&)> handler = [](const std::string& message) {
        std::fprintf(stderr, "%s\n", message.c_str());
    };
    return handler;
}

}  // namespace

void Script::SetUnfinishedHandler(std::function<void(const std::string&)> handler) {
    UnfinishedHandler() = std::move(handler);
}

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
        UnfinishedHandler()("The script ended with " + std::to_string(pump.ModalDialogs().size()) +
                            " dialog(s) still open.");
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
