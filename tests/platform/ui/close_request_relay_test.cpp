#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QWidget>

#include <csignal>

#include "platform/close_request_relay.h"

namespace marvok {
namespace {

// A window that counts the close requests it gets and stays open.
class Counting_Window : public QWidget {
public:
    int Closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++Closes;
        event->ignore();
    }
};

void Process_Events_For(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

TEST(Close_Request_Relay, ASignalDuringStartUpWaitsThenClosesTheWindow) {
    Counting_Window window;
    Close_Request_Relay relay;
    // The end it asks for is marked as a signal's before the window hears of it.
    int requests = 0;
    QObject::connect(&relay, &Close_Request_Relay::Close_Requested, [&] {
        EXPECT_EQ(window.Closes, 0);
        ++requests;
    });
    std::raise(SIGTERM);
    Process_Events_For(200);
    EXPECT_TRUE(relay.Request_Waiting());
    EXPECT_EQ(window.Closes, 0);
    EXPECT_EQ(requests, 0);
    relay.Set_Window(&window);
    Process_Events_For(200);
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(window.Closes, 1);
    EXPECT_FALSE(relay.Request_Waiting());
}

TEST(Close_Request_Relay, EachSignalOfASessionEndIsACloseRequest) {
    Counting_Window window;
    Close_Request_Relay relay;
    relay.Set_Window(&window);
    for (int sig : {SIGINT, SIGHUP, SIGTERM}) {
        std::raise(sig);
        Process_Events_For(150);
    }
    EXPECT_EQ(window.Closes, 3);
}

}  // namespace
}  // namespace marvok
