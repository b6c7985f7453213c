// Two small focus behaviours the palettes and the side panel share: a combo
// box that drops its list open when it gets the focus (while a switch says
// so), and the Tab keystroke sent from code, which moves the focus on to the
// next control that can take it.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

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
