// What the models decide, seen on the started program's real windows: the
// work-area popup's items, the work-size item and its dialog, the bars'
// details items, the edit-kind label in the drawing view, the toolbar's
// double-click, a failed backup read, a click on the window, the viewers at
// the end and the splash at the start.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <string>
#include <vector>

#include "common/logs/log_service.h"
#include "common/ui/image_surface.h"
#include "common/ui/keyed_status_bar.h"
#include "common/ui/work_area_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/commands/shortcut_hint.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/menu_command_binding.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/splash_window.h"
#include "options/ui/details_option_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "options/ui/worksize_setting_dialog.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

// Pictures of the windows for a person to look at, when MARVOK_GRAB_DIR names a folder.
void Grab(QWidget& window, const char* name) {
    // Without the variable this returns before it handles events or paints, so an ordinary run is
    // unaffected.
    const QString folder = qEnvironmentVariable("MARVOK_GRAB_DIR");
    if (folder.isEmpty()) return;
    // Pending layout and paint events are handled first, so the picture shows the window's current
    // state.
    QApplication::processEvents();
    window.grab().save(folder + "/" + name + ".png");
}

// The trace log's lines while it lives, in memory.
struct Trace_Capture {
    // The initialiser list saves the sink and both flags before the body overwrites them. Tracing
    // is in force from here to the end of the scope, so a test creates the capture just before the
    // action whose lines it counts.
    explicit Trace_Capture(testing::Running_Program& p)
        : p_(p), kept_(p.App->Log().Trace_Log), tracing_(p.d().ManagementLogFile),
          open_(p.d().ManagementLogFile_Open_Flag) {
        p.App->Log().Trace_Log = &Sink;
        p.d().ManagementLogFile = p.d().ManagementLogFile_Open_Flag = true;
    }
    // Puts back all three saved values. The log must not keep the address of Sink, which dies with
    // this object, and the program must therefore outlive the capture.
    ~Trace_Capture() {
        p_.d().ManagementLogFile = tracing_;
        p_.d().ManagementLogFile_Open_Flag = open_;
        p_.App->Log().Trace_Log = kept_;
    }
    // Counts lines that contain the text, not occurrences. A short text also matches longer lines:
    // a method's bare tag counts both its opening line and its "End Sub" line.
    long Count(const std::string& text) const {
        return std::count_if(Sink.Lines.begin(), Sink.Lines.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
    Memory_Line_Sink Sink;

private:
    // The program is held by reference, and the other members are the values to restore, not the
    // current ones.
    testing::Running_Program& p_;
    Line_Sink* kept_;
    bool tracing_, open_;
};

// Starts the whole program for each test and makes its window the active one. A constructor cannot
// use the ASSERT macros, so a failed start leaves Window null and each test checks that first. The
// empty popup runner lets a right press return without a menu waiting for a choice; a test that
// wants to see the menu sets its own.
struct Window_Follows_Model : ::testing::Test, testing::Running_Program {
    Window_Follows_Model() {
        Start();
        if (!Window) return;
        Window->activateWindow();
        QApplication::setActiveWindow(Window);
        Window->Set_Popup_Runner([](QMenu*) {});
    }
    // The job is marked as saved so that what a test drew does not count as unsaved work at the
    // end. A null Window means there is nothing to end, either because the start failed or because
    // the test has already ended the program.
    ~Window_Follows_Model() override {
        if (Window) {
            d().Saved_Flag = true;
            Exit();
        }
    }
    // Looks the item up by its object name, so a change of caption does not matter here. An
    // unknown key is recorded as a failure and gives null, but the test itself goes on.
    QAction* Popup_Item(const std::string& key) {
        for (QAction* action : Window->popupmnu_Graph()->actions())
            if (action->objectName().toStdString() == key) return action;
        ADD_FAILURE() << key;
        return nullptr;
    }
    // The three selection items form a menu array, so i runs from 0 to 2 and becomes part of the
    // key.
    QAction* Selection_Item(int i) { return Popup_Item(Menu_Array_Key("popupmnu_Graph_Edit_Select_C_Item", i)); }
    QAction* Bar_Popup_Item(const char* popup, const char* key) {
        for (QAction* action : Window->Popup_Menu(popup)->actions())
            if (action->objectName() == key) return action;
        ADD_FAILURE() << key;
        return nullptr;
    }
    // The cast is to a reference, so an option dialog service of another type throws std::bad_cast
    // instead of giving null.
    Qt_Option_Dialogs& Dialogs() { return dynamic_cast<Qt_Option_Dialogs&>(*s().Option_Dialogs); }
    std::string Comment() { return Window->Status_Panel_Text("Marvok_comment"); }
};

// ---- The work area's popup ----------------------------------------------------------------

TEST_F(Window_Follows_Model, ThePopupsSelectionItemsFollowTheEditSelectGroupAndTheSelection) {
    // Covers three states in turn: no job, a step selected, and the selection cleared. Each later
    // state builds on the one before, so the blocks cannot be reordered.
    ASSERT_NE(Window, nullptr);
    // A new, empty job: nothing to select, so all three are off.
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Selection_Item(i)->isEnabled()) << i;
        EXPECT_FALSE(Selection_Item(i)->isChecked()) << i;
    }
    EXPECT_EQ(Selection_Item(2)->text(), "選択を進める(&A)");
    // Chosen all the same (a shortcut of the menu), a disabled item does nothing.
    Selection_Item(2)->trigger();
    Selection_Item(0)->trigger();
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;

    // A step selected from the popup: the group's enabled items become usable.
    Two_Steps();
    // The mouse move has to precede the press: the move finds the step under the pointer, and the
    // popup's select item then works on that step.
    d().Laser_Data_Target_Point = 1;
    const QPoint at = Picture_Twips(10, 5);
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
    ASSERT_TRUE(Popup_Item("popupmnu_Graph_Select_Item")->isEnabled());
    Popup_Item("popupmnu_Graph_Select_Item")->trigger();
    EXPECT_EQ(d().Laser_Data_Target_Point, 1);
    ASSERT_TRUE(d().Selected_Flag);
    // The upper 16 bits of the mask say which buttons are enabled and the lower 16 which are
    // pressed. Button i is bit 16 + i in the upper half, so 0x00050000 would enable items 0 and 2.
    // The value is unsigned to keep the bit work free of the sign.
    const uint32_t mask = static_cast<uint32_t>(Window->ToolBar_Mask(ToolBar_Group::EditSelect));
    int enabled = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Selection_Item(i)->isEnabled(), (mask & (1u << (16 + i))) != 0) << i;
        enabled += Selection_Item(i)->isEnabled() ? 1 : 0;
    }
    // The loop above would also pass with a mask of zero, so at least one item must really have
    // become usable.
    EXPECT_GT(enabled, 0);
    // The item the mask names pressed is checked, the others not.
    Window->Set_ToolBar_Mask(ToolBar_Group::EditSelect, static_cast<int32_t>((mask & 0xFFFF0000u) | 0x4u));
    // The new mask keeps the enabled half and replaces the pressed half with 0x4, which is 1 << 2,
    // so item 2 alone is checked.
    EXPECT_FALSE(Selection_Item(0)->isChecked());
    EXPECT_FALSE(Selection_Item(1)->isChecked());
    EXPECT_TRUE(Selection_Item(2)->isChecked());
    // Cleared from the popup: the selection goes and the items with it.
    Window->Set_ToolBar_Mask(ToolBar_Group::EditSelect, static_cast<int32_t>(mask));
    // The original mask is back by now. Item 1 is the one that clears the selection, and a trigger
    // on a disabled action would do nothing, so it must be enabled first.
    ASSERT_TRUE(Selection_Item(1)->isEnabled());
    Selection_Item(1)->trigger();
    EXPECT_FALSE(d().Selected_Flag);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Selection_Item(i)->isEnabled()) << i;
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
}

TEST_F(Window_Follows_Model, TheDrawingViewOffersTheClipboardCopyWhichCopiesThePicture) {
    ASSERT_NE(Window, nullptr);
    Two_Steps();
    // The dividing line belongs to the copy item: the two are shown and hidden together, so that
    // no loose separator is left in the design view.
    QAction* line = Popup_Item("popupmnu_Graph_dividedline4_Item");
    QAction* copy = Popup_Item("popupmnu_Graph_ClipboardCopy_Item");
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(copy->isVisible());

    Click("mnu_Mode_Draft");
    ASSERT_FALSE(Window->ToolBarModeDesign());
    EXPECT_TRUE(line->isVisible());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->isEnabled());
    // As the right button opens it over the view.
    const QPoint at(3000, 3000);
    // The runner is set between the move and the press because the press is what calls it. It
    // records the captions a user would see at that moment, leaving out hidden items and
    // separators.
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    QStringList shown;
    Window->Set_Popup_Runner([&](QMenu* menu) {
        for (QAction* a : menu->actions())
            if (a->isVisible() && !a->isSeparator()) shown << a->text();
        Grab(*menu, "popup_drawing_view");
    });
    emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
    EXPECT_TRUE(shown.contains("図面をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ")) << shown.join(",").toStdString();

    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    // Emptied first, so that an image found afterwards can only have come from the copy.
    clipboard->clear();
    copy->trigger();
    const QImage copied = clipboard->image();
    const QImage& picture = Window->picPicture().Image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), picture.size());
    // Images of different pixel formats do not compare equal, and the clipboard may hand back
    // another format. Converting both to RGB32 leaves just the colours to compare.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));

    Click("mnu_Mode_Design");
    ASSERT_TRUE(Window->ToolBarModeDesign());
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(copy->isVisible());
}

// ---- The edit-kind label ------------------------------------------------------------------

TEST_F(Window_Follows_Model, TheEditKindLabelIsHiddenInTheDrawingViewAndShownAfter) {
    ASSERT_NE(Window, nullptr);
    Two_Steps();
    QLabel* label = Window->SidePanel()->labelSelectMethod_Edit();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->isVisible());
    Click("mnu_Mode_Draft");
    EXPECT_FALSE(label->isVisible());
    // The window's own answer is checked beside the widget's visibility, as the two must agree in
    // both views.
    EXPECT_FALSE(Window->labelSelectMethod_Edit_Visible());
    Click("mnu_Mode_Design");
    EXPECT_TRUE(label->isVisible());
    EXPECT_TRUE(Window->labelSelectMethod_Edit_Visible());
}

// ---- The work-size dialog -------------------------------------------------------------------

TEST_F(Window_Follows_Model, TheWorkSizeMenuOpensItsDialogWhoseOKChangesTheWorkArea) {
    ASSERT_NE(Window, nullptr);
    // Searched by object name among the top-level menus; the pointer stays null when no menu has
    // that name.
    QMenu* menu = nullptr;
    for (QAction* top : Window->Menu_Bar()->actions())
        if (top->menu() && top->menu()->objectName() == "mnu_WorkSize") menu = top->menu();
    ASSERT_NE(menu, nullptr);
    QStringList keys, captions;
    for (QAction* a : menu->actions()) {
        keys << a->objectName();
        captions << (a->isSeparator() ? QString("-") : a->text());
    }
    // The lists are compared whole, so an item added, removed or moved in this menu fails here
    // too.
    EXPECT_EQ(keys, QStringList({"mnu_WorkSize_UpDown_C_Item(0)", "mnu_WorkSize_UpDown_C_Item(1)",
                                 "mnu_WorkSize_dividedline1_Item", "mnu_WorkSize_Setting_Item"}));
    EXPECT_EQ(captions.back(), "加工領域の設定(&S)");
    EXPECT_TRUE(Window->Menu_Action("mnu_WorkSize_Setting_Item")->isEnabled());
    // The menu has not been opened, so it is given its proper size before its picture is taken.
    menu->adjustSize();
    Grab(*menu, "menu_work_size");

    // The three values before the change: the size itself, the scale derived from it and the text
    // in the status bar. Each is compared after the dialog closes.
    const float size = d().WorkSize_mm;
    const float twips = d().Twip_per_mm;
    const std::string panel = Window->Status_Panel_Text("WorkSize");
    int opened = 0;
    // The runner receives the dialog while the menu click is still being handled, so the dialog is
    // used and confirmed before Click returns. An ASSERT in here leaves the lambda, not the test,
    // which is why the number of openings is checked outside.
    Dialogs().Runner = [&](Frame_Dialog& frame) {
        ++opened;
        auto& dialog = dynamic_cast<WorkSize_Setting_Dialog&>(frame);
        EXPECT_EQ(dialog.windowTitle(), "加工領域の設定");
        QSlider* slider = dialog.sliderWorkSize();
        // Visibility is asked relative to the dialog, so the answer holds even when the dialog
        // itself is not on the screen.
        ASSERT_TRUE(slider->isVisibleTo(&dialog));
        EXPECT_EQ(slider->value(), static_cast<int>(size));
        Grab(dialog, "work_size_dialog");
        slider->setFocus();
        // Home takes the slider to its minimum. The later check for a smaller size relies on the
        // starting size being above that minimum.
        QTest::keyClick(slider, Qt::Key_Home);
        EXPECT_EQ(slider->value(), slider->minimum());
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    };
    Click("mnu_WorkSize_Setting_Item");
    // The runner refers to local variables of this test, so it is removed before they go out of
    // scope.
    Dialogs().Runner = nullptr;
    EXPECT_EQ(opened, 1);
    EXPECT_LT(d().WorkSize_mm, size);
    EXPECT_NE(d().Twip_per_mm, twips);
    EXPECT_NE(Window->Status_Panel_Text("WorkSize"), panel);
}

// ---- The bars' details items ------------------------------------------------------------

struct Details_Case {
    // Both are object names. Popup also supplies the test's name, so it must keep its prefix and
    // differ from case to case.
    const char* Popup;
    const char* Item;
};

class Bar_Details : public Window_Follows_Model, public ::testing::WithParamInterface<Details_Case> {};

// Runs once for each bar, since both details items must open the same dialog on the same tab and
// have the same effect.
TEST_P(Bar_Details, AGridKindChangedThroughTheBarsDetailsItemIsDrawnAndListedAtOnce) {
    ASSERT_NE(Window, nullptr);
    Two_Steps();
    QComboBox* list = Window->SidePanel()->List("ComboDisplayGraphMethod");
    const int16_t kind = d().Details_Option_Graph_Display;
    ASSERT_EQ(list->currentIndex(), kind);
    // Picks a kind that differs from the present one: 0 becomes 1, and anything else, such as 2,
    // becomes 0. Choosing the same kind again would leave nothing to redraw.
    const int16_t other = kind == 0 ? int16_t{1} : int16_t{0};
    // A deep copy, so that drawing into the picture later cannot alter the image it is compared
    // with.
    const QImage before = Window->picPicture().Image().copy();
    // No tab has the index -1, so this value surviving means that the dialog was not opened.
    int tab = -1;
    Dialogs().Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Details_Option_Dialog&>(frame);
        tab = dialog.Tabs()->currentIndex();
        Choose(dialog.combo_Graph(), other);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    };
    Bar_Popup_Item(GetParam().Popup, GetParam().Item)->trigger();
    Dialogs().Runner = nullptr;
    // Tab indexes start at 0, so the dialog must have opened on its second tab.
    EXPECT_EQ(tab, 1);
    EXPECT_EQ(d().Details_Option_Graph_Display, other);
    EXPECT_EQ(list->currentIndex(), other);
    EXPECT_NE(Window->picPicture().Image(), before);
}

// The name drops the nine characters of "popupmnu_", which leaves Toolbar and Statusbar.
INSTANTIATE_TEST_SUITE_P(Both, Bar_Details,
                         ::testing::Values(Details_Case{"popupmnu_Toolbar", "popupmnu_Toolbar_Details_Item"},
                                           Details_Case{"popupmnu_Statusbar", "popupmnu_Statusbar_Details_Item"}),
                         [](const auto& info) { return std::string(info.param.Popup).substr(9); });

// ---- The toolbar's double-click ------------------------------------------------------------

TEST_F(Window_Follows_Model, ADoubleClickOnTheToolbarWritesItsTraceLinesAndDoesNothingElse) {
    ASSERT_NE(Window, nullptr);
    // The lambda is called on the spot, which lets the list of masks be filled in a loop and still
    // be const.
    const std::vector<int32_t> masks = [&] {
        std::vector<int32_t> m;
        for (ToolBar_Group g : All_Mask_Groups) m.push_back(Window->ToolBar_Mask(g));
        return m;
    }();
    Trace_Capture trace(*this);
    // On the bar itself, beside its buttons.
    QToolBar* bar = Window->MarvokToolbar();
    // The last pixel column at half height: a bar of 800 by 40 gives (799, 20).
    const QPointF at(bar->width() - 1, bar->height() / 2);
    QMouseEvent double_click(QEvent::MouseButtonDblClick, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                             Qt::NoModifier);
    // Sent straight to the bar and handled before the call returns, so the trace can be counted on
    // the next line.
    QApplication::sendEvent(bar, &double_click);
    // The bare tag matches two lines, the opening one and the closing one. The next check makes
    // sure that one of the two is the close.
    EXPECT_EQ(trace.Count("[Marvok:MarvokToolbar_DblClick]"), 2);
    EXPECT_EQ(trace.Count("[Marvok:MarvokToolbar_DblClick] End Sub"), 1);
    std::vector<int32_t> after;
    for (ToolBar_Group g : All_Mask_Groups) after.push_back(Window->ToolBar_Mask(g));
    EXPECT_EQ(after, masks);
    EXPECT_TRUE(Messages.Shown.empty());
}

// ---- A failed backup read ----------------------------------------------------------------

TEST_F(Window_Follows_Model, AFailedBackupReadRunsTheFileMenusNewWithItsHint) {
    ASSERT_NE(Window, nullptr);
    // Hints are switched on so that the File menu's command writes the hint line that is looked
    // for below.
    Window->ShowHint_Support = true;
    Two_Steps();
    // The drawn steps count as saved, so that no message beyond the three expected ones comes up.
    d().Saved_Flag = true;
    // The file is written to the path the program itself uses for its backup. It is closed before
    // the click so that the bytes are on disk when the program opens it.
    QFile broken(QString::fromStdString(d().BackUp_File_Path));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("0\r\n0\r\n0\r\n0\r\n1\r\n1\r\nFalse\r\n\r\nFalse\r\n\r\nx\r\n");
    broken.close();
    // The messages are listed in the order they come up. The first is a question and needs the
    // answer Yes for the read to be tried at all; the last reports the failure.
    Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを読み込む", Message_Answer::Yes);
    Messages.Expect("自動ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの読み込み");
    Messages.Expect("ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙ読み取り失敗");
    // Created after the setting up, so the counts below cover nothing but this one click.
    Trace_Capture trace(*this);
    Click("mnu_Tools_BackUp_Read_Item");
    EXPECT_TRUE(Messages.All_Expected_Shown());
    // New as the File menu runs it: its hint (which the new job's own start
    // clears again), then the new, empty job.
    EXPECT_EQ(trace.Count("[Marvok:mnu_File_C_Item_Click]"), 2);
    // Entry 0 of the File group is the name that New's hint is built from, together with its
    // shortcut letter N.
    const auto& file_names = Window->Commands().Names().ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::File)];
    EXPECT_EQ(trace.Count("HintString = " + Shortcut_Hint_Text(file_names[0], 'N')), 1);
    EXPECT_EQ(trace.Count("[Marvok:File_Operation]"), 2);
    // Two_Steps had put steps into the job, so a count of zero shows that the new job replaced it.
    EXPECT_EQ(d().Laser_Data_Counter, 0);
}

// ---- A click on the window ---------------------------------------------------------------

// A place of the area where no control lies, or (-1, -1).
QPoint Blank_Place(QWidget* area) {
    // Searches from the bottom right corner towards the top left in steps of 3 pixels, since
    // controls fill an area from its top. In an area of 100 by 50 the first place tried is (98,
    // 48), then (95, 48). An area no more than 2 pixels high or wide has no place to try.
    for (int y = area->height() - 2; y > 0; y -= 3)
        for (int x = area->width() - 2; x > 0; x -= 3)
            if (area->childAt(x, y) == nullptr) return {x, y};
    return {-1, -1};
}

TEST_F(Window_Follows_Model, AClickOnTheWindowsClientAreaShowsTheFocusKeyHint) {
    ASSERT_NE(Window, nullptr);
    Window->ShowHint_Support = true;
    // This letter is the one the hint shows after "Ctrl+", so the expected text below depends on
    // it.
    d().ShortCutKeyFocus[0] = 'F';
    const std::string hint = "(ﾂｰﾙﾊﾞｰ/ﾒﾆｭｰにﾌｫｰｶｽを移す)  Ctrl+Fでもﾌｫｰｶｽを移すことができます";
    // Below the side panel's frames, and wherever the layout leaves the client area bare.
    int clicked = 0;
    // The cast gives both list entries the same type, which the braces need to form a list.
    for (QWidget* area : {static_cast<QWidget*>(Window->SidePanel()), Window->Client()}) {
        const QPoint blank = Blank_Place(area);
        // An area wholly covered by controls is skipped. The check after the loop sees to it that
        // not every area was skipped.
        if (blank.x() < 0) continue;
        ++clicked;
        // Emptied before each click, so that the hint left by the previous area cannot pass for a
        // new one.
        Window->Set_Comment("", "");
        QTest::mouseClick(area, Qt::LeftButton, {}, blank);
        EXPECT_EQ(Comment(), hint) << area->objectName().toStdString();
    }
    ASSERT_GT(clicked, 0) << "no place of the client area without a control";
    // A click on a control is the control's own.
    Window->Set_Comment("", "");
    // With no position given, QTest clicks the middle of the label.
    QTest::mouseClick(Window->SidePanel()->labelSelectMethod_Edit(), Qt::LeftButton);
    EXPECT_EQ(Comment(), "");
    // In the drawing view the hint is not shown.
    Click("mnu_Mode_Draft");
    Window->Set_Comment("", "");
    QTest::mouseClick(Window->SidePanel(), Qt::LeftButton, {}, Blank_Place(Window->SidePanel()));
    EXPECT_EQ(Comment(), "");
    Click("mnu_Mode_Design");
}

// ---- The end: the viewers ------------------------------------------------------------------

TEST_F(Window_Follows_Model, TheEndProcessReleasesAndClosesBothViewers) {
    ASSERT_NE(Window, nullptr);
    Click("mnu_Tools_DisplayNCData_Item");
    Click("mnu_Tools_DebugLaserData_Item");
    // A QPointer turns null when its widget is deleted, so the viewers can still be asked about
    // after the end has closed them.
    QPointer<QWidget> nc = Window->Menu_Commands().NC_Viewer_Window();
    QPointer<QWidget> debug = Window->Menu_Commands().Debug_Viewer_Window();
    ASSERT_FALSE(nc.isNull());
    ASSERT_FALSE(debug.isNull());
    EXPECT_EQ(nc->parentWidget(), Window);
    EXPECT_TRUE(nc->isVisible());
    EXPECT_TRUE(debug->isVisible());
    // These flags mark the viewers as in use. They are checked as set here so that finding them
    // cleared later means something.
    ASSERT_TRUE(d().NC_Data_Indication_Flag);
    ASSERT_TRUE(d().Program_Debug_Flag);

    d().Saved_Flag = true;
    // Without kept window positions a closed viewer is given up at once.
    Window->SaveFormDisplayPosition = false;
    Exit();
    // Closed as their own close closes them: released, given up, unchecked.
    EXPECT_FALSE(d().NC_Data_Indication_Flag);
    EXPECT_FALSE(d().Program_Debug_Flag);
    for (QWidget* viewer : {nc.data(), debug.data()}) {
        // A viewer may already be deleted at this point. One that still exists must be hidden and
        // no longer belong to the main window.
        if (viewer == nullptr) continue;
        EXPECT_FALSE(viewer->isVisible());
        EXPECT_EQ(viewer->parentWidget(), nullptr);
    }
    EXPECT_FALSE(Window->Menu_Checked(Menu_Item::Tools_DisplayNCData));
    EXPECT_FALSE(Window->Menu_Checked(Menu_Item::Tools_DebugLaserData));
    // deleteLater takes effect in an event loop, and none runs here, so the pending deletions are
    // carried out by hand before the pointers are checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(nc.isNull());
    EXPECT_TRUE(debug.isNull());
    // Tells the fixture's destructor that the program has already ended. It comes last because the
    // menu checks above still use the window.
    Window = nullptr;
}

// ---- The start: the splash ----------------------------------------------------------------

// Where the splash stood at each change of its parent during the start-up.
struct Splash_Watch : QObject {
    // One entry for each change of parent. Enabled begins as true and is overwritten if the splash
    // is enabled or disabled before the next change.
    struct Seen {
        QWidget* Parent;
        bool Tool;
        bool Enabled;
    };
    std::vector<Seen> Changes;
    // Returns false throughout, so the splash still handles its events itself and the watching
    // does not alter the start-up.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ParentChange) {
            auto* splash = static_cast<QWidget*>(watched);
            QWidget* parent = splash->parentWidget();
            // Qt delivers this event after the change, so parentWidget already gives the new
            // parent. A window type is a value made of several bits, so it is compared under the
            // mask instead of being tested as a single flag.
            Changes.push_back({parent, (splash->windowFlags() & Qt::WindowType_Mask) == Qt::Tool, true});
        } else if (event->type() == QEvent::EnabledChange) {
            // A change that comes before the first change of parent has no entry to belong to and
            // is dropped.
            if (!Changes.empty()) Changes.back().Enabled = static_cast<QWidget*>(watched)->isEnabled();
        }
        return false;
    }
};

TEST(Window_Follows_Model_Start, TheSplashIsOwnedByTheMainWindowWhileTheStartUpRunsThenReleased) {
    // Built without the fixture, because the splash has to be watched before the start-up runs,
    // and the fixture's constructor would already have completed it.
    testing::Running_Program p;
    p.App->Start();
    Splash_Window* splash = p.App->Splash();
    ASSERT_NE(splash, nullptr);
    Splash_Watch watch;
    splash->installEventFilter(&watch);
    // The timer is stopped and its handler called directly, so the start-up runs once, inside this
    // call, without waiting.
    splash->SplashTimer().stop();
    splash->Form().SplashTimer_Timer();
    p.Window = p.App->Main_Window();
    ASSERT_NE(p.Window, nullptr);
    // Exactly two changes: the main window takes the splash, then lets it go. The entries are read
    // by index below, so the count must hold first.
    ASSERT_EQ(watch.Changes.size(), 2u);
    EXPECT_EQ(watch.Changes[0].Parent, p.Window);
    EXPECT_TRUE(watch.Changes[0].Tool);
    // The main window is disabled while the start-up runs; the splash is not.
    EXPECT_TRUE(watch.Changes[0].Enabled);
    EXPECT_EQ(watch.Changes[1].Parent, nullptr);
    EXPECT_TRUE(p.Window->isEnabled());
    // The splash is deleted through the event queue, so it is gone only once the pending deletions
    // have been carried out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(p.App->Splash(), nullptr);
    // No fixture ends this program, so the job is marked as saved and the end is run here.
    p.d().Saved_Flag = true;
    p.Exit();
}

}  // namespace
}  // namespace marvok
