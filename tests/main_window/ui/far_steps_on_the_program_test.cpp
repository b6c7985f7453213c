// Editing on the program as main() puts it together, in a job read from an
// NC program that reaches past the work area: a delete completes with its
// join, a modify is held only to what the operator changes, no box is
// shown, and the saved NC program cuts what the job draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTest>

#include <string>

#include "common/ui/work_area_view.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_window.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Far_Steps_On_The_Program : ::testing::Test, testing::Running_Program {
    Far_Steps_On_The_Program() { Start(); }
    ~Far_Steps_On_The_Program() override {
        if (Window) {
            d().Saved_Flag = true;
            // The read program set its own settings; they stay as they are.
            Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  終了", Message_Answer::No);
            Exit();
        }
    }

    void Write(const char* name, const std::string& text) {
        QFile file(File(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
    }
    std::string Read(const char* name) {
        QFile file(File(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }
    // A Ctrl key on the main window, where its focus lies.
    void Ctrl(Qt::Key key) {
        Window->show();
        Window->activateWindow();
        QApplication::processEvents();
        QWidget* focus = Window->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : Window, key, Qt::ControlModifier);
        QApplication::processEvents();
    }
    // The picture equals a full redraw of the job.
    bool Picture_Is_Whole() {
        const QImage shown = Window->picPicture().Image().copy();
        Window->Form_Resize();
        return shown == Window->picPicture().Image();
    }
    const Laser_Data_Type& Step(int i) { return d().Laser_Data[static_cast<std::size_t>(i)]; }
    // The program of the report, read as a new job: a cut on the work area,
    // a cut past it from (700, 50), or another far start, to (780, 50) (the
    // work area is 600 mm), and a cut back on it.
    void Open_The_Far_Program(const std::string& far_start_x = "700.") {
        Write("far.NC",
              "G90;\r\nG00X20.Y20.;\r\nM103;\r\nG01X100.Y20.F1000;\r\nM104;\r\nG00X" + far_start_x +
                  "Y50.;\r\nM103;\r\n"
                  "G01X780.Y50.;\r\nM104;\r\nG00X300.Y300.;\r\nM103;\r\nG01X350.Y300.;\r\nM104;\r\nM30;\r\n");
        Chooser.Expect(Path("far.NC"));
        Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
        Messages.Expect("警告");  // the job reaches past the largest work size
        Click(Menu_Array_Key("mnu_File_C_Item", 1));
        ASSERT_TRUE(Messages.All_Expected_Shown());
        Messages.Shown.clear();
    }
    // The first step of `operation` (not typed code) from `from` to `to`; 0 when none.
    int16_t Step_From_To(int16_t operation, Coordinates_Type from, Coordinates_Type to) {
        for (int16_t i = 1; i <= d().Laser_Data_Counter; ++i)
            if (!Step(i).CodeDirectInput && Step(i).Operation == operation && Step(i).Start_mm == from &&
                Step(i).End_mm == to)
                return i;
        return 0;
    }
};

// The program of the report: a cut on the work area, a cut past it at
// X780 (the work area is 600 mm), and a cut back on it. Traced back to the
// rapid to (300, 300) and deleted with Ctrl+D: the beam-off end of the far
// cut is joined to (300, 300) by a rapid.
TEST_F(Far_Steps_On_The_Program, TheLastShownStepGoesWithItsJoinAndTheSavedProgramCutsWhatIsDrawn) {
    ASSERT_NE(Window, nullptr);
    ASSERT_EQ(d().Max_WorkSize_Limit_mm, 600.0f);
    ASSERT_NO_FATAL_FAILURE(Open_The_Far_Program());
    const int16_t steps = d().Laser_Data_Counter;
    d().Saved_Flag = true;  // as if it had been saved: the delete marks it again
    const int16_t undo_steps = d().Undo_Data_Alocation_Table_Counter;

    // Back from the end, one step at a time, to the rapid (the typed M
    // codes are steps of their own, at the point where they stand).
    int16_t rapid = 0;
    for (int16_t i = 1; i <= steps; ++i)
        if (!Step(i).CodeDirectInput && Step(i).End_mm == (Coordinates_Type{300, 300})) rapid = i;
    ASSERT_GT(rapid, 0);
    ASSERT_EQ(Step(rapid).Start_mm, (Coordinates_Type{780, 50}));
    while (d().Laser_Data_Trace_Point > rapid) Click(Menu_Array_Key("mnu_Trace_C_Item", 1));
    ASSERT_EQ(d().Laser_Data_Trace_Point, rapid);

    Ctrl(Qt::Key_D);

    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
    // The rapid is gone and a joining rapid stands in its place: the same
    // number of steps, the path without a gap.
    EXPECT_EQ(d().Laser_Data_Counter, steps);
    EXPECT_EQ(Step(rapid).Operation, Op_Straight_Move);
    EXPECT_EQ(Step(rapid).Start_mm, (Coordinates_Type{780, 50}));
    EXPECT_EQ(Step(rapid).End_mm, (Coordinates_Type{300, 300}));
    for (int16_t i = 2; i <= d().Laser_Data_Counter; ++i) EXPECT_EQ(Step(i).Start_mm, Step(i - 1).End_mm) << i;
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, undo_steps + 1);
    EXPECT_TRUE(Step(rapid).Hide_DraftMode);  // the joining move's own mark
    EXPECT_TRUE(Picture_Is_Whole());

    // Saved: after the far cut the machine moves to (300, 300) with the beam
    // off, then cuts to (350, 300).
    Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    Chooser.Expect_Save(Path("after.mk3"));
    Click(Menu_Array_Key("mnu_File_C_Item", 3));
    ASSERT_TRUE(d().Saved_Flag);
    const std::string program = Read("after.NC");
    const std::size_t far_cut = program.find("X780.Y50.");
    const std::size_t rapid_back = program.find("G00X300.Y300.");
    const std::size_t last_cut = program.find("X350.Y300.");
    ASSERT_NE(far_cut, std::string::npos) << program;
    ASSERT_NE(rapid_back, std::string::npos) << program;
    ASSERT_NE(last_cut, std::string::npos) << program;
    EXPECT_LT(far_cut, rapid_back) << program;
    EXPECT_LT(rapid_back, last_cut) << program;
}

// The far cut itself, selected and deleted from the palette (編集 > 削除,
// OK): the palette holds no point of the job to the work area, so the
// delete completes with its join and no box, as Ctrl+D does.
TEST_F(Far_Steps_On_The_Program, TheFarCutDeletedFromThePaletteGoesWithItsJoinAndNoBox) {
    ASSERT_NE(Window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Open_The_Far_Program());
    const int16_t steps = d().Laser_Data_Counter;
    d().Saved_Flag = true;
    const int16_t undo_steps = d().Undo_Data_Alocation_Table_Counter;
    const int16_t far_cut = Step_From_To(Op_Straight_Cut, {700, 50}, {780, 50});
    ASSERT_GT(far_cut, 0);

    // Traced back to the far cut, which the selection then shows.
    while (d().Laser_Data_Trace_Point > far_cut) Click(Menu_Array_Key("mnu_Trace_C_Item", 1));
    ASSERT_EQ(d().Laser_Data_Trace_Point, far_cut);
    Click(Menu_Array_Key("mnu_Edit_Select_C_Item", 0));
    ASSERT_TRUE(d().Selected_Flag);
    ASSERT_EQ(d().Laser_Data_Target_Point, far_cut);
    Click(Menu_Array_Key("mnu_Edit_C_Item", Edit_Delete));
    ASSERT_EQ(Numerical()->ComboEdit()->currentIndex(), Edit_Delete);
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;

    Make_Sure.Expect(Make_Sure_Choice::OK);
    QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(Make_Sure.All_Expected_Shown());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
    // The cut is gone; the typed code after it keeps its point, so a
    // joining rapid runs where the cut ran.
    EXPECT_EQ(Step_From_To(Op_Straight_Cut, {700, 50}, {780, 50}), 0);
    const int16_t join = Step_From_To(Op_Straight_Move, {700, 50}, {780, 50});
    ASSERT_GT(join, 0);
    EXPECT_TRUE(Step(join).Hide_DraftMode);
    EXPECT_EQ(d().Laser_Data_Counter, steps);
    for (int16_t i = 2; i <= d().Laser_Data_Counter; ++i) EXPECT_EQ(Step(i).Start_mm, Step(i - 1).End_mm) << i;
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, undo_steps + 1);
    EXPECT_TRUE(Picture_Is_Whole());
}

// The far cut of the report, from (700.1, 50) to (780, 50), selected and
// modified from the palette (編集 > 変形/確認) with its end X typed as 500:
// the start the palette shows is the cut's own, so no box names it; the cut
// now ends on the sheet, the job's path runs on without a gap, and the saved
// program cuts from the far start to X500.
TEST_F(Far_Steps_On_The_Program, TheFarCutModifiedToEndOnTheSheetIsHeldOnlyToItsNewEnd) {
    ASSERT_NE(Window, nullptr);
    ASSERT_NO_FATAL_FAILURE(Open_The_Far_Program("700.1"));
    const int16_t steps = d().Laser_Data_Counter;
    d().Saved_Flag = true;
    const int16_t undo_steps = d().Undo_Data_Alocation_Table_Counter;
    const int16_t far_cut = Step_From_To(Op_Straight_Cut, {700.1f, 50}, {780, 50});
    ASSERT_GT(far_cut, 0);

    while (d().Laser_Data_Trace_Point > far_cut) Click(Menu_Array_Key("mnu_Trace_C_Item", 1));
    Click(Menu_Array_Key("mnu_Edit_Select_C_Item", 0));
    ASSERT_EQ(d().Laser_Data_Target_Point, far_cut);
    Click(Menu_Array_Key("mnu_Edit_C_Item", Edit_Modify));
    ASSERT_EQ(Numerical()->ComboEdit()->currentIndex(), Edit_Modify);
    ASSERT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
    // The palette shows the cut as the job holds it.
    EXPECT_EQ(Numerical()->X(NifStart_Index)->currentText(), "700.1");
    EXPECT_EQ(Numerical()->X(NifEnd_Index)->currentText(), "780");
    Type(NifEnd_Index, "500");

    Make_Sure.Expect(Make_Sure_Choice::OK);
    QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(Make_Sure.All_Expected_Shown());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
    EXPECT_EQ(Step_From_To(Op_Straight_Cut, {700.1f, 50}, {780, 50}), 0);
    const int16_t cut = Step_From_To(Op_Straight_Cut, {700.1f, 50}, {500, 50});
    ASSERT_GT(cut, 0);
    EXPECT_EQ(d().Laser_Data_Target_Point, cut);
    EXPECT_GE(d().Laser_Data_Counter, steps);
    for (int16_t i = 2; i <= d().Laser_Data_Counter; ++i) EXPECT_EQ(Step(i).Start_mm, Step(i - 1).End_mm) << i;
    EXPECT_FALSE(d().Saved_Flag);
    EXPECT_EQ(d().Undo_Data_Alocation_Table_Counter, undo_steps + 1);
    EXPECT_TRUE(Picture_Is_Whole());
    // The palette shows the modified cut.
    EXPECT_EQ(Numerical()->X(NifStart_Index)->currentText(), "700.1");
    EXPECT_EQ(Numerical()->X(NifEnd_Index)->currentText(), "500");

    Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    Chooser.Expect_Save(Path("modified.mk3"));
    Click(Menu_Array_Key("mnu_File_C_Item", 3));
    ASSERT_TRUE(d().Saved_Flag);
    const std::string program = Read("modified.NC");
    // Out to the far start, the cut to X500, and the beam off before the
    // machine moves back out to where the program switched it off: nothing
    // is cut to X780 any more.
    const std::size_t far_start = program.find("G00X700.1Y50.");
    const std::size_t new_end = program.find("G01X500.Y50.");
    const std::size_t back_out = program.find("G00X780.Y50.");
    ASSERT_NE(far_start, std::string::npos) << program;
    ASSERT_NE(new_end, std::string::npos) << program;
    ASSERT_NE(back_out, std::string::npos) << program;
    EXPECT_LT(far_start, new_end) << program;
    EXPECT_LT(new_end, back_out) << program;
    EXPECT_EQ(program.find("G01X780."), std::string::npos) << program;
}

}  // namespace
}  // namespace marvok
