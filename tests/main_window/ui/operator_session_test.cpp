// One whole working session as an operator runs it on the program that
// main() puts together: start, steps typed into the palettes, a reference
// line and steps based on it, a group selected with the pointer and deleted,
// undo and redo, the job saved and read back both ways, and the settings
// kept over an exit and a new start. After every part the job and the
// picture must still agree with each other.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "common/ui/work_area_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "numeric_input/ui/basic_line_question_dialogs.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_option_window.h"
#include "numeric_input/ui/qt_basic_line_questions.h"
#include "options/ui/details_option_dialog.h"
#include "options/ui/marvok_setting_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

using testing::Program_Ended;

std::string Point_Text(const Coordinates_Type& p) {
    return "(" + std::to_string(p.X) + ", " + std::to_string(p.Y) + ")";
}

std::string Step_Text(const Laser_Data_Type& s) {
    return "op " + std::to_string(s.Operation) + " " + Point_Text(s.Start_mm) + " -> " + Point_Text(s.End_mm) +
           " centre " + Point_Text(s.Center_mm) + " r " + std::to_string(s.Radius_mm) + " group " +
           std::to_string(s.Group) + " option " + std::to_string(s.Option.Option_Code[0]) + "," +
           std::to_string(s.Option.Option_Code[1]) + "," + std::to_string(s.Option.Option_Code[2]) + " [" +
           s.CodeDirectStrings + "|" + s.ReferenceDirectStrings + "]";
}

// The fields in which two records differ, by name.
std::string Differences(const Laser_Data_Type& a, const Laser_Data_Type& b) {
    std::string out;
    const auto field = [&out](bool same, const char* name) {
        if (!same) out += std::string(out.empty() ? "" : ", ") + name;
    };
    field(a.CodeDirectInput == b.CodeDirectInput, "CodeDirectInput");
    field(a.CodeDirectStrings == b.CodeDirectStrings, "CodeDirectStrings");
    field(a.ReferenceDirectInput == b.ReferenceDirectInput, "ReferenceDirectInput");
    field(a.ReferenceDirectStrings == b.ReferenceDirectStrings, "ReferenceDirectStrings");
    field(a.Operation == b.Operation, "Operation");
    field(a.Option == b.Option, "Option");
    field(a.Start_mm == b.Start_mm, "Start_mm");
    field(a.End_mm == b.End_mm, "End_mm");
    field(a.Center_mm == b.Center_mm, "Center_mm");
    field(a.Radius_mm == b.Radius_mm, "Radius_mm");
    field(a.Base_Index == b.Base_Index, "Base_Index");
    field(a.ForwardingSpeed == b.ForwardingSpeed, "ForwardingSpeed");
    field(a.Sub_Operation.Sub_Operation_Code == b.Sub_Operation.Sub_Operation_Code, "Sub_Operation_Code");
    field(a.Sub_Operation.Sub_Option_Code == b.Sub_Operation.Sub_Option_Code, "Sub_Option_Code");
    field(a.Sub_Operation.Displacement_Pointer == b.Sub_Operation.Displacement_Pointer, "Displacement_Pointer");
    field(a.Sub_Operation.Sub_Base_Index == b.Sub_Operation.Sub_Base_Index, "Sub_Base_Index");
    field(a.Group == b.Group, "Group");
    field(a.Hide_DraftMode == b.Hide_DraftMode, "Hide_DraftMode");
    field(a.Selected == b.Selected, "Selected");
    return out;
}

bool Typed(const Laser_Data_Type& s) { return s.CodeDirectInput || s.ReferenceDirectInput; }

struct Operator_Session : ::testing::Test, testing::Running_Program {
    // ---- What the operator does with the keys and the pointer ----------------------------

    void OK() { QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton); }
    void Menu(const std::string& key) {
        QAction* action = Window->Menu_Action(key);
        ASSERT_NE(action, nullptr) << key;
        ASSERT_TRUE(action->isEnabled()) << key;
        action->trigger();
    }
    void Toolbar(const std::string& key) {
        QAction* action = Window->Toolbar_Action(key);
        ASSERT_NE(action, nullptr) << key;
        ASSERT_TRUE(action->isEnabled()) << key;
        action->trigger();
    }

    std::vector<Laser_Data_Type> Job() {
        return {d().Laser_Data.begin() + 1, d().Laser_Data.begin() + 1 + d().Laser_Data_Counter};
    }
    const Laser_Data_Type& Step(int i) { return d().Laser_Data[static_cast<std::size_t>(i)]; }

    // ---- What must hold after every part of the session ----------------------------------

    void Expect_Invariants() {
        SCOPED_TRACE("invariants");
        const Definition& dd = d();
        EXPECT_LE(0, dd.Laser_Data_Target_Point);
        EXPECT_LE(dd.Laser_Data_Target_Point, dd.Laser_Data_Trace_Point);
        EXPECT_LE(dd.Laser_Data_Trace_Point, dd.Laser_Data_Counter);
        // One continuous path: every step starts where the one before ends.
        for (int i = 1; i <= dd.Laser_Data_Counter; ++i)
            EXPECT_EQ(Step(i).Start_mm, Step(i - 1).End_mm) << "at " << i << ": " << Step_Text(Step(i));
        // The picture is what a full redraw of the drawn steps gives.
        const QImage shown = Window->picPicture().Image().copy();
        Window->Form_Resize();
        const QImage& fresh = Window->picPicture().Image();
        ASSERT_EQ(shown.size(), fresh.size());
        if (shown == fresh) return;
        int differing = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) differing += shown.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "pixels that differ from a fresh redraw";
    }

    // ---- The parts of the session ----------------------------------------------------------

    void Start_Through_The_Splash();
    void Enter_Every_Kind_Of_Step();
    void Base_Two_Steps_On_A_Line_And_Move_It();
    void Delete_A_Group_Undo_Redo();
    void Save_New_And_Open_Both_Ways();
    void Settings_Kept_Over_A_New_Start();

    int16_t line_ = 0;  // the reference line added, by its index
    QImage empty_;      // the work area before the first step
};

void Operator_Session::Start_Through_The_Splash() {
    Start();
    ASSERT_NE(Window, nullptr);
    Window->activateWindow();
    QApplication::setActiveWindow(Window);
    ASSERT_NE(Numerical(), nullptr);
    ASSERT_NE(Options(), nullptr);
    EXPECT_TRUE(Numerical()->isVisible());
    EXPECT_EQ(Numerical()->ComboEdit()->currentIndex(), Edit_Insert);
    EXPECT_EQ(d().Laser_Data_Counter, 0);
    EXPECT_TRUE(Messages.Shown.empty());
    empty_ = Window->picPicture().Image().copy();
}

void Operator_Session::Enter_Every_Kind_Of_Step() {
    Operation(Op_Straight_Move);
    Type(NifEnd_Index, "20", "10");
    OK();

    Operation(Op_Straight_Cut);
    Type(NifEnd_Index, "70", "10");
    Type(Options()->TextForwardingSpeed(Op_Straight_Cut), "500");
    OK();

    Operation(Op_Arc_CCW);
    Type(NifEnd_Index, "70", "50");
    Type(NifRadius_Index, "25");
    OK();

    Operation(Op_Arc_CW);
    Type(NifEnd_Index, "70", "90");
    Type(NifRadius_Index, "25");
    OK();

    Operation(Op_Circle);
    Type(NifCenter1_Index, "120", "30");
    Type(NifDiameter_Index, "20");
    OK();

    Operation(Op_Circle_Cut);
    Type(NifCenter1_Index, "120", "80");
    Type(NifDiameter_Index, "20");
    OK();

    Operation(Op_Long_Hole);
    Type(NifCenter1_Index, "160", "30");
    Type(NifCenter2_Index, "190", "30");
    Type(NifRadius_Index, "5");
    OK();

    Operation(Op_Code_Direct);
    Type(Numerical()->X(NifCodeReferenceDirect_Index)->lineEdit(), "M08");
    OK();

    Operation(Op_Reference);
    Type(Numerical()->X(NifCodeReferenceDirect_Index)->lineEdit(), "FIRST PART");
    OK();

    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;

    // The circle and the long hole are each reached by a move and cut from a
    // lead-in, in a group of their own; the circle cut is cut where the
    // move leaves the tool; typed code and reference text stand where the
    // path ends.
    struct Expected {
        int16_t Operation;
        Coordinates_Type Start, End;
        int16_t Group;
        const char* Block;
    };
    const Expected expected[] = {
        {Op_Straight_Move, {0, 0}, {20, 10}, 0, "G00X20.Y10.;"},
        {Op_Straight_Cut, {20, 10}, {70, 10}, 0, "G01X70.Y10.F500;"},
        {Op_Arc_CCW, {70, 10}, {70, 50}, 0, "G03X70.Y50.R25.;"},
        {Op_Arc_CW, {70, 50}, {70, 90}, 0, "G02X70.Y90.R25.;"},
        {Op_Straight_Move, {70, 90}, {120, 23}, 0, "G00X120.Y23.;"},
        {Op_Straight_Cut, {120, 23}, {120, 20}, 1, "G01X120.Y20.;"},
        {Op_Circle, {120, 20}, {120, 20}, 1, "G03J10.;"},
        {Op_Straight_Move, {120, 20}, {120, 80}, 0, "G00X120.Y80.;"},
        {Op_Circle_Cut, {120, 80}, {120, 80}, 0, "G13I10.H1;"},
        {Op_Straight_Move, {120, 80}, {160, 32}, 0, "G00X160.Y32.;"},
        {Op_Straight_Cut, {160, 32}, {160, 35}, 2, "G01X160.Y35.;"},
        {Op_Arc_CCW, {160, 35}, {160, 25}, 2, "G03X160.Y25.R5.;"},
        {Op_Straight_Cut, {160, 25}, {190, 25}, 2, "G01X190.Y25.;"},
        {Op_Arc_CCW, {190, 25}, {190, 35}, 2, "G03X190.Y35.R5.;"},
        {Op_Straight_Cut, {190, 35}, {160, 35}, 2, "G01X160.Y35.;"},
    };
    constexpr int shapes = static_cast<int>(std::size(expected));
    ASSERT_EQ(d().Laser_Data_Counter, shapes + 2);
    for (int i = 1; i <= shapes; ++i) {
        SCOPED_TRACE("step " + std::to_string(i) + ": " + Step_Text(Step(i)));
        const Expected& e = expected[i - 1];
        EXPECT_EQ(Step(i).Operation, e.Operation);
        EXPECT_EQ(Step(i).Start_mm, e.Start);
        EXPECT_EQ(Step(i).End_mm, e.End);
        EXPECT_EQ(Step(i).Group, e.Group);
        EXPECT_EQ(Step(i).CodeDirectStrings, e.Block);
        EXPECT_FALSE(Typed(Step(i)));
    }
    EXPECT_EQ(Step(3).Center_mm, (Coordinates_Type{55, 30}));
    EXPECT_EQ(Step(4).Center_mm, (Coordinates_Type{85, 70}));
    EXPECT_EQ(Step(7).Center_mm, (Coordinates_Type{120, 30}));
    EXPECT_EQ(Step(7).Radius_mm, 10.0f);
    EXPECT_EQ(Step(9).Center_mm, (Coordinates_Type{120, 80}));
    EXPECT_EQ(Step(9).Radius_mm, 10.0f);
    EXPECT_TRUE(Step(shapes + 1).CodeDirectInput);
    EXPECT_EQ(Step(shapes + 1).CodeDirectStrings, "M08;");
    EXPECT_EQ(Step(shapes + 1).Start_mm, (Coordinates_Type{160, 35}));
    EXPECT_TRUE(Step(shapes + 2).ReferenceDirectInput);
    EXPECT_EQ(Step(shapes + 2).ReferenceDirectStrings, "FIRST PART");
    EXPECT_EQ(Step(shapes + 2).End_mm, (Coordinates_Type{160, 35}));
    EXPECT_EQ(d().Laser_Data_Trace_Point, d().Laser_Data_Counter);
    EXPECT_FALSE(d().Saved_Flag);
    // Drawn as they were entered.
    EXPECT_NE(Window->picPicture().Image(), empty_);
}

void Operator_Session::Base_Two_Steps_On_A_Line_And_Move_It() {
    auto* addition = dynamic_cast<Qt_Basic_Line_Addition_Edit_Question*>(s().Basic_Line_Addition_Edit_Question);
    auto* move = dynamic_cast<Qt_Basic_Line_Move_Question*>(s().Basic_Line_Move_Question);
    ASSERT_NE(addition, nullptr);
    ASSERT_NE(move, nullptr);
    // The questions' own windows, each answered with one of its buttons.
    int additions_asked = 0, moves_asked = 0;
    bool add = true;
    addition->Runner = [&](Frame_Dialog& frame) {
        ++additions_asked;
        auto& dialog = dynamic_cast<BasicLine_AdditionEdit_Dialog&>(frame);
        QTest::mouseClick(add ? dialog.cmdAddition() : dialog.cmdEdit(), Qt::LeftButton);
    };
    move->Runner = [&](Frame_Dialog& frame) {
        ++moves_asked;
        auto& dialog = dynamic_cast<Make_Sure_BasicLine_Edit_Dialog&>(frame);
        QTest::mouseClick(dialog.Answer_Button(1), Qt::LeftButton);
    };

    // A new X line at 250 mm: typed into the side panel's box and left with Tab.
    QLineEdit* box = Window->SidePanel()->TextBasicLineX();
    QComboBox* lines = Window->SidePanel()->List("ComboBasicLineX");
    const int16_t before = d().BasicLineX_Counter;
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "250");
    QTest::keyClick(box, Qt::Key_Tab);
    ASSERT_EQ(additions_asked, 1);
    ASSERT_EQ(d().BasicLineX_Counter, before + 1);
    line_ = static_cast<int16_t>(before + 1);
    EXPECT_EQ(d().BasicLine_mm[static_cast<std::size_t>(line_)].X, 250.0f);
    const QString name = lines->currentText();
    ASSERT_FALSE(name.isEmpty());
    EXPECT_EQ(lines->currentIndex(), line_);

    // Two steps whose X is typed from the line's name.
    const std::vector<Laser_Data_Type> unrelated = Job();
    Operation(Op_Straight_Move);
    Type(NifEnd_Index, name + "+10", "20");
    OK();
    Operation(Op_Straight_Cut);
    Type(NifEnd_Index, name + "+10", "60");
    OK();
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    const int16_t n = d().Laser_Data_Counter;
    ASSERT_EQ(n, static_cast<int16_t>(unrelated.size() + 2));
    EXPECT_EQ(Step(n - 1).End_mm, (Coordinates_Type{260, 20}));
    EXPECT_EQ(Step(n).Start_mm, (Coordinates_Type{260, 20}));
    EXPECT_EQ(Step(n).End_mm, (Coordinates_Type{260, 60}));
    EXPECT_EQ(Step(n).Base_Index.End.X, line_);
    Expect_Invariants();

    // The line moved to 270 mm: the typed position changes the chosen line,
    // and every step based on it is moved along.
    add = false;
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    QTest::keyClicks(box, "270");
    QTest::keyClick(box, Qt::Key_Tab);
    EXPECT_EQ(additions_asked, 2);
    EXPECT_EQ(moves_asked, 1);
    EXPECT_EQ(d().BasicLineX_Counter, before + 1);
    EXPECT_EQ(d().BasicLine_mm[static_cast<std::size_t>(line_)].X, 270.0f);
    ASSERT_EQ(d().Laser_Data_Counter, n);
    EXPECT_EQ(Step(n - 1).End_mm, (Coordinates_Type{280, 20}));
    EXPECT_EQ(Step(n).Start_mm, (Coordinates_Type{280, 20}));
    EXPECT_EQ(Step(n).End_mm, (Coordinates_Type{280, 60}));
    // The steps typed before the line existed stay where they were.
    for (std::size_t i = 0; i < unrelated.size(); ++i)
        EXPECT_TRUE(Step(static_cast<int>(i + 1)) == unrelated[i]) << "step " << i + 1;
    EXPECT_EQ(Step(n - 1).Start_mm, unrelated.back().End_mm);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    addition->Runner = nullptr;
    move->Runner = nullptr;
}

void Operator_Session::Delete_A_Group_Undo_Redo() {
    const std::vector<Laser_Data_Type> before = Job();
    // The right press on the circle's right-most point, then the popup's Select.
    const QPoint at = Picture_Twips(130, 30);
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    bool opened = false;
    Window->Set_Popup_Runner([&](QMenu* menu) {
        opened = true;
        EXPECT_EQ(menu->actions().front()->text(), "選択(&S)");
        EXPECT_TRUE(menu->actions().front()->isEnabled());
    });
    emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
    emit Window->WorkArea()->Picture_Mouse_Up(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
    Window->Set_Popup_Runner([](QMenu*) {});
    ASSERT_TRUE(opened);
    Window->popupmnu_Graph()->actions().front()->trigger();
    ASSERT_TRUE(d().Selected_Flag);
    Expect_Invariants();

    // The edit kind from the toolbar, the range (the whole group) from the side panel.
    Toolbar("Edit_Delete");
    EXPECT_EQ(Numerical()->ComboEdit()->currentIndex(), Edit_Delete);
    QComboBox* range = Window->SidePanel()->List("ComboSelectMethod");
    Choose(range, 1);
    EXPECT_EQ(d().EditGroup_code[Edit_Delete], 1);
    std::vector<int> selected;
    for (int i = 1; i <= d().Laser_Data_Counter; ++i)
        if (Step(i).Selected) selected.push_back(i);
    ASSERT_FALSE(selected.empty());
    const int16_t group = Step(selected.front()).Group;
    EXPECT_NE(group, 0);
    for (int i : selected) EXPECT_EQ(Step(i).Group, group) << i;
    EXPECT_TRUE(std::any_of(selected.begin(), selected.end(), [&](int i) { return Step(i).Operation == Op_Circle; }));
    Expect_Invariants();

    // OK deletes the selection after the edit confirmation.
    Make_Sure.Expect(Make_Sure_Choice::OK);
    OK();
    EXPECT_TRUE(Make_Sure.All_Expected_Shown());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    const std::vector<Laser_Data_Type> deleted = Job();
    EXPECT_LT(deleted.size(), before.size());
    for (const Laser_Data_Type& step : deleted) EXPECT_NE(step.Operation, Op_Circle) << Step_Text(step);
    Expect_Invariants();

    Toolbar("Undo");
    EXPECT_EQ(d().Laser_Data_Counter, static_cast<int16_t>(before.size()));
    for (std::size_t i = 0; i < before.size() && i < Job().size(); ++i) {
        Laser_Data_Type was = before[i], is = Job()[i];
        was.Selected = is.Selected = false;
        EXPECT_TRUE(is == was) << "step " << i + 1 << ": " << Step_Text(is) << " was " << Step_Text(was);
    }
    Expect_Invariants();

    Toolbar("Redo");
    ASSERT_EQ(d().Laser_Data_Counter, static_cast<int16_t>(deleted.size()));
    for (std::size_t i = 0; i < deleted.size(); ++i) {
        Laser_Data_Type was = deleted[i], is = Job()[i];
        was.Selected = is.Selected = false;
        EXPECT_TRUE(is == was) << "step " << i + 1 << ": " << Step_Text(is) << " was " << Step_Text(was);
    }
    // Back to entering steps.
    Toolbar("Edit_Insert");
    EXPECT_EQ(Numerical()->ComboEdit()->currentIndex(), Edit_Insert);
}
void Operator_Session::Save_New_And_Open_Both_Ways() {
    std::vector<Laser_Data_Type> saved = Job();
    // The job as the job file gives it back: texts keep their blanks only in
    // their comments (this session's texts have none elsewhere; the
    // reference text stands in the comment it is written as), groups are
    // numbered afresh from 1 in the order they come, and "no option" of a
    // cut's third and an arc's second option is read as 0.
    std::vector<Laser_Data_Type> as_read = saved;
    std::map<int16_t, int16_t> groups;
    for (Laser_Data_Type& step : as_read) {
        step.Selected = false;
        if (step.Group != 0) {
            const auto next = static_cast<int16_t>(groups.size() + 1);
            step.Group = groups.emplace(step.Group, next).first->second;
        }
        auto& option = step.Option.Option_Code;
        if (step.Operation == Op_Straight_Cut && option[2] == -1) option[2] = 0;
        if ((step.Operation == Op_Arc_CCW || step.Operation == Op_Arc_CW) && option[1] == -1) option[1] = 0;
    }
    const auto File_Item = [this](int index) { Menu(Menu_Array_Key("mnu_File_C_Item", index)); };

    // Save As: the job file and its NC program beside it, in the home folder.
    Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    Chooser.Expect_Save(Path("session.mk3"));
    File_Item(3);
    EXPECT_TRUE(QFileInfo::exists(File("session.mk3")));
    EXPECT_TRUE(QFileInfo::exists(File("session.NC")));
    EXPECT_TRUE(d().Saved_Flag);
    Expect_Invariants();

    // New: an empty job.
    File_Item(0);
    EXPECT_EQ(d().Laser_Data_Counter, 0);
    Expect_Invariants();

    // The job file read back: every record as it was saved.
    Chooser.Expect(Path("session.mk3"));
    File_Item(1);
    ASSERT_EQ(d().Laser_Data_Counter, static_cast<int16_t>(as_read.size()));
    for (std::size_t i = 0; i < as_read.size(); ++i)
        EXPECT_EQ(Differences(Job()[i], as_read[i]), "") << "step " << i + 1 << ": " << Step_Text(Job()[i]);
    Expect_Invariants();

    // The NC program read back, converted: the shapes come back with their
    // kind and their points. Typed code and reference text come back as
    // blocks of their own, which are not compared, and neither are the
    // group numbers or the lines the points were typed from, which the NC
    // program does not hold.
    Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成", Message_Answer::No);
    File_Item(0);
    Chooser.Expect(Path("session.NC"));
    Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    File_Item(1);
    std::vector<Laser_Data_Type> shapes_saved, shapes_read;
    for (const Laser_Data_Type& step : saved)
        if (!Typed(step)) shapes_saved.push_back(step);
    for (const Laser_Data_Type& step : Job())
        if (!Typed(step)) shapes_read.push_back(step);
    ASSERT_EQ(shapes_read.size(), shapes_saved.size());
    for (std::size_t i = 0; i < shapes_saved.size(); ++i) {
        SCOPED_TRACE("shape " + std::to_string(i + 1) + ": " + Step_Text(shapes_saved[i]));
        EXPECT_EQ(shapes_read[i].Operation, shapes_saved[i].Operation);
        EXPECT_EQ(shapes_read[i].Start_mm, shapes_saved[i].Start_mm);
        EXPECT_EQ(shapes_read[i].End_mm, shapes_saved[i].End_mm);
        if (shapes_saved[i].Operation != Op_Straight_Move && shapes_saved[i].Operation != Op_Straight_Cut) {
            EXPECT_EQ(shapes_read[i].Center_mm, shapes_saved[i].Center_mm);
            EXPECT_EQ(shapes_read[i].Radius_mm, shapes_saved[i].Radius_mm);
        }
    }
    EXPECT_TRUE(Messages.All_Expected_Shown());
    EXPECT_TRUE(Chooser.All_Expected_Shown());
}
void Operator_Session::Settings_Kept_Over_A_New_Start() {
    auto* dialogs = dynamic_cast<Qt_Option_Dialogs*>(s().Option_Dialogs);
    ASSERT_NE(dialogs, nullptr);

    // The behaviour dialog: scale and work size to be kept, ticked on its
    // second tab, then OK.
    int ticked = 0;
    dialogs->Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Marvok_Setting_Dialog&>(frame);
        dialog.Tabs()->setCurrentIndex(1);
        for (int row = 0; row < Marvok_Setting_Model::Reg_Row_Count; ++row) {
            QCheckBox* check = dialog.Reg_Check(row);
            if (check->text().startsWith("縮小率") || check->text().startsWith("加工領域のｻｲｽﾞ")) {
                EXPECT_FALSE(check->isChecked()) << check->text().toStdString();
                QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(4, check->height() / 2));
                EXPECT_TRUE(check->isChecked()) << check->text().toStdString();
                ++ticked;
            }
        }
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    };
    Menu("mnu_Option_MarvokSetting_Item");
    EXPECT_EQ(ticked, 2);
    EXPECT_TRUE(d().Reg_GridRate);
    EXPECT_TRUE(d().Reg_WorkSize);

    // Scale and work size away from their defaults, from the menus.
    const float scale = d().GridRate, size = d().WorkSize_mm;
    Menu(Menu_Array_Key("mnu_GridRate_C_Item", 2));
    Menu(Menu_Array_Key("mnu_WorkSize_UpDown_C_Item", 0));
    EXPECT_NE(d().GridRate, scale);
    EXPECT_NE(d().WorkSize_mm, size);
    const float kept_scale = d().GridRate, kept_size = d().WorkSize_mm;
    Expect_Invariants();

    // The background colour on the colour tab of the display details.
    dialogs->Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Details_Option_Dialog&>(frame);
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 1);
        QScrollBar* red = dialog.Scroll(Colour_Key::Back, Colour_Component::Red);
        const int value = red->value();
        red->setFocus();
        QTest::keyClick(red, value > red->minimum() ? Qt::Key_PageUp : Qt::Key_PageDown);
        if (red->value() == value) QTest::keyClick(red, Qt::Key_PageDown);
        EXPECT_NE(red->value(), value);
        QTest::mouseClick(dialog.cmdOK(), Qt::LeftButton);
    };
    const int32_t colour = d().GraphBackColor;
    Menu(Menu_Array_Key("mnu_Option_DetailsSet_C_Item", 1));
    EXPECT_NE(d().GraphBackColor, colour);
    const int32_t kept_colour = d().GraphBackColor;
    dialogs->Runner = nullptr;

    // The numerical input palette moved.
    const QPoint place = Numerical()->pos() + QPoint(40, 30);
    Numerical()->move(place);
    EXPECT_EQ(Numerical()->pos(), place);
    Expect_Invariants();

    // File > Exit: the job read from the NC program is not saved, and the
    // settings the reading renewed are kept as they now are.
    Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
    Messages.Expect("終了", Message_Answer::No);
    EXPECT_THROW(Menu("mnu_File_End_Item"), Program_Ended);
    EXPECT_TRUE(Messages.All_Expected_Shown());

    Restart();
    ASSERT_NE(Window, nullptr);
    Window->activateWindow();
    QApplication::setActiveWindow(Window);
    EXPECT_EQ(d().Laser_Data_Counter, 0);
    EXPECT_EQ(Numerical()->pos(), place);
    EXPECT_EQ(d().GraphBackColor, kept_colour);
    EXPECT_EQ(d().GridRate, kept_scale);
    EXPECT_EQ(d().WorkSize_mm, kept_size);
    EXPECT_TRUE(d().Reg_GridRate);
    EXPECT_TRUE(d().Reg_WorkSize);
}

TEST_F(Operator_Session, FromTheSplashToTheExitAndBack) {
    {
        SCOPED_TRACE("start through the splash");
        Start_Through_The_Splash();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
    {
        SCOPED_TRACE("every kind of step through the palettes");
        Enter_Every_Kind_Of_Step();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
    {
        SCOPED_TRACE("two steps on a reference line, the line moved");
        Base_Two_Steps_On_A_Line_And_Move_It();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
    {
        SCOPED_TRACE("a group selected with the pointer, deleted, undone, redone");
        Delete_A_Group_Undo_Redo();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
    {
        SCOPED_TRACE("saved, new, opened as a job and as an NC program");
        Save_New_And_Open_Both_Ways();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
    {
        SCOPED_TRACE("settings kept over the exit and a new start");
        Settings_Kept_Over_A_New_Start();
        if (HasFatalFailure()) return;
        Expect_Invariants();
    }
}

}  // namespace
}  // namespace marvok
