// Shows the edit confirmation window modally over the main window.
#pragma once

#include <QPoint>
#include <functional>
#include <optional>

#include "common/ports/make_sure_port.h"

class QWidget;

namespace marvok {

class Make_Sure_Dialog;

class Qt_Make_Sure_Port : public Make_Sure_Port {
public:
    explicit Qt_Make_Sure_Port(QWidget* owner = nullptr) : owner_(owner) {}
    void Set_Owner(QWidget* owner) { owner_ = owner; }
    Make_Sure_Answer Show(const Make_Sure_Layout& layout, bool keep_position) override;

    // Runs the dialog; exec() unless a test drives it another way.
    std::function<void(Make_Sure_Dialog&)> Runner;

private:
    QWidget* owner_;
    // Where the window was closed, while the window is kept between
    // showings (keep_position): it reopens there instead of centred.
    std::optional<QPoint> kept_position_;
};

}  // namespace marvok
