/*
 * A signal handler sets a flag and writes one byte into a socket pair. A QSocketNotifier on the
 * other end reads that byte inside the event loop and emits received().
 */
#include "platform/termination.h"

#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace tlv {
namespace {

// Written by the signal handler, read by the event loop.
int signalPipe[2] = {-1, -1};
std::atomic<bool> signalArrived{false};

void onTerminationSignal(int) {
    signalArrived = true;
    char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(signalPipe[1], &byte, 1);
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // The pair is created only once per process, and a later object reuses it. If socketpair
    // fails, no notifier and no handlers are installed, and the destructor leaves the signals
    // alone.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0) return;
    notifier_ = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte;
        [[maybe_unused]] ssize_t n = ::read(signalPipe[0], &byte, 1);
        emit received();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART resumes system calls that the signal interrupts, instead of failing them with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    if (notifier_)
        for (int sig : kSignals) std::signal(sig, SIG_DFL);
}

bool TerminationSignals::arrived() {
    return signalArrived;
}

} // namespace tlv
