#include "platform/desktop_services.h"

#include "platform/web/page_bridge.h"

namespace platform {
namespace {

HelpLauncher& CurrentLauncher() {
    static HelpLauncher launcher;
    return launcher;
}

// The guide lies beside the page, under the file's own name, and opens in a
// new tab. A browser tab has no way to take a topic, so it opens at its top.
// A tab that the browser would not open (a pop-up blocker) is a failure.
bool OpenBesidePage(const std::filesystem::path& file, DWORD) {
    return web::page::OpenHelp(file.filename().string());
}

}  // namespace

// The page's style sheet gives the classic look.
void ApplyClassicLook() {}

void SetHelpLauncher(HelpLauncher launcher) {
    CurrentLauncher() = std::move(launcher);
}

bool LaunchHelp(const std::filesystem::path& file, DWORD topic) {
    return CurrentLauncher() ? CurrentLauncher()(file, topic) : OpenBesidePage(file, topic);
}

int MeasureTextWidth(std::string_view text) {
    return web::page::MeasureText(text);
}

}  // namespace platform
