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

#include "engine/inserts/file_insert_fixture.h"

namespace marvok {
namespace {

using testing::File_Insert;
using testing::Step;
using testing::Typed_Code;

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

class File_Insert_Parameter_Entry : public File_Insert, public ::testing::WithParamInterface<Entry_Case> {};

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
