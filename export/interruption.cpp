#include "interruption.h"

#include <csignal>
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

}  // namespace tarvelo_export
