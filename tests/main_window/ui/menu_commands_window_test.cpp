// The Edit, Option, Tools and Help commands and the Ctrl keys on the real
// main window, the help window, the about window and the component tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <memory>
#include <string>
#include <vector>

#include "engine/edits/undo_ring.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/component_test_windows.h"
#include "main_window/ui/help_window.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/menu_command_binding.h"
#include "main_window/ui/splash_window.h"
#include "main_window/ui/version_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

using testing::Fake_Option_Dialogs;

// A picture of a window for looking at, when MARVOK_GRAB_DIR names a folder.
void Grab(QWidget& window, const char* name) {
    // An unset variable reads as an empty string, so an ordinary run writes no picture. The result
    // of save() is not checked, so a folder that cannot be written to does not fail the test. With
    // /tmp/g as the folder and "help" as the name, the picture goes to /tmp/g/help.png.
    const QString folder = qEnvironmentVariable("MARVOK_GRAB_DIR");
    if (!folder.isEmpty()) window.grab().save(folder + "/" + name + ".png");
}

// The program started up to its main window, with the option dialogs
// scripted.
struct Menu_Window : ::testing::Test, testing::Running_Program {
    Menu_Window() {
        // Start() has to come first: the application object used on the next line and the palette
        // fetched after it belong to the started program.
        Start();
        App->S().Option_Dialogs = &Dialogs;
        // The qualified name is needed because the member Numerical hides the base's function of
        // the same name.
        Numerical = Running_Program::Numerical();
    }
    // A program without a main window is not exited. Otherwise the job is marked as saved first,
    // so that steps a test entered do not raise a question at the exit that no test scripted.
    // Exit() runs in the destructor's body, while the Dialogs member the program points to still
    // exists.
    ~Menu_Window() override {
        if (Window) {
            d().Saved_Flag = true;
            Exit();
        }
    }
    // Ctrl and a key as the main window receives it.
    void Ctrl(Qt::Key key) {
        // focusWidget() gives the child that last took the focus inside this window, even while
        // another window is the active one. The key goes there, as it would for a user, and to the
        // window itself when no child has had the focus.
        QWidget* target = Window->focusWidget() != nullptr ? Window->focusWidget() : Window;
        QTest::keyClick(target, key, Qt::ControlModifier);
    }
    // Straight moves typed into the palette and entered with OK.
    void Enter_Move(const char* x, const char* y) {
        for (auto [box, text] : {std::pair{Numerical->X(NifEnd_Index)->lineEdit(), x},
                                 std::pair{Numerical->Y(NifEnd_Index)->lineEdit(), y}}) {
            box->setFocus();
            // The selection makes the typed text replace what the box holds. Without it, "60"
            // typed after an earlier "20" could end up as one longer number.
            box->selectAll();
            QTest::keyClicks(box, text);
        }
        QTest::mouseClick(Numerical->cmdOK(), Qt::LeftButton);
    }

    // The program keeps only a pointer to this object, so it has to live until the exit in the
    // destructor is done.
    Fake_Option_Dialogs Dialogs;
    Numerical_Input_Window* Numerical = nullptr;
};

TEST_F(Menu_Window, EachOptionItemReachesItsDialogAndTab) {
    ASSERT_NE(Window, nullptr);
    // Each pair is a menu key and the one call it must cause. Where the call carries a number, it
    // is the index of the item itself; the origin item has an index in its key but calls its form
    // without one.
    const std::vector<std::pair<std::string, std::string>> items{
        {"mnu_Option_NCDetailsSet_C_Item(0)", "Show_NC_Details_Option(0)"},
        {"mnu_Option_NCDetailsSet_C_Item(1)", "Show_NC_Details_Option(1)"},
        {"mnu_Option_NCDetailsSet_C_Item(2)", "Show_NC_Details_Option(2)"},
        {"mnu_Option_NCDetailsSet_C_Item(3)", "Show_NC_Details_Option(3)"},
        {"mnu_Option_NCDetailsSet_C_Item(6)", "Show_NC_Details_Option(6)"},
        {"mnu_Option_EditDetailsSet_C_Item(0)", "Show_Edit_Details_Option(0)"},
        {"mnu_Option_EditDetailsSet_C_Item(4)", "Show_Edit_Details_Option(4)"},
        {"mnu_Option_DetailsSet_C_Item(0)", "Show_Details_Option(0)"},
        {"mnu_Option_DetailsSet_C_Item(3)", "Show_Details_Option(3)"},
        {"mnu_Option_SoundFile_Item", "Show_SoundFile_Select"},
        {"mnu_Option_MarvokSetting_Item", "Show_Marvok_Setting"},
        {"mnu_Tools_BackUp_Setting_Item", "Show_BackUp_Setting"},
        {"mnu_Coordinates_C_Item(0)", "Show_Origin_Set_Form"},
    };
    for (const auto& [key, call] : items) {
        // Emptied for each item, so that the comparison below demands exactly one call from this
        // click and not the calls gathered so far.
        Dialogs.Calls.clear();
        Click(key);
        EXPECT_EQ(Dialogs.Calls, std::vector<std::string>{call}) << key;
    }
}

TEST_F(Menu_Window, TheShortcutDialogRenewsTheMenuTexts) {
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Menu_Action("mnu_Undo_C_Item(0)")->text(), QString::fromUtf8("元に戻す(&U)\tCtrl+U"));
    // Stands in for the user: while the dialog is "open", the undo key is set to none. The menu
    // text read after the click must then have lost its tab and key name.
    Dialogs.On_Show = [this](const std::string&) { d().ShortCutKeyUndo[0] = ShortCutKey_None; };
    Click("mnu_Option_DetailsSet_C_Item(3)");
    EXPECT_EQ(Window->Menu_Action("mnu_Undo_C_Item(0)")->text(), QString::fromUtf8("元に戻す(&U)"));
    // The key names are only part of the texts. A shortcut set on an action as well would let Qt
    // act on the key by itself, besides the window's own handling of it.
    for (QAction* action : Window->findChildren<QAction*>()) EXPECT_TRUE(action->shortcut().isEmpty());
}

TEST_F(Menu_Window, CtrlUUndoesAndRedrawsAndDoesNothingWhileUndoIsOff) {
    ASSERT_NE(Window, nullptr);
    ASSERT_NE(Numerical, nullptr);
    Enter_Move("20", "10");
    Enter_Move("60", "10");
    Enter_Move("60", "40");
    ASSERT_EQ(d().Laser_Data_Counter, 3);
    // A copy of its own, so that later drawing in the work area cannot change the picture it is
    // compared with.
    const QImage three = Window->picPicture().Image().copy();

    // Undo off: nothing happens.
    const uint32_t mask = static_cast<uint32_t>(Window->ToolBar_Mask(ToolBar_Group::Undo));
    // Clears the one Undo bit and leaves the other bits of the group alone: with a mask of 7 and a
    // bit of 2, 5 would remain. The work is done unsigned and cast back to the signed type the
    // setter takes.
    Window->Set_ToolBar_Mask(ToolBar_Group::Undo, static_cast<int32_t>(mask & ~static_cast<uint32_t>(ToolBarUndo_Undo_Enabled)));
    Ctrl(Qt::Key_U);
    EXPECT_EQ(d().Laser_Data_Counter, 3);

    // The mask read before is put back whole, so the group stands exactly as the program had left
    // it after the third step.
    Window->Set_ToolBar_Mask(ToolBar_Group::Undo, static_cast<int32_t>(mask));
    Ctrl(Qt::Key_U);
    EXPECT_EQ(d().Laser_Data_Counter, 2);
    // The picture is the job as it now stands: drawn anew, it stays the same.
    const QImage after = Window->picPicture().Image().copy();
    // Equal pictures here would mean that the undo took the step from the job but left it on the
    // screen.
    EXPECT_NE(after, three);
    Window->Form_Resize();
    EXPECT_EQ(Window->picPicture().Image(), after);
}

TEST_F(Menu_Window, CtrlKPlaysTheTraceFromItsStart) {
    ASSERT_NE(Window, nullptr);
    ASSERT_NE(Numerical, nullptr);
    Enter_Move("20", "10");
    Enter_Move("60", "10");
    Enter_Move("60", "40");
    // Sets the trace point to 0, which the next check confirms, so that Ctrl+K has all three steps
    // ahead of it.
    Click("mnu_Trace_C_Item(0)");
    ASSERT_EQ(d().Laser_Data_Trace_Point, 0);
    Ctrl(Qt::Key_K);
    EXPECT_TRUE(Window->TraceTimer().isActive());
    Click("mnu_Trace_C_Item(2)");  // pause, so the end finds no trace playing
    EXPECT_FALSE(Window->TraceTimer().isActive());
}

TEST_F(Menu_Window, APalettesDisplayItemHidesAndShowsIt) {
    ASSERT_NE(Window, nullptr);
    QWidget* palette = App->Palettes().Palette_Widget(Palette_Form::Numerical_Input);
    ASSERT_NE(palette, nullptr);
    QAction* item = Window->Menu_Action("mnu_Display_Numerical_input_Item");
    ASSERT_NE(item, nullptr);
    // The item toggles, so the starting state must be certain: from a hidden palette the first
    // trigger would show it, and each expectation below would be reversed. Visibility and check
    // mark are tested in pairs because they must change together.
    ASSERT_TRUE(palette->isVisible());
    ASSERT_TRUE(item->isChecked());
    item->trigger();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(item->isChecked());
    item->trigger();
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(item->isChecked());
}

TEST_F(Menu_Window, TheResetUnderALargeJobKeepsItsLimitAndTheJobReopensWithinIt) {
    ASSERT_NE(Window, nullptr);
    // Room for a step at X 900. The defaults, a limit of 600 and a work size of 500, would not
    // hold it, so the reset must not bring the limit back to 600 while this job is loaded.
    Window->Max_WorkSize_2000mm_Support = true;
    d().Max_WorkSize_Limit_mm = 2000.0f;
    d().WorkSize_mm = 1000.0f;
    Window->Form_Resize();
    Enter_Move("20", "10");
    Enter_Move("900", "10");
    ASSERT_EQ(d().Laser_Data_Counter, 2);
    // Steps are counted from 1, so index 2 is the second move; index 0 lies before the first step.
    ASSERT_EQ(d().Laser_Data[2].End_mm.X, 900.0f);

    // Answers are scripted before the click, because the question comes up while the click is
    // still being handled.
    Messages.Expect("各種設定の初期化", Message_Answer::Yes);
    Click("mnu_Option_ReturnAllSetting_to_Default_Item");
    EXPECT_TRUE(Window->Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 2000.0f);

    const std::string path = Home.filePath("large.mk3").toStdString();
    Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    Chooser.Expect_Save(path);
    Click(Menu_Array_Key("mnu_File_C_Item", 3));
    // New follows at once with no answer scripted for an unsaved job, so the save must have set
    // this flag.
    ASSERT_TRUE(d().Saved_Flag);
    Click(Menu_Array_Key("mnu_File_C_Item", 0));
    // An empty job here makes sure that the two steps counted later come from the file.
    ASSERT_EQ(d().Laser_Data_Counter, 0);

    Chooser.Expect(path);
    Click(Menu_Array_Key("mnu_File_C_Item", 1));
    EXPECT_EQ(d().Laser_Data_Counter, 2);
    EXPECT_EQ(d().Laser_Data[2].End_mm.X, 900.0f);
    EXPECT_TRUE(Window->Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 2000.0f);
    // Checked before the last answer is scripted: that one is used only by the exit in the
    // fixture's destructor, after this body has ended, and would still be open here.
    EXPECT_TRUE(Messages.All_Expected_Shown());
    // The end offers the settings the file replaced back.
    Messages.Expect("終了", Message_Answer::No);
}

TEST_F(Menu_Window, TheResetOnAnEmptyJobRedrawsWithTheDefaults) {
    ASSERT_NE(Window, nullptr);
    // The same start as in the test with the large job, only without steps. Here nothing needs the
    // room, so the reset takes the limit from 2000 down to 600 and the work size from 1000 to 500.
    Window->Max_WorkSize_2000mm_Support = true;
    d().Max_WorkSize_Limit_mm = 2000.0f;
    d().WorkSize_mm = 1000.0f;
    Window->Form_Resize();
    const QImage large = Window->picPicture().Image().copy();
    Messages.Expect("各種設定の初期化", Message_Answer::Yes);
    Click("mnu_Option_ReturnAllSetting_to_Default_Item");
    EXPECT_FALSE(Window->Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 600.0f);
    EXPECT_EQ(d().WorkSize_mm, 500.0f);
    // The picture already shows the defaults: drawing it again changes nothing.
    const QImage after = Window->picPicture().Image().copy();
    EXPECT_NE(after, large);
    Window->Form_Resize();
    EXPECT_EQ(Window->picPicture().Image(), after);
}

TEST_F(Menu_Window, HelpShowsOurPagesAndTheEndClosesThem) {
    ASSERT_NE(Window, nullptr);
    Click("mnu_Help_Item");
    Help_Window* help = Window->Menu_Commands().Help();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith("Help/index.html"));
    // The address alone does not show that a page was found and loaded; its text does.
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
    Grab(*help, "help");
    Click("mnu_HelpOnHelp_Item");
    // Read through the pointer fetched after the first click: both help items use the same window
    // and only change its page.
    EXPECT_TRUE(help->Browser()->source().toLocalFile().endsWith("Help/using_help.html"));
    EXPECT_FALSE(help->Browser()->toPlainText().isEmpty());
    Window->Close_Help_Viewer();
    EXPECT_FALSE(help->isVisible());
}

TEST_F(Menu_Window, TheVersionItemShowsTheAboutWindow) {
    ASSERT_NE(Window, nullptr);
    std::string shown;
    // Takes the place of waiting for the dialog, so the click returns without a user. If no dialog
    // comes up, shown stays empty and the comparison at the end fails.
    Window->Menu_Commands().Modal_Runner = [&shown](QDialog& dialog) {
        shown = dialog.objectName().toStdString();
        auto* label = dialog.findChild<QLabel*>("labVersion");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty());
    };
    Click("mnu_Help_Version_Item");
    EXPECT_EQ(shown, "Version");
}

// ---- About window ------------------------------------------------------------------------

struct About : ::testing::Test {
    About() {
        Env.Parent.SoundOn = false;
        Window = std::make_unique<Version>(*Env.D, Env.S, nullptr);
        Window->Form_Load();
        Window->show();
        Window->move(100, 100);
    }
    // Declared before the window, and so destroyed after it: the window is built on the definition
    // and services held here.
    testing::Test_Env Env;
    Services& S = Env.S;
    std::unique_ptr<Version> Window;

    QLabel* L(const char* name) { return Window->Label(name); }
    // Follows Qt's meaning of the two arguments: button is the one that caused the event, held the
    // ones down after it. A left press is Left and Left, its release Left and none, a move none
    // and Left.
    void Send(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        // The screen position is worked out at the moment of sending, so it takes in any move of
        // the window made by an earlier event.
        QMouseEvent event(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(w, &event);
    }
    QColor Shadow() { return L("LabOKShadow")->palette().color(QPalette::WindowText); }
};

TEST_F(About, ADoubleClickOnALabelCloses) {
    QTest::mouseDClick(L("labVersion"), Qt::LeftButton);
    EXPECT_FALSE(Window->isVisible());
    EXPECT_EQ(Window->result(), QDialog::Accepted);
}

TEST_F(About, ASingleClickOnALabelOnlyDrags) {
    QLabel* label = L("labProductName");
    const QPoint before = Window->pos();
    Send(label, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    Send(label, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(Window->isVisible());
    Send(label, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    // From (5, 5) to (25, 15) the pointer travels (20, 10), and the window must follow by just
    // that much.
    Send(label, QEvent::MouseMove, {25, 15}, Qt::NoButton, Qt::LeftButton);
    // The window has moved by now, so the same point of the label lies a further (20, 10) along on
    // the screen. The release must not be taken for another move.
    Send(label, QEvent::MouseButtonRelease, {25, 15}, Qt::LeftButton, Qt::NoButton);
    EXPECT_TRUE(Window->isVisible());
    EXPECT_EQ(Window->pos(), before + QPoint(20, 10));
}

TEST_F(About, TheRightButtonMovesNothing) {
    QLabel* label = L("labContact");
    const QPoint before = Window->pos();
    Send(label, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton, Qt::RightButton);
    // The same gesture as a left drag; were it followed, the window would end up (40, 20) away.
    Send(label, QEvent::MouseMove, {45, 25}, Qt::NoButton, Qt::RightButton);
    Send(label, QEvent::MouseButtonRelease, {45, 25}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(Window->pos(), before);
    EXPECT_TRUE(Window->isVisible());
}

TEST_F(About, TheOKLabelCloses) {
    QTest::mouseClick(L("LabOK"), Qt::LeftButton);
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(About, SilentWithSoundsOffAndTheButtonSoundWithThemOn) {
    Env.Parent.SoundOn = false;
    // Loaded again after the switch is set, so that loading and closing are both covered by the
    // check for silence.
    Window->Form_Load();
    QTest::mouseClick(L("LabOK"), Qt::LeftButton);
    EXPECT_TRUE(Env.Sound.Played.empty());

    Env.Parent.SoundOn = true;
    Env.d().Complete_Wave_SoundOn = true;
    Env.d().Complete_Wave_FileName = MARVOK_TEST_SHARE_DIR "/Media/Chimes.wav";
    Env.d().Button_Wave_SoundOn = true;
    Env.d().Button_Wave_FileName = MARVOK_TEST_SHARE_DIR "/Media/Notify.wav";
    // A second window, since the click on OK has closed the first.
    Version again(*Env.D, Env.S, nullptr);
    again.Form_Load();
    again.show();
    Env.Sound.Playing = false;
    QTest::mouseClick(again.Label("LabOK"), Qt::LeftButton);
    // Counts everything played while the second window was loaded, shown and closed; the list was
    // still empty before that.
    EXPECT_EQ(Env.Sound.Played.size(), 2u);
}

TEST_F(About, TheShadowStaysRedOverOtherLabelsAndTurnsGreyOverTheBackground) {
    EXPECT_EQ(Shadow(), QColor(0x40, 0x40, 0x40));
    Send(L("LabOK"), QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Shadow(), QColor(255, 0, 0));
    Send(L("labVersion"), QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    Send(L("imageTitle"), QEvent::MouseMove, {3, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Shadow(), QColor(255, 0, 0));
    // Sent to the window itself and not to a label, which is what turns the shadow grey again. The
    // point lies in the bottom row: the window is 181 high, so its rows run from 0 to 180.
    Send(Window.get(), QEvent::MouseMove, {2, 180}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(Shadow(), QColor(0x40, 0x40, 0x40));
}

TEST_F(About, FixedSizeWithoutTitleBar) {
    Grab(*Window, "about");
    EXPECT_EQ(Window->size(), QSize(400, 181));
    EXPECT_TRUE(Window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(L("labVersion_")->text(), "Vresion");
    EXPECT_EQ(L("labProductName")->text(), QApplication::applicationName());
}

// ---- Component tests ---------------------------------------------------------------------------

TEST(Component_Tests, TenWindowsInOrderEachWaitingForItsOKAtTheTopLeft) {
    std::vector<std::string> shown;
    // The function is called for one window after the other and closes each with its OK, so the
    // names are gathered in the order the windows come.
    Run_Component_Test_Windows([&shown](Component_Test_Window& window) {
        shown.push_back(window.objectName().toStdString() + " / " + window.windowTitle().toStdString());
        Grab(window, window.objectName().toUtf8().constData());
        // Tested before show(), so the place must already be set when the window is handed over.
        EXPECT_EQ(window.pos(), QPoint(0, 0));
        window.show();
        EXPECT_TRUE(window.isVisible());
        QTest::mouseClick(window.cmdOK(), Qt::LeftButton);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.result(), QDialog::Accepted);
        EXPECT_NE(window.findChild<QLabel*>("LabObject"), nullptr);
    });
    // Five controls with two windows each, the start window before the test window and both under
    // one title. Comparing whole lists checks number, order, names and titles at once.
    const std::vector<std::string> expected{
        "TestStart_TabbedDialog_Form / TabbedDialog Test", "Test_TabbedDialog_Form / TabbedDialog Test",
        "TestStart_RichTextBox_Form / RichTextBox Test",   "Test_RichTextBox_Form / RichTextBox Test",
        "TestStart_ToolBar_Form / ToolBar Test",           "Test_ToolBar_Form / ToolBar Test",
        "TestStart_ScrollBar_Form / FlatScrollBarBar Test", "Test_ScrollBar_Form / FlatScrollBarBar Test",
        "TestStart_CoolBar_Form / CoolBar Test",           "Test_CoolBar_Form / CoolBar Test",
    };
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace marvok
