/*
 * Watches and moves the keyboard focus with event filters and zero-delay timers. Each filter
 * object is a child of the one widget it watches and is deleted with it. Send_Tab_In finds a
 * window's focus control and passes it to Send_Tab, which waits for the event loop and then asks
 * Next_Tab_Widget where to go. Deferred work holds a QPointer, since the widget may be gone when
 * the timer fires.
 */
#include "common/ui/focus_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace marvok {

Drop_Down_On_Focus::Drop_Down_On_Focus(QComboBox* combo, std::function<bool()> when)
    : QObject(combo), combo_(combo), when_(std::move(when)) {
    combo->installEventFilter(this);
}

bool Drop_Down_On_Focus::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == combo_ && when_ && when_()) {
        QPointer<QComboBox> combo = combo_;
        // The box has not yet handled this focus event itself, so opening waits for the event
        // loop. With the box as context, the call is dropped if the box is deleted first.
        QTimer::singleShot(0, combo, [combo] {
            if (combo && combo->hasFocus() && combo->isEnabled() && combo->isVisible()) combo->showPopup();
        });
    }
    // The event is only observed; answering true would keep it from the box.
    return false;
}

namespace {

bool Takes_Tab_Focus(const QWidget* w, const QWidget* window) {
    // A widget whose focus goes to a proxy is reached through the proxy.
    return w->window() == window && w->focusProxy() == nullptr && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           w->isEnabled() && w->isVisible();
}

}  // namespace

QWidget* Next_Tab_Widget(QWidget* from) {
    if (from == nullptr) return nullptr;
    // A box that hands its focus to another starts the walk from there.
    QWidget* start = from;
    while (start->focusProxy() != nullptr) start = start->focusProxy();
    const QWidget* window = start->window();
    // The chain is a ring; the bound only guards against a broken one.
    int steps = 0;
    // The walk ends on coming back to its start, so the starting widget is never the answer.
    for (QWidget* w = start->nextInFocusChain(); w != nullptr && w != start && steps < 100000;
         w = w->nextInFocusChain(), ++steps)
        if (Takes_Tab_Focus(w, window)) return w;
    return nullptr;
}

void Focus_Faulty_Box(QWidget* box) {
    if (box == nullptr || !box->isVisible() || !box->isEnabled()) return;
    QWidget* window = box->window();
    window->raise();
    // Activation comes before the focus, because a widget in an inactive window receives keys only
    // once that window is active.
    window->activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

namespace {

class Enter_Clicks : public QObject {
public:
    explicit Enter_Clicks(QAbstractButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // Enter on the number pad carries the keypad modifier, which is masked out; Ctrl or Shift
        // with Enter is left to others.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        if (!button_->hasFocus() || !button_->isEnabled()) return false;
        button_->click();
        // True consumes the key, so neither the button nor its parents act on it again.
        return true;
    }

private:
    QAbstractButton* button_;
};

}  // namespace

void Enter_Clicks_When_Focused(QAbstractButton* button) {
    if (button != nullptr) new Enter_Clicks(button);
}

void Send_Tab(QWidget* from) {
    QPointer<QWidget> source = from;
    // The next widget is looked up when the timer fires, so controls that the handler enables or
    // hides before returning are taken into account.
    QTimer::singleShot(0, from, [source] {
        if (!source) return;
        if (QWidget* next = Next_Tab_Widget(source)) next->setFocus(Qt::TabFocusReason);
    });
}

void Send_Tab_In(QWidget& window) {
    QWidget* from = window.focusWidget();
    if (from == nullptr || !window.isVisible()) return;
    Send_Tab(from);
}

}  // namespace marvok
