// The browsers' backend, on Emscripten.
#include "platform/backend/backend.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/web/dialog_peer.h"
#include "platform/web/event_source.h"
#include "platform/web/page_bridge.h"

namespace platform::web {
namespace {

// The program as the page knows it: its module, with the guide beside the
// page under the program's name.
std::filesystem::path ProgramPath() {
    static const std::filesystem::path path =
        std::filesystem::path("/tarvelo") / page::ProgramName();
    return path;
}

class Backend final : public platform::Backend {
public:
    std::string_view Name() const override { return "web"; }

    Capabilities Supports() const override {
        // A <select> tells when its choice changes, never when its list opens.
        return {Capability::DrawnRegions, Capability::Alerts,      Capability::Announcements,
                Capability::Scaling,      Capability::PageAddress, Capability::MouseCapture,
                Capability::MenuChecks};
    }

    void Start(int&, char**, const SessionOptions&) override {
        events_ = std::make_unique<EventSource>();
    }

    void Stop() override {
        events_.reset();
        page::ProgramEnded();
    }

    platform::EventSource& Events() override { return *events_; }

    std::unique_ptr<platform::DialogPeer> CreateDialog(const DialogLayout& layout,
                                                       platform::DialogPeer* owner) override {
        return std::make_unique<DialogPeer>(layout, static_cast<DialogPeer*>(owner));
    }

    // The page's style sheet gives the classic look.
    void ApplyClassicLook() override {}

    int MeasureTextWidth(std::string_view utf8) override { return page::MeasureText(utf8); }

    // The guide lies beside the page, under the file's own name, and opens in
    // a new tab. A browser tab has no way to take a topic, so it opens at its
    // top. A tab that the browser would not open (a pop-up blocker) is a
    // failure.
    bool OpenHelp(const std::filesystem::path& file, std::function<void()>) override {
        return page::OpenHelp(file.filename().string());
    }

    std::filesystem::path ProgramFile() const override { return ProgramPath(); }

    // The site holds the guide beside the page; the module's file system
    // holds nothing of it.
    bool IsInstalledFile(const std::filesystem::path& file) const override {
        const std::filesystem::path program = ProgramPath();
        return file == program.parent_path() / program.stem().concat(".html");
    }

    // The page's address holds the program's state: a link opens it.
    std::optional<std::string> AddressFragment() const override { return page::AddressFragment(); }

    bool SetAddressFragment(std::string_view fragment) override {
        return page::SetAddressFragment(fragment);
    }

private:
    std::unique_ptr<EventSource> events_;
};

}  // namespace
}  // namespace platform::web

namespace platform {

Backend& TheBackend() {
    static web::Backend backend;
    return backend;
}

}  // namespace platform
