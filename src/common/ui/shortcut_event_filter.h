// Passes every key-down of the main window and the palettes, whichever of
// their widgets has the focus, to the Ctrl-key shortcut dispatcher. It is the
// program's only shortcut path: actions carry no key sequences of their own.
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"

class QKeyEvent;

namespace marvok {

// A key event as the dispatcher takes it: the virtual key code and the
// shift state (Shift 1, Ctrl 2, Alt 4, added together).
struct Key_Stroke {
    int16_t Key_Code = 0;
    int16_t Shift = 0;
    bool operator==(const Key_Stroke&) const = default;
};

class Shortcut_Event_Filter : public QObject {
    Q_OBJECT
public:
    Shortcut_Event_Filter(Definition& d, Services& s, QObject* parent = nullptr);

    // Key-downs in this window, on any of its widgets, now go to the
    // dispatcher; the key still goes on to the widget as well.
    void Watch(QWidget* window);

    // Letters are 65..90 and digits 48..57 whatever the shift state, F1..F12
    // 112..123, keypad digits 96..105; other keys get the code Windows gives
    // them (punctuation as on the US standard keyboard) or 0 when there is
    // none. The result is never ShortCutKey_None.
    static Key_Stroke Translate(const QKeyEvent& event);
    static int16_t Virtual_Key_Code(int qt_key, bool keypad);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Is_Watched(const QWidget* window) const;

    Definition& d_;
    Services& s_;
    std::vector<QPointer<QWidget>> windows_;
    bool installed_ = false;
};

}  // namespace marvok
