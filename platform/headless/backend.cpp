// The headless backend: dialogs with no window system behind them, their
// client surfaces kept and their controls' state held here. It builds
// wherever the core builds; programs that render their own frames and the
// tests run on it, and a program built on it runs without a screen.
#include "platform/backend/backend.h"

#include <memory>

#include "platform/core/dialog_units.h"
#include "platform/core/program_file.h"
#include "platform/core/utf8.h"
#include "platform/headless/dialog_peer.h"
#include "platform/headless/event_source.h"

namespace platform::headless {
namespace {

class Backend final : public platform::Backend {
public:
    std::string_view Name() const override { return "headless"; }

    // Regions, alerts and announcements are kept as a screen reader would be
    // told them, for whoever reads the session (DialogPeer); the capture
    // and a list's opening are the hands' to play (testing/).
    Capabilities Supports() const override {
        return {Capability::DrawnRegions, Capability::Alerts,          Capability::Announcements,
                Capability::MouseCapture, Capability::DropDownNotices, Capability::MenuChecks};
    }

    void Start(int&, char**, const SessionOptions& options) override {
        events_ = std::make_unique<EventSource>(options.offscreen);
    }

    void Stop() override { events_.reset(); }

    platform::EventSource& Events() override { return *events_; }

    std::unique_ptr<platform::DialogPeer> CreateDialog(const DialogLayout& layout,
                                                       platform::DialogPeer* owner) override {
        return std::make_unique<DialogPeer>(layout, static_cast<DialogPeer*>(owner));
    }

    // Nothing here draws a control, so nothing has a look to change.
    void ApplyClassicLook() override {}

    // Without a font: every character as wide as the dialog font's average
    // character, which is what the horizontal base unit measures.
    int MeasureTextWidth(std::string_view utf8) override {
        return static_cast<int>(CountUtf8Characters(utf8)) * kBaseUnitX;
    }

    // There is no desktop and so no viewer: the program says that help failed.
    bool OpenHelp(const std::filesystem::path&, std::function<void()>) override { return false; }

    std::filesystem::path ProgramFile() const override { return ProgramFileFromProc(); }

private:
    std::unique_ptr<EventSource> events_;
};

}  // namespace
}  // namespace platform::headless

namespace platform {

Backend& TheBackend() {
    static headless::Backend backend;
    return backend;
}

}  // namespace platform
