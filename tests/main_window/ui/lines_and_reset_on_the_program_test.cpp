// Reference lines and the settings reset on the program as main() puts it
// together: what the operator sees afterwards, and what the NC program
// holds, follow what was asked and nothing else.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/ui/nc_viewer_window.h"
#include "main_window/commands/menu_catalogue.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/menu_command_binding.h"
#include "main_window/ui/side_panel.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "support/case_names.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Program_Lines : testing::Running_Program {
    Program_Lines() { Start(); }
    ~Program_Lines() override {
        if (Window) {
            d().Saved_Flag = true;
            Exit();
        }
    }

    void OK() { QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton); }
    void Button(const char* key) {
        QAction* action = Window->Toolbar_Action(key);
        ASSERT_NE(action, nullptr) << key;
        ASSERT_TRUE(action->isEnabled()) << key;
        action->trigger();
    }
    // The side panel's "+": the position in the box beside the list, added
    // as a new line, which becomes the chosen one.
    void Add_X_Line(const char* position) {
        Window->SidePanel()->TextBasicLineX()->setText(position);
        Button("BasicLine_Addition_X");
    }
    void Cut_To(const char* x, const char* y) {
        Type(NifEnd_Index, x, y);
        OK();
        EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    }
    QString Start_X() { return Numerical()->X(NifStart_Index)->currentText(); }
    const Laser_Data_Type& Step(int i) { return d().Laser_Data[static_cast<std::size_t>(i)]; }
    // The picture equals a full redraw of the job and its lines.
    bool Picture_Is_Whole() {
        const QImage shown = Window->picPicture().Image().copy();
        Window->Form_Resize();
        return shown == Window->picPicture().Image();
    }
};

// ---- Deleting the chosen line ----------------------------------------------------------------

struct Chosen_Case {
    const char* Name;
    int Measured_From;  // the line chosen while the first cut is typed
    const char* End_X;
    const char* Job_End_X;
    int Deleted;
    bool In_Use;
};

class Chosen_Line_On_The_Program : public ::testing::TestWithParam<Chosen_Case>, public Program_Lines {};

// X lines 20 and 60, a cut typed from one of them, then a line chosen in
// the side panel's list and deleted with its button.
TEST_P(Chosen_Line_On_The_Program, ThePaletteStartsTheNextCutWhereTheJobEnds) {
    const Chosen_Case& c = GetParam();
    ASSERT_NE(Window, nullptr);
    QComboBox* lines = Window->SidePanel()->List("ComboBasicLineX");
    Operation(Op_Straight_Cut);
    Add_X_Line("20");
    Add_X_Line("60");
    ASSERT_EQ(d().BasicLineX_Counter, 3);
    Choose(lines, c.Measured_From);
    Cut_To(c.End_X, "0");
    ASSERT_EQ(d().Laser_Data_Counter, 1);
    ASSERT_EQ(Step(1).End_mm.X, std::stof(c.Job_End_X));

    Choose(lines, c.Deleted);
    if (c.In_Use) Messages.Expect("補助線の削除", Message_Answer::Yes);
    Button("BasicLine_Delete_X");
    EXPECT_TRUE(Messages.All_Expected_Shown());
    Messages.Shown.clear();
    EXPECT_EQ(d().BasicLineX_Counter, 2);
    EXPECT_EQ(lines->currentIndex(), 0);
    EXPECT_EQ(Start_X().toStdString(), c.Job_End_X);

    Cut_To("80", "0");
    ASSERT_EQ(d().Laser_Data_Counter, 2);
    EXPECT_EQ(Step(2).Start_mm, Step(1).End_mm);
    EXPECT_EQ(Step(2).End_mm, (Coordinates_Type{80, 0}));
    const NC_Program program = Build_NC_Program(d(), s());
    EXPECT_EQ(program.Text.find("G00"), std::string::npos) << program.Text;
    EXPECT_NE(program.Text.find(std::string("G01X") + c.Job_End_X + ".Y0.;\r\nG01X80.Y0.;"), std::string::npos)
        << program.Text;
}

INSTANTIATE_TEST_SUITE_P(Lines, Chosen_Line_On_The_Program,
                         ::testing::Values(Chosen_Case{"AMiddleLineInUse", 2, "10", "30", 2, true},
                                           Chosen_Case{"TheHighestLineInUse", 3, "10", "70", 3, true},
                                           Chosen_Case{"ALineNotInUse", 0, "30", "30", 2, false}),
                         testing::Case_Names());

// ---- A line added after an undo --------------------------------------------------------------

struct Line_After_Undo : ::testing::Test, Program_Lines {};

TEST_F(Line_After_Undo, IsDrawnAtOnce) {
    ASSERT_NE(Window, nullptr);
    Add_X_Line("40");
    ASSERT_EQ(d().BasicLineX_Counter, 2);
    EXPECT_TRUE(Picture_Is_Whole());
    Button("Undo");
    ASSERT_EQ(d().BasicLineX_Counter, 1);
    EXPECT_TRUE(Picture_Is_Whole());

    const QImage without = Window->picPicture().Image().copy();
    Add_X_Line("70");
    ASSERT_EQ(d().BasicLineX_Counter, 2);
    EXPECT_TRUE(d().BasicLine_Attribute[2].X);
    EXPECT_NE(Window->picPicture().Image(), without);
    EXPECT_TRUE(Picture_Is_Whole());
    EXPECT_TRUE(Messages.Shown.empty());
}

// ---- The settings reset -----------------------------------------------------------------------

struct Reset_On_The_Program : ::testing::Test, Program_Lines {};

TEST_F(Reset_On_The_Program, TheViewerAndTheSavedNCProgramUseTheDefaultBeamCodes) {
    ASSERT_NE(Window, nullptr);
    // The metal beam-on code changed as the NC dialog's OK leaves it.
    d().MetalBeamON = "L9200";
    Set_NCCode_of_BeamONOFF(d(), s());
    Operation(Op_Straight_Cut);
    Cut_To("30", "0");
    Click("mnu_Tools_DisplayNCData_Item");
    auto* viewer = dynamic_cast<NC_Data_Indication_Form*>(Window->Menu_Commands().NC_Viewer_Window());
    ASSERT_NE(viewer, nullptr);
    ASSERT_NE(viewer->NC_Text().find("G22L9200"), std::string::npos) << viewer->NC_Text();

    Messages.Expect("各種設定の初期化", Message_Answer::Yes);
    Click("mnu_Option_ReturnAllSetting_to_Default_Item");
    EXPECT_EQ(d().MetalBeamON, "L9100");
    EXPECT_NE(viewer->NC_Text().find("G22L9100"), std::string::npos) << viewer->NC_Text();
    EXPECT_EQ(viewer->NC_Text().find("L9200"), std::string::npos) << viewer->NC_Text();

    const std::string path = Path("reset.mk3");
    Messages.Expect("加工対象となる材料の確認", Message_Answer::Yes);
    Chooser.Expect_Save(path);
    Click(Menu_Array_Key("mnu_File_C_Item", 3));
    ASSERT_TRUE(d().Saved_Flag);
    EXPECT_TRUE(Messages.All_Expected_Shown());
    QFile nc(File("reset.NC"));
    ASSERT_TRUE(nc.open(QIODevice::ReadOnly));
    const std::string saved = nc.readAll().toStdString();
    EXPECT_NE(saved.find("G22L9100"), std::string::npos) << saved;
    EXPECT_NE(saved.find("G22L9101"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("L9200"), std::string::npos) << saved;
}

}  // namespace
}  // namespace marvok
