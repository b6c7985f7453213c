// A file inserted into a job that holds a parameter entry (a G10 with L52,
// a parameter, the G11). The file's steps may not break it.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/inserts/file_insert.h"
#include "engine/insert_test_env.h"
#include "engine/nc/nc_block_writer.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok {
namespace {

using testing::Step;
using testing::Typed_Code;

// The palette set to the file insert, the reference lines and the panel's
// add command as a job has them, and a file to choose that the fake reader
// does not open: the steps it reads are put in the read buffer.
struct Entry_File_Insert : ::testing::Test {
    testing::Insert_Env env;
    Definition& d = env.d();
    QTemporaryDir dir;
    std::string File;

    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        File = dir.filePath("part.mk3").toStdString();
        QFile f(QString::fromStdString(File));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        env.Edit_Kind(Edit_File_Insert);
        d.BasicLineX_Counter = d.BasicLineY_Counter = 1;
        d.BasicLine_mm[1] = {250.0f, 250.0f};
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
            env.Parent.Combo_Items[axis] = {"加工原点", "中心線"};
            for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row) {
                env.Numerical_Input.Reference_List_Clear(axis, row);
                env.Numerical_Input.Reference_List_AddItem(axis, row, "加工原点", 0);
                env.Numerical_Input.Reference_List_AddItem(axis, row, "中心線", 1);
            }
        }
        env.Parent.On_BasicLine_Process = [this](Reference_Axis axis, const std::string&) {
            Addition_BasicLine(d, env.S, axis, std::stof(env.Parent.TextBasicLine_Text(axis)));
            return true;
        };
    }
    void Generate_Blocks() {
        NC_Modal_State state = env.Start();
        for (int16_t i = 1; i <= d.Laser_Data_Counter; ++i) {
            std::string block;
            if (Convert_for_Laser_Data_into_A_GCode(d, env.S, i, block, state))
                d.Laser_Data[static_cast<std::size_t>(i)].CodeDirectStrings = block;
        }
    }
    void File_Holds(const std::vector<Laser_Data_Type>& steps, int16_t groups) {
        for (std::size_t i = 0; i < steps.size(); ++i) d.Read_Laser_Data[i + 1] = steps[i];
        env.Data_Files.Read_Count = static_cast<int16_t>(steps.size());
        env.Data_Files.Read_Group_Counter = groups;
    }
    bool Run() {
        env.Numerical_Input.Calls.clear();
        return FileInsert_one_Laser_Data(d, env.S);
    }
    bool Focus_Given_Back() const {
        const std::vector<std::string>& calls = env.Numerical_Input.Calls;
        return std::find(calls.begin(), calls.end(), "Focus_Box(X, 7)") != calls.end();
    }
    std::unique_ptr<Definition> Snapshot() const { return std::make_unique<Definition>(d); }
    // The whole job as it was, the reference lines too, nothing drawn.
    void Expect_Unchanged(const Definition& before) const {
        testing::Expect_Steps_Unchanged(d, before);
        EXPECT_EQ(d.Laser_Data_Group_Counter, before.Laser_Data_Group_Counter);
        EXPECT_EQ(d.Selected_Flag, before.Selected_Flag);
        EXPECT_EQ(d.BasicLineX_Counter, before.BasicLineX_Counter);
        EXPECT_EQ(d.BasicLineY_Counter, before.BasicLineY_Counter);
        EXPECT_TRUE(d.BasicLine_mm == before.BasicLine_mm);
        EXPECT_EQ(d.Undo_Data_Alocation_Table_Counter, before.Undo_Data_Alocation_Table_Counter);
        EXPECT_TRUE(env.Step_Drawing.Drawn.empty());
    }
};

// A job whose steps 4 to 6 are a parameter entry (G10 L52, a parameter, the
// G11) where step 3 ends, at (30, 0). The file's steps may not break it: a
// step of the editor's own among its lines (a joining move to a file step
// that starts elsewhere too), or an entry of the file's that would take in
// the job's steps. The refusal names the G10 that begins the entry, before
// anything changes; the focus goes back to the palette's file insert row.
struct Entry_Case {
    const char* Name;
    int16_t Target;
    std::vector<Laser_Data_Type> File;
    const char* Refusal;  // empty when the file goes in
    int16_t Named = 0;
    const char* Named_Code = "G10L52;";
};

std::ostream& operator<<(std::ostream& out, const Entry_Case& c) { return out << c.Name; }

Laser_Data_Type Typed_At(const char* code, Coordinates_Type at) {
    Laser_Data_Type typed = Typed_Code(code);
    typed.Start_mm = typed.End_mm = at;
    return typed;
}

class File_Insert_Parameter_Entry : public Entry_File_Insert, public ::testing::WithParamInterface<Entry_Case> {};

TEST_P(File_Insert_Parameter_Entry, IsRefusedWhereItWouldBreakTheEntry) {
    const Entry_Case& c = GetParam();
    std::vector<Laser_Data_Type> job;
    for (int i = 1; i <= 3; ++i)
        job.push_back(Step(Op_Straight_Cut, {10.0f * (i - 1), 0}, {10.0f * i, 0}, Empty_Option, 500));
    for (const char* code : {"G10L52;", "N5010R2.5;", "G11;"}) job.push_back(Typed_At(code, {30, 0}));
    job.push_back(Step(Op_Straight_Cut, {30, 0}, {40, 0}, Empty_Option, 500));
    env.Job(job);
    Generate_Blocks();
    env.Select(c.Target);
    File_Holds(c.File, 0);
    const auto before = Snapshot();
    d.Dialog_Result_Flag = false;
    env.File_Chooser.Expect(File);
    const bool refused = c.Refusal[0] != '\0';
    if (refused) env.Messages.Expect("ﾃﾞｰﾀ編集 ｴﾗｰ");

    EXPECT_TRUE(Run());

    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (refused) {
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("内容  " + std::string(c.Refusal)), std::string::npos) << text;
        EXPECT_TRUE(text.ends_with("場所  " + std::to_string(c.Named) + "個目のﾃﾞｰﾀ (ｺｰﾄﾞ " + c.Named_Code +
                                   ") で始まるﾊﾟﾗﾒｰﾀ入力"))
            << text;
        Expect_Unchanged(*before);
        EXPECT_FALSE(d.Dialog_Result_Flag);
        EXPECT_TRUE(Focus_Given_Back());
        return;
    }
    EXPECT_TRUE(env.Messages.Shown.empty()) << env.Messages.Shown.front().Text;
    EXPECT_EQ(d.Laser_Data_Counter, before->Laser_Data_Counter + static_cast<int16_t>(c.File.size()));
    EXPECT_TRUE(d.Dialog_Result_Flag);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, File_Insert_Parameter_Entry,
    ::testing::Values(
        Entry_Case{"ACutAfterTheG10", 4, {Step(Op_Straight_Cut, {30, 0}, {30, 10}, Empty_Option, 300)},
                   "加工(直線加工)がﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        Entry_Case{"AParameterStandingElsewhere", 5, {Typed_At("N5011R1500;", {0, 0})},
                   "加工(直線移動)がﾊﾟﾗﾒｰﾀ入力の中になる", 4},
        Entry_Case{"AParameterWhereTheToolStands", 5, {Typed_At("N5011R1500;", {30, 0})}, ""},
        Entry_Case{"AnEntryNoG11Closes", 2, {Typed_At("G10L50;", {20, 0}), Typed_At("N1R1;", {20, 0})},
                   "後のﾃﾞｰﾀがﾊﾟﾗﾒｰﾀ入力の中になる", 3, "G10L50;"},
        Entry_Case{"AWholeEntry", 2,
                   {Typed_At("G10L50;", {20, 0}), Typed_At("N1R1;", {20, 0}), Typed_At("G11;", {20, 0})}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
