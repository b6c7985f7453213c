/*
 * Turns termination signals into a window close by way of a socket pair: the handler writes to one
 * end and a notifier on the event loop reads the other. A request stays in waiting_ until a window
 * is there to take it; Pass_On then clears it, emits the signal and queues the close.
 */
#include "platform/close_request_relay.h"

#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace marvok {

namespace {

// At file scope because a signal handler receives no object; end 0 is written, end 1 is read, and
// -1 means not open.
int signal_pipe[2] = {-1, -1};

extern "C" void Close_Request_Handler(int) {
    const char byte = 1;
    // Nothing else is safe here; a full pipe already holds a request.
    [[maybe_unused]] const ssize_t written = ::write(signal_pipe[0], &byte, 1);
}

}  // namespace

Close_Request_Relay::Close_Request_Relay(QObject* parent) : QObject(parent) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signal_pipe) != 0) return;
    for (int fd : signal_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
    }
    notifier_ = new QSocketNotifier(signal_pipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &Close_Request_Relay::Signal_Received);
    // Installed last, once the pipe and its reader are ready.
    struct sigaction action {};
    action.sa_handler = Close_Request_Handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
}

Close_Request_Relay::~Close_Request_Relay() {
    // Default handling returns before the ends are closed, so a later signal does not write to a
    // closed descriptor.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &action, nullptr);
    for (int& fd : signal_pipe) {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }
}

void Close_Request_Relay::Set_Window(QWidget* window) {
    window_ = window;
    if (waiting_) Pass_On();
}

void Close_Request_Relay::Signal_Received() {
    char buffer[16];
    // The non-blocking read fails once the pipe is empty, which ends the loop; several signals
    // merge into one request.
    while (::read(signal_pipe[1], buffer, sizeof buffer) > 0) {
    }
    waiting_ = true;
    if (window_) Pass_On();
}

void Close_Request_Relay::Pass_On() {
    waiting_ = false;
    emit Close_Requested();
    // Asked from the event loop, not from inside whatever runs now.
    QTimer::singleShot(0, window_, [w = window_] {
        if (w) w->close();
    });
}

}  // namespace marvok
