// The seam a backend fills: the one table of what the framework asks of a
// window system. Each backend folder implements it once, in its backend.cpp,
// and the backend an executable links is the one it runs on (TheBackend).
//
// The core calls it so:
//   - Start when a session begins (the program's entry point, or a session
//     without a screen), before any window; Stop after the last window;
//   - Events for the message pump's waits, for as long as the session lasts;
//   - CreateDialog for each dialog that runs; the core destroys it again;
//   - the desktop's services whenever the framework needs them. ProgramFile
//     and IsInstalledFile may be asked before Start (an application object
//     with static storage names itself after its program file).
// What a backend supports beyond that it declares in Supports(); the
// dialogs' optional calls (DialogPeer) report when it has not.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/capabilities.h"
#include "platform/backend/dialog_layout.h"

namespace platform {

class DialogPeer;
class EventSource;
class Surface;

struct SessionOptions {
    // No screen: programs that render their own frames, and tests. Timers
    // then run on the manual clock. A fatal error of the window system goes
    // to CurrentFatalErrorHandler() (platform/core/fatal_error.h) first.
    bool offscreen = false;
};

class Backend {
public:
    virtual ~Backend() = default;

    // "qt", "win32", "web", "headless": for reports.
    virtual std::string_view Name() const = 0;
    virtual Capabilities Supports() const = 0;

    // The window system, from before the first window to after the last.
    // `argc` and `argv` outlive the session.
    virtual void Start(int& argc, char** argv, const SessionOptions& options) = 0;
    virtual void Stop() = 0;
    // The program's windows are gone and it ends with `status`: called once,
    // before Stop, by the program's entry point (not by sessions without a
    // screen). A window system that cannot be torn down safely may end the
    // process here; by default the session stops as usual.
    virtual void Exiting(int status);
    // The window system's input, for the message pump.
    virtual EventSource& Events() = 0;

    // A hidden dialog window with its controls and menu; null when it cannot
    // be made.
    virtual std::unique_ptr<DialogPeer> CreateDialog(const DialogLayout& layout,
                                                     DialogPeer* owner) = 0;

    // The desktop's services.
    // The classic three-dimensional look: grey faces, white edit fields.
    virtual void ApplyClassicLook() = 0;
    // The width in pixels of one line of text in the dialog font.
    virtual int MeasureTextWidth(std::string_view utf8) = 0;
    // Hands a help file to the desktop's viewer. False when it could not; a
    // failure the backend learns of only later (the viewer's launcher ended
    // in error) it tells through `failedLater`, from the handling of its
    // events.
    virtual bool OpenHelp(const std::filesystem::path& file, std::function<void()> failedLater) = 0;
    // The program's own file as the system knows it; empty if it cannot tell.
    // Installed files (the help) are found beside it.
    virtual std::filesystem::path ProgramFile() const = 0;
    // Whether an installed file is there. By default: a regular file.
    virtual bool IsInstalledFile(const std::filesystem::path& file) const;

    // With Capability::WindowPictures: the dialog's client area as its window
    // shows it, the controls drawn over the kept surface; `into` takes the
    // client area's size. Without it, false (and reported).
    virtual bool RenderClient(DialogPeer& dialog, Surface& into);

    // With Capability::PageAddress: the fragment of the page's address as the
    // program was opened (without "#"), and a new one for it in place of the
    // old, which adds no step to the page's history. Without it, no fragment
    // (a program there has its command line instead), and setting one is
    // false (and reported).
    virtual std::optional<std::string> AddressFragment() const;
    virtual bool SetAddressFragment(std::string_view fragment);
};

// The backend this executable links.
Backend& TheBackend();

}  // namespace platform
