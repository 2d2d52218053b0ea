// The Linux desktops' backend, on Qt 6 Widgets.
#include "platform/backend/backend.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/core/fatal_error.h"
#include "platform/core/program_file.h"
#include "platform/qt/accessible_factory.h"
#include "platform/qt/classic_look.h"
#include "platform/qt/client_picture.h"
#include "platform/qt/dialog_keyboard.h"
#include "platform/qt/dialog_peer.h"
#include "platform/qt/display_connection.h"
#include "platform/qt/event_source.h"
#include "platform/qt/help_viewer.h"
#include "platform/qt/launch_environment.h"

namespace platform::qt {
namespace {

QtMessageHandler g_qtHandler = nullptr;

// Every message as Qt would handle it, but a fatal one goes to the
// framework's handler first, if a program set one.
void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        if (FatalErrorHandler handler = CurrentFatalErrorHandler()) {
            handler(message.toLocal8Bit().constData());
        }
    }
    g_qtHandler(type, context, message);
}

// What the program's own window needs of the environment, set before Qt
// reads it and while this is the only thread; the programs this one starts
// get it without these settings (LaunchEnvironment::ForPrograms).
void PrepareDesktop() {
    // A scale the user sets with QT_SCALE_FACTOR is the scale, rather than a
    // factor on top of the desktop's (Xft.dpi). A Wayland compositor's output
    // scale is not Qt's to leave out, and stays under it.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        LaunchEnvironment::SetForThisProcess("QT_ENABLE_HIGHDPI_SCALING", "0");
    }
    // Whole-number scaling only, so that a client pixel stays a sharp square:
    // the desktop's 150 % makes 2, its 125 % makes 1.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Under X, each frame's few changed tiles go to the server in the request
    // itself rather than through shared memory: Qt waits for the server to
    // finish with a shared image before it paints the next frame, and that
    // round trip costs the running program more CPU than the copy (measured
    // with bench/run). Only for Qt's own connection, and unless the user
    // chose otherwise.
    LaunchEnvironment::SetForThisProcess("QT_XCB_NO_MITSHM", "1");
}

// Offscreen unless the caller chose a platform of its own.
void PrepareOffscreen() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

class Backend final : public platform::Backend {
public:
    std::string_view Name() const override { return "qt"; }

    Capabilities Supports() const override {
        return {Capability::DrawnRegions,    Capability::Alerts,         Capability::Announcements,
                Capability::Scaling,         Capability::WindowPictures, Capability::MouseCapture,
                Capability::DropDownNotices, Capability::MenuChecks};
    }

    void Start(int& argc, char** argv, const SessionOptions& options) override {
        if (g_qtHandler == nullptr) {
            g_qtHandler = qInstallMessageHandler(HandleMessage);
        }
        if (options.offscreen) {
            PrepareOffscreen();
        } else {
            PrepareDesktop();
        }
        // Menus stay in the window. Asking the desktop for a global menu bar
        // would start a session bus connection (and, without a bus, a bus
        // daemon) before the window can show.
        QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
        session_ = std::make_unique<Session>(argc, argv);
        InstallFontSubstitutes();
        QApplication::setFont(DefaultDialogFont());
        InstallAccessibleFactory();
        qApp->installEventFilter(&session_->keyboard);
        RaiseLocalXSendBuffer();
    }

    void Exiting(int status) override {
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            // Qt's Wayland teardown can wait for ever: an event thread told to
            // stop just after the main thread prepared a read for it leaves
            // that read open, and the display's destructor then waits on its
            // second event thread, blocked behind it (seen on a busy machine,
            // the window gone and the process left). The windows are closed
            // and nothing is left to save: the process ends here, and the
            // compositor lets go of the rest as the connection closes.
            std::fflush(nullptr);
            std::_Exit(status);
        }
    }

    void Stop() override {
        qApp->removeEventFilter(&session_->keyboard);
        session_.reset();
    }

    platform::EventSource& Events() override { return session_->events; }

    std::unique_ptr<platform::DialogPeer> CreateDialog(const DialogLayout& layout,
                                                       platform::DialogPeer* owner) override {
        return std::make_unique<DialogPeer>(layout, static_cast<DialogPeer*>(owner));
    }

    void ApplyClassicLook() override { qt::ApplyClassicLook(); }
    int MeasureTextWidth(std::string_view utf8) override { return qt::MeasureTextWidth(utf8); }

    bool OpenHelp(const std::filesystem::path& file, std::function<void()> failedLater) override {
        return session_->help.Open(file, std::move(failedLater));
    }

    std::filesystem::path ProgramFile() const override { return ProgramFileFromProc(); }

    bool RenderClient(platform::DialogPeer& dialog, Surface& into) override {
        RenderClientArea(static_cast<DialogPeer&>(dialog), into);
        return true;
    }

private:
    // Undone when it goes, but for the accessibility, which Qt keeps for the
    // process.
    struct Session {
        Session(int& argc, char** argv) : application(argc, argv) {}
        QApplication application;
        EventSource events;
        DialogKeyboard keyboard;
        HelpViewer help;
    };
    std::unique_ptr<Session> session_;
};

}  // namespace
}  // namespace platform::qt

namespace platform {

Backend& TheBackend() {
    static qt::Backend backend;
    return backend;
}

}  // namespace platform
