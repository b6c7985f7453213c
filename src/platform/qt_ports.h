// Qt implementations of the message-box, clock and end-of-program ports.
#pragma once

#include <QMessageBox>

#include <memory>

#include "common/ports/ports.h"

class QFont;
class QString;
class QWidget;

namespace marvok {

// The width a box needs for its whole title in the window manager's title
// bar: the title in a bold face, as title bars show it, and room for the
// bar's icon and its three buttons.
int Title_Bar_Width_px(const QString& title, const QFont& font);

// The box of a request, not yet shown. Qt sizes a box to its text, so a
// title longer than the text would be cut short by the window manager; this
// box is at least as wide as its title needs.
std::unique_ptr<QMessageBox> Make_Message_Box(const Message_Box_Request& request, QWidget* parent);

class Qt_Message_Box : public Message_Box_Port {
public:
    explicit Qt_Message_Box(QWidget* parent = nullptr) : parent_(parent) {}
    void Set_Parent(QWidget* parent) { parent_ = parent; }
    Message_Answer Show(const Message_Box_Request& request) override;

private:
    QWidget* parent_;
};

class System_Clock : public Clock_Port {
public:
    Clock_Time Now() override;
};

class Qt_Program_End : public Program_End_Port {
public:
    [[noreturn]] void End_Program(int exit_code) override;
};

}  // namespace marvok
