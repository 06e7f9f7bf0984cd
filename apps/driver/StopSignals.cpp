// StopSignals.cpp: the handler only notes the signal; the frame loop does the stopping.
#include "apps/driver/StopSignals.h"

#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace StopSignals {
namespace {

volatile std::sig_atomic_t g_caught = 0;

extern "C" void OnStopSignal(int signal) {
    // Already stopping: the player asked twice, so do not make them wait for the save.
    if (g_caught != 0) ::_exit(ExitStatus(signal));
    g_caught = signal;
}

}  // namespace

void Install() {
    g_caught = 0;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // a read or write under way finishes rather than failing
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
}

int Caught() { return g_caught; }

}  // namespace StopSignals
