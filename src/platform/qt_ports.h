// Qt implementations of the message-box, clock and end-of-program ports.
#pragma once

#include "common/ports/ports.h"

class QWidget;

namespace marvok {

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
