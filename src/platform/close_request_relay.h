// SIGTERM, SIGINT and SIGHUP become the main window's close request, as the
// window system's close at the end of a desktop session does. The signal
// handler only writes a byte to a pipe; the event loop reads it and asks the
// window to close. A request that arrives while the program is still
// starting waits until the start-up has finished.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QSocketNotifier;

namespace marvok {

class Close_Request_Relay : public QObject {
    Q_OBJECT
public:
    // Installs the handlers; one relay per process.
    explicit Close_Request_Relay(QObject* parent = nullptr);
    ~Close_Request_Relay() override;

    // The main window has finished starting: a request waiting is passed on now.
    void Set_Window(QWidget* window);
    bool Request_Waiting() const { return waiting_; }

signals:
    // A signal's request is being passed on to the window, just before it
    // is asked to close.
    void Close_Requested();

private slots:
    void Signal_Received();

private:
    void Pass_On();

    QSocketNotifier* notifier_ = nullptr;
    QPointer<QWidget> window_;
    bool waiting_ = false;
};

}  // namespace marvok
