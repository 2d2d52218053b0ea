// tarvelo-export: Tarvelo's animation, rendered without a screen by the
// program's own code, written as a GIF, a PNG or a PNG sequence.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <variant>

#include "export_error.h"
#include "export_options.h"
#include "exporter.h"
#include "fatal_error.h"
#include "interruption.h"
#include "output_target.h"
#include "platform/core/fatal_error.h"
#include "platform/core/offscreen_session.h"
#include "staged_output.h"
#include "usage_text.h"
#include "window_pictures.h"

namespace {

using namespace tarvelo_export;

int BadUsage(const std::string& message) {
    std::fprintf(stderr, "tarvelo-export: %s\nTry 'tarvelo-export --help' for more information.\n",
                 message.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const CommandLine command = ParseCommandLine(argc, argv);
    switch (command.action) {
        case CommandLine::Action::Help:
            std::fputs(HelpText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case CommandLine::Action::Version:
            std::fputs(VersionText().c_str(), stdout);
            return std::fflush(stdout) == 0 ? 0 : 1;
        case CommandLine::Action::Error:
            return BadUsage(command.error);
        case CommandLine::Action::Export:
            break;
    }
    const auto resolved = ResolveOutput(command.options.output);
    if (const auto* error = std::get_if<std::string>(&resolved)) {
        return BadUsage(*error);
    }
    const OutputTarget& target = std::get<OutputTarget>(resolved);
    if (!CanDraw(command.options)) {
        std::fprintf(stderr, "tarvelo-export: %s\n", HandOver(WindowExporter(), argv).c_str());
        return 1;
    }

    CatchInterruptions();
    // The session first: when it cannot start (a missing platform plugin),
    // nothing has been written yet.
    platform::OnFatalError(ExitOnFatalError);
    // Always without a screen, and one client pixel to one picture pixel,
    // whatever the desktop's settings say.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    unsetenv("QT_SCALE_FACTOR");
    unsetenv("QT_SCREEN_SCALE_FACTORS");
    // Qt sees none of the export's own options.
    static char name[] = "tarvelo-export";
    static char* qtArgv[] = {name, nullptr};
    static int qtArgc = 1;
    platform::OffscreenSession session(qtArgc, qtArgv);

    int status = 1;
    try {
        StagedOutput staged(target);
        const DiscardedOnFatalError discardedOnFatalError(staged);
        status = RunExport(command.options, target, staged);
    } catch (const std::exception& error) {
        // Whatever was staged is gone with `staged`.
        std::fprintf(stderr, "tarvelo-export: %s\n", error.what());
        status = 1;
    }
    if (const int signal = InterruptingSignal(); signal != 0 && status == 128 + signal) {
        EndBySignal(signal);  // so that a calling shell loop stops too
    }
    return status;
}
