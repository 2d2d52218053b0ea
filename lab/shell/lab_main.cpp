// tarvelo-lab's entry point: the command line read first, so that --help,
// --version and a bad option answer on the terminal without opening a
// window; otherwise the framework runs the application with that setup.
#include <cstdio>
#include <string>

#include "lab/physics/lab_command_line.h"
#include "lab/shell/CLabApp.h"
#include "platform/core/application.h"

namespace {

void Print(std::FILE* stream, const std::u8string& text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

}  // namespace

int main(int argc, char** argv) {
    const lab::LabCommandLine commandLine = lab::ReadLabCommandLine(argc, argv);
    switch (commandLine.action) {
        case lab::LabCommandLine::Action::Help:
            Print(stdout, lab::LabCommandLineHelp());
            return 0;
        case lab::LabCommandLine::Action::Version:
            Print(stdout, u8"tarvelo-lab " TARVELO_PROJECT_VERSION u8"\n");
            return 0;
        case lab::LabCommandLine::Action::Error:
            Print(stderr, u8"tarvelo-lab: " + commandLine.sError +
                              u8"\nTry 'tarvelo-lab --help' for the options.\n");
            return 2;
        case lab::LabCommandLine::Action::Run:
            break;
    }
    theApp.m_setup = commandLine.setup;
    // The options are the program's: the window system hears none of them.
    int windowArgc = 1;
    return platform::RunApplication(windowArgc, argv);
}
