#include "interruption.h"

#include <csignal>
#include <cstdlib>
#include <initializer_list>

namespace tarvelo_export {
namespace {

volatile std::sig_atomic_t g_signal = 0;

void Note(int signal) {
    g_signal = signal;
}

}  // namespace

void CatchInterruptions() {
    struct sigaction action {};
    action.sa_handler = Note;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

int InterruptingSignal() {
    return g_signal;
}

void EndBySignal(int signal) {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    std::raise(signal);
    // A signal whose default action does not end the process: the status
    // that a shell would show for it.
    std::_Exit(128 + signal);
}

}  // namespace tarvelo_export
