/*
 * Follows a key press from a Qt event to the shortcut dispatcher, and a menu check to the window
 * it shows. The first part tests the translation of keys into virtual key codes and shift bits by
 * itself, with no window. The second sends events to real widgets under a Shortcut_Event_Filter
 * and reads what the dispatcher did from the list of calls kept by the fake parent. The last part
 * drives the tool-window switch through its Qt adapters, including after the Qt objects behind
 * them are gone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>
#include <ostream>

#include "common/shortcut_dispatcher.h"
#include "common/ui/shortcut_event_filter.h"
#include "common/ui/tool_window_adapters.h"
#include "support/fakes.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Test_Env;
using Calls = std::vector<std::string>;

// ---- Key translation -----------------------------------------------------------------

struct Translation_Case {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    // The expected code; 0 stands for a key that has none, which is different from 64, the code of
    // "no key".
    int16_t Key_Code;
    // The expected sum of 1 for Shift, 2 for Ctrl and 4 for Alt, so Ctrl with Shift is 3 and all
    // three together are 7.
    int16_t Shift;
};

// The case's name in the test list.
void PrintTo(const Translation_Case& c, std::ostream* os) {
    *os << "key " << std::hex << c.Key << " modifiers " << c.Modifiers.toInt() << std::dec;
}

class Key_Translation : public ::testing::TestWithParam<Translation_Case> {};

TEST_P(Key_Translation, GivesTheVirtualKeyCodeAndShiftBits) {
    const Translation_Case c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers);
    const Key_Stroke k = Shortcut_Event_Filter::Translate(event);
    EXPECT_EQ(k.Key_Code, c.Key_Code);
    EXPECT_EQ(k.Shift, c.Shift);
}

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// The keypad flag changes the code but adds no shift bit: 9 gives 57 on the main block and 96 + 9
// = 105 on the keypad, while Enter gives 13 like Return. Backtab is Tab with Shift held, so it
// gives 9 and 1. A key without a code still reports its modifiers, as Ctrl with Adiaeresis gives 0
// and 2.
INSTANTIATE_TEST_SUITE_P(
    Keys, Key_Translation,
    ::testing::Values(
        // Letters, with each shift state.
        Translation_Case{Qt::Key_N, Ctrl, 78, 2}, Translation_Case{Qt::Key_A, None, 65, 0},
        Translation_Case{Qt::Key_Z, Shift, 90, 1}, Translation_Case{Qt::Key_Q, Alt, 81, 4},
        Translation_Case{Qt::Key_N, Ctrl | Shift, 78, 3}, Translation_Case{Qt::Key_N, Ctrl | Alt, 78, 6},
        Translation_Case{Qt::Key_F1, Ctrl | Alt | Shift, 112, 7},
        // Digits, on the main block and on the keypad.
        Translation_Case{Qt::Key_0, None, 48, 0}, Translation_Case{Qt::Key_9, Ctrl, 57, 2},
        Translation_Case{Qt::Key_0, Keypad, 96, 0}, Translation_Case{Qt::Key_9, Keypad, 105, 0},
        Translation_Case{Qt::Key_Plus, Keypad, 107, 0}, Translation_Case{Qt::Key_Enter, Keypad, 13, 0},
        // Function keys.
        Translation_Case{Qt::Key_F1, None, 112, 0}, Translation_Case{Qt::Key_F12, None, 123, 0},
        // Keys that stand alone, and the modifier keys themselves: the window
        // system gives the state before the press, and the event adds the
        // key's own modifier to it.
        Translation_Case{Qt::Key_Return, None, 13, 0}, Translation_Case{Qt::Key_Escape, None, 27, 0},
        Translation_Case{Qt::Key_Tab, None, 9, 0}, Translation_Case{Qt::Key_Backtab, Shift, 9, 1},
        Translation_Case{Qt::Key_Delete, None, 46, 0}, Translation_Case{Qt::Key_Left, None, 37, 0},
        Translation_Case{Qt::Key_Space, None, 32, 0}, Translation_Case{Qt::Key_Alt, None, 18, 4},
        Translation_Case{Qt::Key_Control, None, 17, 2}, Translation_Case{Qt::Key_Shift, Ctrl, 16, 3},
        Translation_Case{Qt::Key_Henkan, None, 28, 0},
        // Symbols; '@' never gives 64, the code of "no key".
        Translation_Case{Qt::Key_At, Ctrl, 50, 2}, Translation_Case{Qt::Key_Semicolon, None, 186, 0},
        Translation_Case{Qt::Key_Plus, Shift, 187, 1}, Translation_Case{Qt::Key_Minus, None, 189, 0},
        // Keys that have no virtual key code.
        Translation_Case{Qt::Key_Adiaeresis, Ctrl, 0, 2}, Translation_Case{Qt::Key_unknown, None, 0, 0}),
    marvok::testing::Case_Names());

TEST(Key_Translation_Sweep, NoKeyEverGivesTheCodeOfNoKey) {
    // Every printable key and every special key Qt defines, with and without
    // the keypad flag: the code stays a byte and is never 64.
    auto check = [](int from, int to) {
        // The upper bound is left out. A failed ASSERT returns from this lambda only, so the other
        // range is still swept.
        for (int key = from; key < to; ++key) {
            for (bool keypad : {false, true}) {
                const int16_t code = Shortcut_Event_Filter::Virtual_Key_Code(key, keypad);
                ASSERT_NE(code, ShortCutKey_None) << "Qt key 0x" << std::hex << key;
                ASSERT_TRUE(code >= 0 && code <= 255) << "Qt key 0x" << std::hex << key;
            }
        }
    };
    // Qt numbers printable keys by their Unicode value and starts the special keys at 0x01000000,
    // so two ranges cover them without walking the gap between.
    check(0, 0x20000);
    check(0x01000000, 0x01200000);
}

// ---- The filter on real windows ---------------------------------------------------------

struct Shortcut_Filter : ::testing::Test {
    Test_Env env;
    // Built from env, so it must stay declared after it: members are initialised in order of
    // declaration and destroyed in reverse.
    Shortcut_Event_Filter filter{env.d(), env.S};
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.Parent.SoundOn = false;  // no sound files needed here
        env.Parent.Masks[ToolBar_Group::File] = 0x000F0000;
    }
    // sendEvent delivers before it returns, so the recorded calls can be checked at once without
    // running the event loop. It also names the receiver directly, so the window need not be
    // active.
    static void Press(QWidget* receiver, int key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(receiver, &event);
    }
};

TEST_F(Shortcut_Filter, AKeyOnAWidgetOfAWatchedWindowIsDispatchedOnce) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    filter.Watch(&window);
    window.show();
    edit->setFocus();
    // Without this the press below could still reach the line edit but would no longer stand for a
    // key typed at the focus.
    ASSERT_EQ(window.focusWidget(), edit);

    // The line edit leaves Ctrl+N alone, so the key also travels to the
    // window; the dispatcher still sees it only once.
    Press(edit, Qt::Key_N, Qt::ControlModifier);
    // Comparing the whole list, not just its first entry, is what catches a second dispatch on the
    // way up to the window.
    EXPECT_EQ(env.Parent.Calls, Calls{"File_Operation(0)"});

    env.Parent.Calls.clear();
    Press(edit, Qt::Key_Alt, Qt::NoModifier);  // Alt alone
    EXPECT_EQ(env.Parent.Calls, Calls{"Set_Focus"});
}

// Here the window itself receives the key, with no child to pass it on. Ctrl+O must arrive as
// operation 1, where Ctrl+N gives 0.
TEST_F(Shortcut_Filter, AWindowWithoutAFocusWidgetGetsItsKeysDispatched) {
    QWidget window;
    filter.Watch(&window);
    window.show();
    Press(&window, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(env.Parent.Calls, Calls{"File_Operation(1)"});
}

// Two events that must both be ignored: a press in a window that is not watched, and a release in
// the one that is. Sharing one list of calls is enough, since it has to stay empty.
TEST_F(Shortcut_Filter, KeysOfOtherWindowsAndKeyReleasesAreNotDispatched) {
    QWidget watched, other;
    filter.Watch(&watched);
    other.show();
    Press(&other, Qt::Key_N, Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_N, Qt::ControlModifier);
    QApplication::sendEvent(&watched, &release);
    EXPECT_TRUE(env.Parent.Calls.empty());
}

// ---- The tool-window switch on Qt objects -------------------------------------------------

TEST(Qt_Tool_Window_Switch, FollowsTheCheckOfTheAction) {
    Test_Env env;
    QWidget owner;
    auto* palette = new QWidget(&owner);
    auto* sibling = new QWidget(&owner);
    owner.show();
    QAction item("数値入力");
    item.setCheckable(true);
    Qt_Checked_Menu_Item menu_item(&item);
    Qt_Tool_Window window(palette);
    // The switch is given the action and the window through adapters. After each change of the
    // check, ChkMenuDispForm is called to carry the new state over to the window.
    ChkMenuAndDispForm& sw = env.d().Tool_Window_Switch;
    sw.Set_TargetMenuItem(env.d(), env.S, &menu_item);
    sw.Set_TargetForm(env.d(), env.S, &window);

    item.setChecked(true);
    // Starts the palette below its sibling, so that being on top afterwards can only come from the
    // switch. Qt keeps sibling widgets in stacking order in children(), with the topmost last.
    palette->lower();
    sw.ChkMenuDispForm(env.d(), env.S);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(owner.children().last(), palette) << "on top of its sibling";

    item.setChecked(false);
    sw.ChkMenuDispForm(env.d(), env.S);
    EXPECT_FALSE(palette->isVisible());
    // Unchecking does more than hide the palette: it also goes to the bottom of the stack, index
    // 0, while the sibling stays as it was.
    EXPECT_EQ(owner.children().indexOf(palette), 0) << "at the bottom";
    EXPECT_TRUE(sibling->isVisible());
}

// The adapters outlive the Qt objects they were made from. Calls on the window then do nothing,
// and the item reports itself as unchecked.
TEST(Qt_Tool_Window_Switch, AGoneWindowOrActionIsLeftAlone) {
    auto palette = std::make_unique<QWidget>();
    auto action = std::make_unique<QAction>();
    action->setCheckable(true);
    // Checked before it goes, so the false at the end comes from the missing action and not from
    // its last state.
    action->setChecked(true);
    Qt_Tool_Window window(palette.get());
    Qt_Checked_Menu_Item item(action.get());
    palette.reset();
    action.reset();
    window.Set_Visible(true);
    window.Set_OnTop(true);
    EXPECT_FALSE(item.Checked());
}

}  // namespace
}  // namespace marvok
