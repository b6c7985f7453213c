// Keys and the keyboard focus in the windows of the started program: the
// focus after an input error box, Enter on a focused button, and Ctrl keys
// in the boxes that take only the characters of a number.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

#include "engine/nc/nc_block_regeneration.h"
#include "engine/ui/make_sure_dialog.h"
#include "files/job_file_procedures.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/customise_dialog.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "options/ui/backup_setting_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Started : ::testing::Test, testing::Running_Program {
    Started() {
        Start();
        dialogs = dynamic_cast<Qt_Option_Dialogs*>(s().Option_Dialogs);
    }
    ~Started() override {
        if (dialogs != nullptr) dialogs->Runner = nullptr;
        if (Window == nullptr) return;
        // A job changed by the test: the end asks to save it.
        if (!d().Saved_Flag) Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
        Exit();
    }
    // The window shown and active, as the operator finds it.
    static void Bring_Up(QWidget* window) {
        window->show();
        window->raise();
        window->activateWindow();
        QApplication::processEvents();
    }
    Qt_Option_Dialogs* dialogs = nullptr;
};

// ---- The focus after an input error box ---------------------------------------------------------

struct Fault_Case {
    const char* Name;
    int16_t Operation;
    int Row;
    const char* X;
    const char* Y;
    const char* Title;
};

class Focus_After_Error : public Started, public ::testing::WithParamInterface<Fault_Case> {};

TEST_P(Focus_After_Error, ThePalettesActiveWithTheFocusInTheBadBox) {
    const Fault_Case& c = GetParam();
    Numerical_Input_Window* palette = Numerical();
    ASSERT_NE(palette, nullptr);
    Bring_Up(palette);
    Operation(c.Operation);
    Type(c.Row, QString::fromUtf8(c.X), c.Y != nullptr ? QString::fromUtf8(c.Y) : QString());
    // The box is the main window's child: while it is open, and when it
    // closes, the main window is the active one.
    Messages.Expect(c.Title);
    Messages.On_Show = [this](const Message_Box_Request&) {
        Window->activateWindow();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), Window);
    };
    palette->cmdOK()->setFocus();
    QTest::keyClick(palette->cmdOK(), Qt::Key_Return);
    Messages.On_Show = nullptr;
    QApplication::processEvents();
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(QApplication::activeWindow(), palette);
    QComboBox* bad = palette->X(c.Row);
    EXPECT_EQ(palette->focusWidget(), bad);
    EXPECT_TRUE(bad->hasFocus());
    // The next keys reach the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "9");
    EXPECT_TRUE(bad->currentText().endsWith('9')) << bad->currentText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Faults, Focus_After_Error,
    ::testing::Values(Fault_Case{"EndXNotANumber", Op_Straight_Cut, NifEnd_Index, "abc", "10", "数値設定 ｴﾗｰ"},
                      Fault_Case{"DelimiterInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index, "G04,P1",
                                 nullptr, "文字設定 ｴﾗｰ"},
                      // Moves the reader cannot follow.
                      Fault_Case{"ReferenceReturnInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index,
                                 "G28X0.Y0.", nullptr, "数値設定 ｴﾗｰ"},
                      Fault_Case{"VariableInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index,
                                 "G01X#1Y#2", nullptr, "数値設定 ｴﾗｰ"},
                      Fault_Case{"LocalFrameInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index,
                                 "G52X100.Y0.", nullptr, "数値設定 ｴﾗｰ"},
                      // Words that change how the blocks after them are read.
                      Fault_Case{"InchValuesInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index, "G70",
                                 nullptr, "数値設定 ｴﾗｰ"},
                      Fault_Case{"CallInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index, "M98P1000",
                                 nullptr, "数値設定 ｴﾗｰ"},
                      Fault_Case{"BranchInTypedCode", Op_Code_Direct, NifCodeReferenceDirect_Index, "GOTO10",
                                 nullptr, "数値設定 ｴﾗｰ"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Typed code whose fault shows only where the modify stores it: read at
// the arc it replaces it is no step, but after the cut before the arc it is
// a cut with a negative feed speed. OK reads it there and refuses it with
// one box, before any question; the palette is then active with the focus
// in the code.
TEST_F(Started, TypedCodeRefusedWhereItIsStoredLeavesTheFocusInTheCode) {
    Numerical_Input_Window* palette = Numerical();
    ASSERT_NE(palette, nullptr);
    Laser_Data_Type& cut = d().Laser_Data[1];
    cut.Operation = cut.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
    cut.Start_mm = {0, 0};
    cut.End_mm = {90, 40};
    Laser_Data_Type& arc = d().Laser_Data[2];
    arc.Operation = arc.Sub_Operation.Sub_Operation_Code = Op_Arc_CCW;
    arc.Start_mm = {90, 40};
    arc.End_mm = {100, 50};
    arc.Center_mm = {90, 50};
    arc.Radius_mm = 10;
    Laser_Data_Type& last = d().Laser_Data[3];
    last.Operation = last.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
    last.Start_mm = {100, 50};
    last.End_mm = {120, 50};
    d().Laser_Data_Counter = d().Laser_Data_Trace_Point = 3;
    Regenerate_NC_Blocks(d(), s());
    arc.Selected = true;
    d().Selected_Flag = true;
    d().Laser_Data_Target_Point = 2;
    Window->Form_Resize();
    Window->Display_ToolBar();
    const std::vector<Laser_Data_Type> job(d().Laser_Data.begin(), d().Laser_Data.begin() + 4);

    Bring_Up(palette);
    palette->ComboEdit()->setCurrentIndex(Edit_Modify);
    emit palette->ComboEdit()->activated(Edit_Modify);
    Operation(Op_Code_Direct);
    Type(NifStart_Index, "100", "50");
    Type(NifCodeReferenceDirect_Index, "X20.Y10.F-5");
    Messages.Expect("数値設定 ｴﾗｰ");
    Messages.On_Show = [this](const Message_Box_Request&) {
        Window->activateWindow();
        QApplication::processEvents();
    };
    palette->cmdOK()->setFocus();
    QTest::keyClick(palette->cmdOK(), Qt::Key_Return);
    Messages.On_Show = nullptr;
    QApplication::processEvents();
    EXPECT_TRUE(Make_Sure.All_Expected_Shown());
    EXPECT_TRUE(Messages.All_Expected_Shown());
    EXPECT_EQ(std::vector<Laser_Data_Type>(d().Laser_Data.begin(), d().Laser_Data.begin() + 4), job);
    EXPECT_EQ(d().Laser_Data_Counter, 3);
    EXPECT_EQ(QApplication::activeWindow(), palette);
    QComboBox* code = palette->X(NifCodeReferenceDirect_Index);
    EXPECT_EQ(palette->focusWidget(), code);
    EXPECT_TRUE(code->hasFocus());
    // Nothing was edited: the text stays to be mended, the job unmarked.
    EXPECT_EQ(code->currentText(), QString("X20.Y10.F-5"));
    EXPECT_TRUE(d().Saved_Flag);
}

// Typed code that ends the program before steps of the job would leave them
// past its end: OK refuses it, naming the end, with the palette active, the
// focus in the code and the job as it was.
TEST_F(Started, TypedCodeEndingTheProgramBeforeStepsLeavesTheFocusInTheCode) {
    Numerical_Input_Window* palette = Numerical();
    ASSERT_NE(palette, nullptr);
    for (int i : {1, 2}) {
        Laser_Data_Type& cut = d().Laser_Data[static_cast<std::size_t>(i)];
        cut.Operation = cut.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
        cut.Start_mm = i == 1 ? Coordinates_Type{0, 0} : Coordinates_Type{10, 10};
        cut.End_mm = i == 1 ? Coordinates_Type{10, 10} : Coordinates_Type{20, 10};
    }
    d().Laser_Data_Counter = d().Laser_Data_Trace_Point = 2;
    d().Laser_Data_Target_Point = 1;
    Regenerate_NC_Blocks(d(), s());
    Window->Form_Resize();
    Window->Display_ToolBar();
    const std::vector<Laser_Data_Type> job(d().Laser_Data.begin(), d().Laser_Data.begin() + 3);

    Bring_Up(palette);
    Operation(Op_Code_Direct);
    Type(NifStart_Index, "10", "10");
    Type(NifCodeReferenceDirect_Index, "M30");
    Messages.Expect("数値設定 ｴﾗｰ");
    Messages.On_Show = [this](const Message_Box_Request&) {
        Window->activateWindow();
        QApplication::processEvents();
    };
    palette->cmdOK()->setFocus();
    QTest::keyClick(palette->cmdOK(), Qt::Key_Return);
    Messages.On_Show = nullptr;
    QApplication::processEvents();
    ASSERT_TRUE(Messages.All_Expected_Shown());
    EXPECT_NE(Messages.Shown.at(0).Text.find("ﾜｰﾄﾞ(M30)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く"), std::string::npos)
        << Messages.Shown.at(0).Text;
    EXPECT_EQ(std::vector<Laser_Data_Type>(d().Laser_Data.begin(), d().Laser_Data.begin() + 3), job);
    EXPECT_EQ(d().Laser_Data_Counter, 2);
    EXPECT_EQ(QApplication::activeWindow(), palette);
    QComboBox* code = palette->X(NifCodeReferenceDirect_Index);
    EXPECT_EQ(palette->focusWidget(), code);
    EXPECT_TRUE(code->hasFocus());
    EXPECT_EQ(code->currentText(), QString("M30"));
    EXPECT_TRUE(d().Saved_Flag);
}

// A job file whose steps end the program, inserted before steps of the
// job: after the open dialog and the read the main window is active, and the
// refusal gives the focus back to the palette, in the file insert's own box
// (the row showing where the file goes), as every other refusal does. The
// box names the file's step that ends the program, not a greyed row, and
// the read's note has left the status bar.
TEST_F(Started, AFileInsertRefusedAfterItsReadLeavesTheFocusInThePalette) {
    Numerical_Input_Window* palette = Numerical();
    ASSERT_NE(palette, nullptr);
    for (int i : {1, 2}) {
        Laser_Data_Type& cut = d().Laser_Data[static_cast<std::size_t>(i)];
        cut.Operation = cut.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
        cut.Start_mm = i == 1 ? Coordinates_Type{0, 0} : Coordinates_Type{10, 10};
        cut.End_mm = i == 1 ? Coordinates_Type{10, 10} : Coordinates_Type{20, 10};
    }
    // The file: the two cuts and the program's end after them.
    Laser_Data_Type& end = d().Laser_Data[3];
    end.Operation = end.Sub_Operation.Sub_Operation_Code = Op_Code_Direct;
    end.CodeDirectInput = true;
    end.CodeDirectStrings = "M30;";
    end.Start_mm = end.End_mm = {20, 10};
    d().Laser_Data_Counter = d().Laser_Data_Trace_Point = d().Laser_Data_Target_Point = 3;
    Regenerate_NC_Blocks(d(), s());
    Window->Data_File_Path = Path("ending.mk3");
    ASSERT_TRUE(File_Write_Marvok_Data(d(), s()));
    // The job: the two cuts, the first selected, the file to go in after it.
    d().Laser_Data_Counter = d().Laser_Data_Trace_Point = 2;
    d().Laser_Data_Target_Point = 1;
    d().Laser_Data[1].Selected = true;
    d().Selected_Flag = true;
    Window->Form_Resize();
    Window->Display_ToolBar();

    Bring_Up(palette);
    Click(Menu_Array_Key("mnu_Edit_C_Item", Edit_File_Insert));
    ASSERT_EQ(palette->ComboEdit()->currentIndex(), Edit_File_Insert);
    const std::vector<Laser_Data_Type> job(d().Laser_Data.begin(), d().Laser_Data.begin() + 3);
    QComboBox* insertion_row = palette->X(NifCoordinates_Index);
    ASSERT_TRUE(insertion_row->isEnabled());
    ASSERT_FALSE(palette->X(NifStart_Index)->isEnabled());
    Chooser.Expect(Path("ending.mk3"));
    Messages.Expect("数値設定 ｴﾗｰ");
    std::string note_at_the_box;
    Messages.On_Show = [&](const Message_Box_Request&) {
        note_at_the_box = Window->Status_Panel_Text("Marvok_comment");
        Window->activateWindow();
        QApplication::processEvents();
    };
    palette->cmdOK()->setFocus();
    QTest::keyClick(palette->cmdOK(), Qt::Key_Return);
    Messages.On_Show = nullptr;
    QApplication::processEvents();

    EXPECT_TRUE(Chooser.All_Expected_Shown());
    ASSERT_TRUE(Messages.All_Expected_Shown());
    const std::string& told = Messages.Shown.at(0).Text;
    EXPECT_NE(told.find("内容  ﾜｰﾄﾞ(M30)でﾌﾟﾛｸﾞﾗﾑが終了した後にﾃﾞｰﾀが続く"), std::string::npos) << told;
    EXPECT_TRUE(told.ends_with("場所  " + Path("ending.mk3") + " のﾃﾞｰﾀ番号3")) << told;
    EXPECT_EQ(told.find("場所  始点"), std::string::npos) << told;
    EXPECT_EQ(std::vector<Laser_Data_Type>(d().Laser_Data.begin(), d().Laser_Data.begin() + 3), job);
    EXPECT_EQ(d().Laser_Data_Counter, 2);
    EXPECT_EQ(QApplication::activeWindow(), palette);
    EXPECT_EQ(palette->focusWidget(), insertion_row);
    EXPECT_TRUE(insertion_row->hasFocus());
    EXPECT_EQ(note_at_the_box, "");
    EXPECT_EQ(Window->Status_Panel_Text("Marvok_comment"), "");
}

// A settings dialog's refused value: the dialog is active with the focus in
// the box.
TEST_F(Started, ARefusedBackupIntervalLeavesTheFocusInItsBox) {
    ASSERT_NE(dialogs, nullptr);
    bool opened = false;
    dialogs->Runner = [&](Frame_Dialog& frame) {
        auto* dialog = dynamic_cast<BackUp_Setting_Dialog*>(&frame);
        ASSERT_NE(dialog, nullptr);
        opened = true;
        Bring_Up(dialog);
        if (!dialog->chkBackUp()->isChecked()) dialog->chkBackUp()->click();
        QLineEdit* box = dialog->text_BackUp_Time();
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, "x");
        Messages.Expect("数値設定 ｴﾗｰ");
        Messages.On_Show = [this](const Message_Box_Request&) {
            Window->activateWindow();
            QApplication::processEvents();
        };
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        Messages.On_Show = nullptr;
        QApplication::processEvents();
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), dialog);
        EXPECT_EQ(QApplication::focusWidget(), box);
        QTest::mouseClick(dialog->cmdCancel(), Qt::LeftButton);
    };
    s().Option_Dialogs->Show_BackUp_Setting();
    dialogs->Runner = nullptr;
    EXPECT_TRUE(opened);
    EXPECT_TRUE(Messages.All_Expected_Shown());
}

// ---- Enter on a focused button ------------------------------------------------------------------

// The buttons of a window that the keyboard reaches.
std::vector<QAbstractButton*> Keyboard_Buttons(QWidget& window) {
    std::vector<QAbstractButton*> buttons;
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
        if (!b->isVisibleTo(&window) || !b->isEnabled() || (b->focusPolicy() & Qt::TabFocus) == 0) continue;
        buttons.push_back(b);
    }
    return buttons;
}

struct Button_Window_Case {
    const char* Name;
    // Opens the window and hands it to `act`, which may close it.
    std::function<void(Started&, const std::function<void(QWidget&)>&)> Open;
    std::size_t Buttons;  // how many buttons the keyboard reaches
    std::function<void(Started&)> Before = nullptr;
    // A button whose click refuses the window's empty boxes with a box.
    const char* Refusing_Button = nullptr;
};

template <typename Show>
std::function<void(Started&, const std::function<void(QWidget&)>&)> Option_Dialog(Show show) {
    return [show](Started& p, const std::function<void(QWidget&)>& act) {
        ASSERT_NE(p.dialogs, nullptr);
        bool opened = false;
        p.dialogs->Runner = [&](Frame_Dialog& frame) {
            opened = true;
            Started::Bring_Up(&frame);
            act(frame);
            if (frame.isVisible()) frame.reject();
        };
        show(*p.s().Option_Dialogs);
        p.dialogs->Runner = nullptr;
        EXPECT_TRUE(opened);
    };
}

class Enter_On_Buttons : public Started, public ::testing::WithParamInterface<Button_Window_Case> {};

// Each button in turn, in a window opened anew: Enter on the focused button
// clicks that button once, and no other.
TEST_P(Enter_On_Buttons, EnterPressesTheFocusedButtonAlone) {
    const Button_Window_Case& c = GetParam();
    if (c.Before) c.Before(*this);
    std::size_t count = 0;
    c.Open(*this, [&](QWidget& window) { count = Keyboard_Buttons(window).size(); });
    ASSERT_EQ(count, c.Buttons);
    for (std::size_t i = 0; i < count; ++i) {
        // A file chooser that the button may open is cancelled.
        Chooser.Expect(std::nullopt);
        c.Open(*this, [&](QWidget& window) {
            const std::vector<QAbstractButton*> buttons = Keyboard_Buttons(window);
            ASSERT_EQ(buttons.size(), count);
            std::vector<int> clicks(count, 0);
            for (std::size_t k = 0; k < count; ++k)
                QObject::connect(buttons[k], &QAbstractButton::clicked, &window, [&clicks, k] { ++clicks[k]; });
            QAbstractButton* button = buttons[i];
            const std::string name = button->text().isEmpty() ? button->objectName().toStdString()
                                                              : button->text().toStdString();
            if (c.Refusing_Button != nullptr && button->text() == QString::fromUtf8(c.Refusing_Button))
                Messages.Expect("数値設定 ｴﾗｰ");
            button->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(button->hasFocus()) << name;
            QTest::keyClick(button, Qt::Key_Return);
            std::vector<int> expected(count, 0);
            expected[i] = 1;
            EXPECT_EQ(clicks, expected) << c.Name << ": " << name;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, Enter_On_Buttons,
    ::testing::Values(
        Button_Window_Case{"BackUpSetting", Option_Dialog([](Option_Dialogs_Port& o) { o.Show_BackUp_Setting(); }), 2},
        Button_Window_Case{"WorkSizeSetting", Option_Dialog([](Option_Dialogs_Port& o) { o.Show_WorkSize_Setting(); }),
                           3},
        Button_Window_Case{"EditDetailsOption",
                           Option_Dialog([](Option_Dialogs_Port& o) { o.Show_Edit_Details_Option(0); }), 3},
        Button_Window_Case{"MarvokSetting", Option_Dialog([](Option_Dialogs_Port& o) { o.Show_Marvok_Setting(); }), 3},
        Button_Window_Case{"NCDetailsOption",
                           Option_Dialog([](Option_Dialogs_Port& o) { o.Show_NC_Details_Option(0); }), 3},
        // With "Enter moves the focus" on, Enter moves on from the origin
        // dialog's buttons too, as the operator chose; off, it presses them.
        Button_Window_Case{"OriginSet", Option_Dialog([](Option_Dialogs_Port& o) { o.Show_Origin_Set_Form(); }), 2,
                           [](Started& p) { p.Window->MoveFocus_by_ReturnKey_Support = false; }, "OK"},
        Button_Window_Case{"SoundFileSelect",
                           Option_Dialog([](Option_Dialogs_Port& o) { o.Show_SoundFile_Select(); }), 3},
        Button_Window_Case{"DetailsOption", Option_Dialog([](Option_Dialogs_Port& o) { o.Show_Details_Option(0); }),
                           3},
        Button_Window_Case{"NumericalInputPalette",
                           [](Started& p, const std::function<void(QWidget&)>& act) {
                               Numerical_Input_Window* palette = p.Numerical();
                               ASSERT_NE(palette, nullptr);
                               Started::Bring_Up(palette);
                               act(*palette);
                           },
                           1, nullptr, "OK"},
        Button_Window_Case{"EditConfirmation",
                           [](Started& p, const std::function<void(QWidget&)>& act) {
                               Make_Sure_Dialog dialog(p.Window);
                               Started::Bring_Up(&dialog);
                               act(dialog);
                           },
                           2},
        Button_Window_Case{"ToolbarCustomise",
                           [](Started& p, const std::function<void(QWidget&)>& act) {
                               Customise_Dialog dialog({"File_New", "|", "File_Open"}, p.Window);
                               Started::Bring_Up(&dialog);
                               act(dialog);
                           },
                           5}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Ctrl keys in the boxes that take only a number ---------------------------------------------

enum class Number_Box { Reference_Line_X, Reference_Line_Y, Palette_End_X, Palette_End_Y };

struct Ctrl_Case {
    Number_Box Box;
    Qt::Key Key;
};

class Ctrl_Keys_In_Number_Boxes : public Started, public ::testing::WithParamInterface<Ctrl_Case> {
protected:
    // The box with the focus, as the operator left it: the palette's with
    // the key filter on and a typed number, the side panel's as they are.
    QWidget* Prepare(Number_Box box) {
        if (box == Number_Box::Reference_Line_X || box == Number_Box::Reference_Line_Y) {
            Bring_Up(Window);
            QLineEdit* line = box == Number_Box::Reference_Line_X ? Window->SidePanel()->TextBasicLineX()
                                                                  : Window->SidePanel()->TextBasicLineY();
            line->setFocus();
            QApplication::processEvents();
            return line;
        }
        Window->NumericalInputForm_Key_Support = true;
        Numerical_Input_Window* palette = Numerical();
        Bring_Up(palette);
        Operation(Op_Straight_Cut);
        Type(NifEnd_Index, "30", "40");
        QComboBox* combo = box == Number_Box::Palette_End_X ? palette->X(NifEnd_Index) : palette->Y(NifEnd_Index);
        combo->setFocus();
        QApplication::processEvents();
        return combo;
    }
    static QString Text_Of(QWidget* box) {
        if (auto* line = qobject_cast<QLineEdit*>(box)) return line->text();
        return static_cast<QComboBox*>(box)->currentText();
    }
};

// The key is made a shortcut of the program for the case, so that its
// running shows: in the side panel's boxes "delete the last step", in the
// palette's (which that would refill) "focus to the main window". The box
// keeps its text, and none of the toolkit's own meanings of the key (paste,
// cut, undo, delete ...) reach it.
TEST_P(Ctrl_Keys_In_Number_Boxes, TheShortcutRunsAndTheBoxKeepsItsText) {
    const Ctrl_Case& c = GetParam();
    const bool palette = c.Box == Number_Box::Palette_End_X || c.Box == Number_Box::Palette_End_Y;
    const auto clear = [](auto& keys) {
        for (auto& k : keys) k = ShortCutKey_None;
    };
    clear(d().ShortCutKeyFocus);
    clear(d().ShortCutKeyFile);
    clear(d().ShortCutKeyUndo);
    clear(d().ShortCutKeyEditSelect);
    clear(d().ShortCutKeyEdit);
    clear(d().ShortCutKeyDeleteBack);
    clear(d().ShortCutKeyOperation);
    clear(d().ShortCutKeyTrace);
    (palette ? d().ShortCutKeyFocus[0] : d().ShortCutKeyDeleteBack[0]) = static_cast<int16_t>(c.Key);
    Two_Steps();
    // What a paste would bring in: letters the key filter refuses.
    QApplication::clipboard()->setText(QStringLiteral("abc"));

    QWidget* box = Prepare(c.Box);
    ASSERT_TRUE(box->hasFocus());
    const QString before = Text_Of(box);
    const int16_t steps = d().Laser_Data_Counter;
    // Selected, as the box leaves its text when the focus arrives: where
    // each editing key would act.
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    QTest::keyClick(QApplication::focusWidget(), c.Key, Qt::ControlModifier);
    QApplication::processEvents();

    EXPECT_EQ(Text_Of(box), before);
    if (palette) {
        EXPECT_EQ(QApplication::activeWindow(), Window) << "the shortcut did not run";
    } else {
        EXPECT_EQ(d().Laser_Data_Counter, steps - 1) << "the shortcut did not run";
        // Undo after the Ctrl key brings back no text of the toolkit's either.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Text_Of(box), before);
    }
    d().Saved_Flag = true;
}

std::vector<Ctrl_Case> Ctrl_Cases() {
    std::vector<Ctrl_Case> cases;
    for (Number_Box box : {Number_Box::Reference_Line_X, Number_Box::Reference_Line_Y, Number_Box::Palette_End_X,
                           Number_Box::Palette_End_Y})
        for (Qt::Key key : {Qt::Key_D, Qt::Key_K, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_H, Qt::Key_A, Qt::Key_U,
                            Qt::Key_R})
            cases.push_back({box, key});
    return cases;
}

std::string Ctrl_Case_Name(const ::testing::TestParamInfo<Ctrl_Case>& info) {
    static const char* const names[] = {"ReferenceLineX", "ReferenceLineY", "PaletteEndX", "PaletteEndY"};
    return std::string(names[static_cast<int>(info.param.Box)]) + "_Ctrl" +
           static_cast<char>('A' + (info.param.Key - Qt::Key_A));
}

INSTANTIATE_TEST_SUITE_P(Boxes, Ctrl_Keys_In_Number_Boxes, ::testing::ValuesIn(Ctrl_Cases()), Ctrl_Case_Name);

// The other ways round the key filter are shut while it is on: paste on
// Shift+Insert, composed text and text dropped on the box.
TEST_F(Started, NoPasteNorComposedTextGetsPastTheReferenceLineBoxsFilter) {
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    Bring_Up(Window);
    QLineEdit* line = Window->SidePanel()->TextBasicLineX();
    line->setFocus();
    const QString before = line->text();
    QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(line->text(), before);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("ａｂ"));
    QApplication::sendEvent(line, &composed);
    EXPECT_EQ(line->text(), before);
}

}  // namespace
}  // namespace marvok
