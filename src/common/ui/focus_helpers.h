// Two small focus behaviours the palettes and the side panel share: a combo
// box that drops its list open when it gets the focus (while a switch says
// so), and the Tab keystroke sent from code, which moves the focus on to the
// next control that can take it.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QAbstractButton;
class QComboBox;
class QWidget;

namespace marvok {

// Opens the combo box's list each time the box gets the focus and `when`
// answers True; `when` is asked at each focus arrival. The list opens once
// the focus has settled, and only if the box still has it. Owned by the box.
class Drop_Down_On_Focus : public QObject {
    Q_OBJECT
public:
    Drop_Down_On_Focus(QComboBox* combo, std::function<bool()> when);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QComboBox> combo_;
    std::function<bool()> when_;
};

// Puts the keyboard focus into `box` after a box has reported a fault in it:
// the box's window comes to the front and becomes the active window, since
// a message box hands the activation back to its own parent (the main
// window) when it closes, and the operator's next keys belong to the box.
// A hidden or greyed box is left alone.
void Focus_Faulty_Box(QWidget* box);

// Enter on the button while it has the focus presses it, as Space does. For
// buttons that do not do so by themselves (a tool button reached by Tab);
// a push button has its auto-default property for this. Owned by the button.
void Enter_Clicks_When_Focused(QAbstractButton* button);

// The widget after `from` in its window's tab order that is enabled,
// visible and takes the focus by Tab; null when there is none other.
QWidget* Next_Tab_Widget(QWidget* from);

// "{TAB}" sent from a handler: after the handler has returned (the key that
// caused it consumed), the focus moves from `from` to Next_Tab_Widget(from),
// or stays where it is when there is none.
void Send_Tab(QWidget* from);
// The tab goes from the window's own focus control; a hidden window sends
// nothing to another window.
void Send_Tab_In(QWidget& window);

}  // namespace marvok
