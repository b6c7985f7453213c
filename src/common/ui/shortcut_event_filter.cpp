/*
 * Picks out key presses that belong to registered windows and hands them to ShortCutKey. Watch
 * registers a window and installs one application-wide filter; a key press is then checked for its
 * window and its first receiver, turned into a Windows virtual key code with a shift sum, and
 * dispatched. The filter consumes nothing, so the widgets still get their keys. The definition and
 * services are held by reference and must outlive the filter.
 */
#include "common/ui/shortcut_event_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <algorithm>

#include "common/shortcut_dispatcher.h"

namespace marvok {

Shortcut_Event_Filter::Shortcut_Event_Filter(Definition& d, Services& s, QObject* parent)
    : QObject(parent), d_(d), s_(s) {}

// The window must be a top-level one: eventFilter compares with widget->window(), which never
// yields an embedded child. Null is ignored, and a window given twice is listed once.
void Shortcut_Event_Filter::Watch(QWidget* window) {
    if (window == nullptr) return;
    // Windows destroyed since the last call have turned into null QPointers; dropping them keeps
    // the list from filling with dead entries.
    windows_.erase(std::remove(windows_.begin(), windows_.end(), nullptr), windows_.end());
    if (!Is_Watched(window)) windows_.emplace_back(window);
    // One filter on the application sees every widget of every watched
    // window, those created later included.
    if (!installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(this);
        installed_ = true;
    }
}

bool Shortcut_Event_Filter::Is_Watched(const QWidget* window) const {
    return std::any_of(windows_.begin(), windows_.end(), [window](const QPointer<QWidget>& w) { return w == window; });
}

bool Shortcut_Event_Filter::eventFilter(QObject* watched, QEvent* event) {
    // An application filter also sees events for objects that are not widgets, so the type is
    // checked before the cast.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* window = widget->window();
    if (!Is_Watched(window)) return false;
    // A key the focus widget leaves alone travels on to its parents; it is
    // passed on only once, when it reaches the focus widget (or the window,
    // when nothing in it has the focus).
    QWidget* first_receiver = window->focusWidget() != nullptr ? window->focusWidget() : window;
    if (widget != first_receiver) return false;
    const Key_Stroke k = Translate(*static_cast<QKeyEvent*>(event));
    // Repeats of a held key are KeyPress events too and are dispatched as well, as are keys whose
    // code is 0.
    ShortCutKey(d_, s_, k.Key_Code, k.Shift);
    return false;
}

// Ctrl+Shift+S gives code 83 and shift 1 + 2 = 3. The keypad flag affects the code and not the
// shift sum.
Key_Stroke Shortcut_Event_Filter::Translate(const QKeyEvent& event) {
    const Qt::KeyboardModifiers m = event.modifiers();
    int16_t shift = 0;
    if (m & Qt::ShiftModifier) shift = static_cast<int16_t>(shift + 1);
    if (m & Qt::ControlModifier) shift = static_cast<int16_t>(shift + 2);
    if (m & Qt::AltModifier) shift = static_cast<int16_t>(shift + 4);
    return {Virtual_Key_Code(event.key(), (m & Qt::KeypadModifier) != 0), shift};
}

// Qt's values for letters and main-row digits equal the virtual key codes and pass unchanged.
// Other runs are mapped by offset: F5 gives 112 + 4 = 116 and keypad 5 gives 96 + 5 = 101.
int16_t Shortcut_Event_Filter::Virtual_Key_Code(int qt_key, bool keypad) {
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<int16_t>(qt_key);
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9)
        return static_cast<int16_t>(keypad ? 96 + (qt_key - Qt::Key_0) : qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24) return static_cast<int16_t>(112 + (qt_key - Qt::Key_F1));
    // This switch must come before the general one, which reads the same Qt keys as main-keyboard
    // symbols: '*' is 106 on the keypad but 56 below, the code of the 8 key. Keypad keys not
    // listed here go on to the general switch, so Enter still gives 13.
    if (keypad) {
        switch (qt_key) {
        case Qt::Key_Asterisk: return 106;  // multiply
        case Qt::Key_Plus: return 107;      // add
        case Qt::Key_Minus: return 109;     // subtract
        case Qt::Key_Period:
        case Qt::Key_Comma: return 110;     // decimal separator
        case Qt::Key_Slash: return 111;     // divide
        default: break;                     // Enter, and the keys without NumLock
        }
    }
    switch (qt_key) {
    // Editing, control and navigation keys.
    case Qt::Key_Backspace: return 8;
    // Qt reports Shift+Tab as Backtab; both come from the same key.
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt:
    case Qt::Key_AltGr: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Kana_Lock:
    case Qt::Key_Katakana:
    case Qt::Key_Hiragana:
    case Qt::Key_Hiragana_Katakana: return 21;
    case Qt::Key_Kanji: return 25;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Henkan: return 28;
    case Qt::Key_Muhenkan: return 29;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Select: return 41;
    case Qt::Key_Printer: return 42;
    case Qt::Key_Execute: return 43;
    case Qt::Key_Print:
    case Qt::Key_SysReq: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    case Qt::Key_Meta:
    case Qt::Key_Super_L: return 91;
    case Qt::Key_Super_R: return 92;
    case Qt::Key_Menu: return 93;
    case Qt::Key_Sleep: return 95;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    // Browser and media keys.
    case Qt::Key_Back: return 166;
    case Qt::Key_Forward: return 167;
    case Qt::Key_Refresh: return 168;
    case Qt::Key_Stop: return 169;
    case Qt::Key_Search: return 170;
    case Qt::Key_Favorites: return 171;
    case Qt::Key_HomePage: return 172;
    case Qt::Key_VolumeMute: return 173;
    case Qt::Key_VolumeDown: return 174;
    case Qt::Key_VolumeUp: return 175;
    case Qt::Key_MediaNext: return 176;
    case Qt::Key_MediaPrevious: return 177;
    case Qt::Key_MediaStop: return 178;
    case Qt::Key_MediaTogglePlayPause: return 179;
    case Qt::Key_LaunchMail: return 180;
    // Symbols: the code of the key that gives them on the US standard
    // keyboard, the shift state being reported apart. '@' is Shift+2 there,
    // so it never comes out as 64, the code of "no key".
    case Qt::Key_ParenRight: return 48;
    case Qt::Key_Exclam: return 49;
    case Qt::Key_At: return 50;
    case Qt::Key_NumberSign: return 51;
    case Qt::Key_Dollar: return 52;
    // The shift state comes from the event's modifiers and not from the symbol, so '%' typed as
    // Shift+5 gives 53 with shift 1.
    case Qt::Key_Percent: return 53;
    case Qt::Key_AsciiCircum: return 54;
    case Qt::Key_Ampersand: return 55;
    case Qt::Key_Asterisk: return 56;
    case Qt::Key_ParenLeft: return 57;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar:
    case Qt::Key_yen: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    default: return 0;
    }
}

}  // namespace marvok
