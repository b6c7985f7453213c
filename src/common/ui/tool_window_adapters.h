// Qt sides of the menu-bound tool-window switch: a palette window and a
// checkable menu action. Either does nothing once its object is gone.
#pragma once

#include <QAction>
#include <QPointer>
#include <QWidget>

#include "common/tool_window_switch.h"

namespace marvok {

// A palette: shown or hidden, and raised or lowered in the window order.
// A palette that does more when put on top derives from this.
class Qt_Tool_Window : public Tool_Window {
public:
    explicit Qt_Tool_Window(QWidget* window) : window_(window) {}
    void Set_Visible(bool visible) override;
    void Set_OnTop(bool on_top) override;

protected:
    QWidget* Window() const { return window_; }

private:
    QPointer<QWidget> window_;
};

class Qt_Checked_Menu_Item : public Checked_Menu_Item {
public:
    explicit Qt_Checked_Menu_Item(QAction* action) : action_(action) {}
    bool Checked() const override { return action_ != nullptr && action_->isChecked(); }

private:
    QPointer<QAction> action_;
};

}  // namespace marvok
