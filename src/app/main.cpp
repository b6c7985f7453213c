// The program: checks that there is a display to show it on, catches the
// signals that end a desktop session before anything else, and starts the
// splash. The end process leaves the process; the event loop runs until then.
#include <QApplication>

#include <cstdlib>
#include <iostream>

#include "main_window/ui/marvok_application.h"
#include "platform/close_request_relay.h"

namespace {

// Qt aborts when it cannot reach a display; say so instead.
bool Display_Available() {
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!Display_Available()) {
        std::cerr << "Marvok: there is no display to show the editor on (neither DISPLAY nor WAYLAND_DISPLAY\n"
                     "is set). Start it from a desktop session, or under a virtual display such as\n"
                     "xvfb-run -a build/bin/marvok.\n";
        return 1;
    }
    QApplication application(argc, argv);
    QApplication::setApplicationName("Marvok");
    // Only the end process ends the program.
    QApplication::setQuitOnLastWindowClosed(false);

    // Caught before the lock is taken; a request during start-up waits for its end.
    marvok::Close_Request_Relay close_requests;
    marvok::Marvok_Application marvok;
    QObject::connect(&marvok, &marvok::Marvok_Application::Start_Up_Finished,
                     [&close_requests](QWidget* window) { close_requests.Set_Window(window); });
    // An end asked for by a signal must not wait on a box nobody sees.
    QObject::connect(&close_requests, &marvok::Close_Request_Relay::Close_Requested,
                     [&marvok] { marvok.D().End_Requested_By_Signal = true; });
    marvok.Start();
    return QApplication::exec();
}
