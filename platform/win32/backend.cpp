// The Windows backend, on the Windows API.
#include "platform/backend/backend.h"

#include <memory>

#include "platform/win32/dialog_peer.h"
#include "platform/win32/event_source.h"
#include "platform/win32/native_shell.h"
#include "platform/win32/text_conversion.h"

namespace platform::win32 {
namespace {

class Backend final : public platform::Backend {
public:
    std::string_view Name() const override { return "win32"; }

    // Drawn regions and alerts through Active Accessibility (dialog_peer.cpp),
    // announcements through UI Automation's notifications.
    Capabilities Supports() const override {
        return {Capability::DrawnRegions, Capability::Alerts,       Capability::Announcements,
                Capability::Scaling,      Capability::MouseCapture, Capability::DropDownNotices,
                Capability::MenuChecks};
    }

    void Start(int&, char**, const SessionOptions&) override {
        PrepareProcess();
        events_ = std::make_unique<EventSource>();
    }

    void Stop() override { events_.reset(); }

    platform::EventSource& Events() override { return *events_; }

    std::unique_ptr<platform::DialogPeer> CreateDialog(const DialogLayout& layout,
                                                       platform::DialogPeer* owner) override {
        auto dialog = std::make_unique<DialogPeer>(layout, static_cast<DialogPeer*>(owner));
        if (!dialog->Made()) {
            return nullptr;
        }
        return dialog;
    }

    // The system's own controls have the platform's look already.
    void ApplyClassicLook() override {}

    int MeasureTextWidth(std::string_view utf8) override { return MeasureNativeText(ToWide(utf8)); }

    // The shell's viewer for the file's type (the default browser for the
    // guide), which says at once whether it opened it.
    bool OpenHelp(const std::filesystem::path& file, std::function<void()>) override {
        return OpenWithShell(file.wstring());
    }

    std::filesystem::path ProgramFile() const override {
        return std::filesystem::path(ModuleFileName());
    }

private:
    std::unique_ptr<EventSource> events_;
};

}  // namespace
}  // namespace platform::win32

namespace platform {

Backend& TheBackend() {
    static win32::Backend backend;
    return backend;
}

}  // namespace platform
