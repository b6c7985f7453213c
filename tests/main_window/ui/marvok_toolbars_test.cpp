/*
 * Starts the whole program and checks how toolbar buttons, their menu items and the stored group
 * masks stay in step. A mask holds one group's state in 32 bits: the low half says which buttons
 * are pressed, the high half which are enabled, with the same position in both halves for one
 * button. Tests either read the state left by start-up, set a mask and look at the actions, or
 * click a tool button and look at the mask. The last test plays a trace and compares pictures of
 * the buttons before and during it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <string>

#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/splash_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

// The program started as main() starts it, up to the window taking input.
struct Started_Window : testing::Running_Program {
    Started_Window() { Start(); }
    // Gives the action, which exists whether or not the button is on the toolbar; tests that need
    // the widget itself, to click or grab it, ask Toolbar_Tool_Button instead.
    QAction* Button(const char* key) const { return Window->Toolbar_Action(key); }
};

TEST(MarvokToolbars, AfterStartUpTheEmptyJobLeavesOnlyWhatItCanUse) {
    Started_Window env;
    ASSERT_NE(env.Window, nullptr);
    int buttons = 0, separators = 0;
    for (QAction* action : env.Window->MarvokToolbar()->actions()) {
        // Separators are actions too, but have no QToolButton behind them, so they are counted and
        // left before the cast below.
        if (action->isSeparator()) {
            ++separators;
            continue;
        }
        ++buttons;
        auto* button = qobject_cast<QToolButton*>(env.Window->MarvokToolbar()->widgetForAction(action));
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(action->icon().pixmap(16, 16).isNull()) << action->objectName().toStdString();
        EXPECT_EQ(action->toolTip(), action->whatsThis());
    }
    EXPECT_EQ(buttons, 37);
    EXPECT_EQ(separators, 12);
    for (const char* key : {"EditSelect_Back", "EditSelect_Clear", "EditSelect_Ahead", "Edit_Delete", "Edit_Insert",
                            "DeleteBack", "Trace_Start", "Trace_Play", "Trace_End"})
        EXPECT_FALSE(env.Button(key)->isEnabled()) << key;
    for (const char* key : {"Mode_Design_Draft", "Display_Resize", "File_New", "OP_Line"})
        EXPECT_TRUE(env.Button(key)->isEnabled()) << key;
    EXPECT_TRUE(env.Button("Mode_Design_Draft")->isChecked());
    EXPECT_FALSE(env.Button("File_OverWrite")->isEnabled());
    EXPECT_FALSE(env.Window->Menu_Action("mnu_Trace_C_Item(4)")->isEnabled());
    EXPECT_TRUE(env.Window->Menu_Action("mnu_Process_Operation_C_Item(1)")->isEnabled());
    // The reference-line toolbars stand in the side panel, origin chosen.
    QToolBar* x = env.Window->SidePanel()->BasicLineXToolbar();
    EXPECT_EQ(x->actions().size(), 6);
    EXPECT_EQ(x->actions().at(1)->toolTip(), QString::fromUtf8("追加"));
    EXPECT_FALSE(x->actions().at(1)->icon().pixmap(16, 16).isNull());
    // The new job's masks are what the drawing view's return puts back.
    const auto& saved = env.Window->Commands().Saved_ToolBar_Group_Mask;
    // The high half 0xFFFB has only bit 18 clear, so the button at position 2 is disabled; the
    // zero low half means none is pressed. The cast lets the signed mask compare with an unsigned
    // constant.
    EXPECT_EQ(static_cast<uint32_t>(saved[0]), 0xFFFB0000u);
    EXPECT_EQ(static_cast<uint32_t>(saved[5]), 0xFFFF0000u);
    // Looks at enable bits 16 to 30 only; the sign bit, position 15, is left out of the check.
    EXPECT_EQ(saved[7] & 0x7FFF0000, 0);
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST(MarvokToolbars, OperationClickPressesItsRunButLeavesTheMask) {
    Started_Window env;
    Marvok& w = *env.Window;
    // 0x0082 is bits 1 and 7, the two pressed buttons; 0xFFFF enables all sixteen positions.
    w.Set_ToolBar_Mask(ToolBar_Group::Operation, static_cast<int32_t>(0xFFFF0082u));  // straight cut and typed code
    const int32_t mask = w.ToolBar_Mask(ToolBar_Group::Operation);
    std::vector<std::string> clicked;
    // Records the keys instead of acting on them, so what changes below comes from the click
    // itself and not from a command setting the mask afterwards.
    w.Set_Toolbar_Command([&](const std::string& key) { clicked.push_back(key); });
    w.Toolbar_Tool_Button("OP_Circle")->click();
    EXPECT_TRUE(env.Button("OP_Circle")->isChecked());
    EXPECT_FALSE(env.Button("OP_Line")->isChecked());
    EXPECT_TRUE(env.Button("CodeDirect")->isChecked());  // a run of its own
    // The pressed button and the mask now differ: OP_Circle is down while the mask still has the
    // bits set above.
    EXPECT_EQ(w.ToolBar_Mask(ToolBar_Group::Operation), mask);
    EXPECT_EQ(clicked, (std::vector<std::string>{"OP_Circle"}));
    // Clicking it again keeps it pressed.
    w.Toolbar_Tool_Button("OP_Circle")->click();
    EXPECT_TRUE(env.Button("OP_Circle")->isChecked());
}

TEST(MarvokToolbars, AMaskReachesTheButtonBeforeItsMenuItem) {
    Started_Window env;
    Marvok& w = *env.Window;
    std::vector<std::string> order;
    QAction* button = env.Button("Redo");
    QAction* item = w.Menu_Action("mnu_Undo_C_Item(1)");
    // QAction emits changed only when a property really changes, and may do so more than once, so
    // the test asks for at least two entries and compares just the first two.
    QObject::connect(button, &QAction::changed, [&] { order.push_back("button"); });
    QObject::connect(item, &QAction::changed, [&] { order.push_back("item"); });
    // 0x20000 is bit 17, the enable bit of position 1, which is Redo and item (1) of the Undo
    // menu.
    w.Set_ToolBar_Mask(ToolBar_Group::Undo, 0x20000);
    EXPECT_TRUE(button->isEnabled());
    EXPECT_TRUE(item->isEnabled());
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "button");
    EXPECT_EQ(order[1], "item");
    // 0x001F enables positions 0 to 4, and 0x0009 presses positions 0 and 3; the menu item with
    // index 3 is checked from the same bit.
    w.Set_ToolBar_Mask(ToolBar_Group::Edit, static_cast<int32_t>(0x001F0009u));
    EXPECT_TRUE(env.Button("Edit_Delete")->isChecked());
    EXPECT_TRUE(env.Button("Edit_Insert")->isChecked());  // several at once, as the mask says
    EXPECT_TRUE(w.Menu_Action("mnu_Edit_C_Item(3)")->isChecked());
}

TEST(MarvokToolbars, RearrangedToolbarKeepsButtonsOffItInTheirState) {
    Started_Window env;
    Marvok& w = *env.Window;
    // A key that names no button is dropped, so two buttons and one separator remain, and the
    // layout read back no longer has it.
    w.Restore_MarvokToolbar_Layout("Trace_End,|,File_New,Unknown");
    EXPECT_EQ(w.MarvokToolbar()->actions().size(), 3);
    EXPECT_EQ(w.MarvokToolbar_Layout(), "Trace_End,|,File_New");
    // Undo is not on the toolbar now, yet bit 16 still enables its action.
    w.Set_ToolBar_Mask(ToolBar_Group::Undo, 0x10000);
    EXPECT_TRUE(env.Button("Undo")->isEnabled());
    w.Restore_MarvokToolbar_Layout("");
    // The full toolbar again: 37 buttons and 12 separators.
    EXPECT_EQ(w.MarvokToolbar()->actions().size(), 49);
}

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

// While a trace plays, the view buttons do nothing, and look so: each
// button shows the enabled state its command has.
TEST(MarvokToolbars, WhileATracePlaysTheViewButtonsLookDisabled) {
    Started_Window env;
    ASSERT_NE(env.Window, nullptr);
    env.Two_Steps();
    env.Window->show();
    const char* const view_buttons[] = {"Mode_Design_Draft", "Display_Resize", "GridRate_Up",
                                        "GridRate_Down",     "WorkSize_Down",  "WorkSize_Up"};
    std::map<std::string, QImage> normal;
    // Only buttons enabled before the trace get a picture; one already disabled would look the
    // same during it and could not show a difference.
    for (const char* key : view_buttons)
        if (QToolButton* button = env.Window->Toolbar_Tool_Button(key); button && button->isEnabled())
            normal[key] = button->grab().toImage();
    env.Window->Trace_Operation(0);  // to the start
    env.Window->Trace_Operation(4);  // play
    // A step of the playing trace, which redraws the work area.
    ASSERT_TRUE(env.Window->TraceTimer().isActive());
    // Fires the timer's signal by name and runs its slots before returning, so the step needs
    // neither waiting nor an event loop.
    QMetaObject::invokeMethod(&env.Window->TraceTimer(), "timeout", Qt::DirectConnection);
    for (const char* key : view_buttons) {
        QToolButton* button = env.Window->Toolbar_Tool_Button(key);
        ASSERT_NE(button, nullptr) << key;
        EXPECT_FALSE(button->isEnabled()) << key;
        // The widget and its action are checked separately, since the state must hold for both.
        EXPECT_FALSE(env.Button(key)->isEnabled()) << key;
        // The picture of the button changes with it.
        if (normal.count(key) != 0) {
            EXPECT_NE(button->grab().toImage(), normal[key]) << key;
        }
    }
    // Keeps the picture comparison from passing with next to nothing to compare.
    EXPECT_GE(normal.size(), 3u);
    env.Window->Trace_Operation(2);  // pause
    for (const char* key : {"Display_Resize", "WorkSize_Down", "WorkSize_Up"})
        EXPECT_TRUE(env.Window->Toolbar_Tool_Button(key)->isEnabled()) << key;
    // The job must not count as changed when the program is closed.
    env.d().Saved_Flag = true;
    env.Exit();
}

}  // namespace
}  // namespace marvok
