#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "common/logs/checkpoint_label.h"
#include "engine/edits/undo_ring.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"
#include "engine/view/step_hit_test.h"
#include "engine/view/trace_stepping.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// ---- The label ------------------------------------------------------------------

struct Label_Case {
    const char* Procedure;
    int Checkpoint;
    const char* Label;
};

TEST(Checkpoint_Label, IsTheProcedureABlankAndTheTwoDigitNumberInParentheses) {
    const Label_Case cases[] = {
        {"numerical_input_form:cmdOK_Click", 3, "numerical_input_form:cmdOK_Click (03)"},
        {"Operate_Laser_Data:Check_Search_Operation_on_MousePointer", 8,
         "Operate_Laser_Data:Check_Search_Operation_on_MousePointer (08)"},
        {"Marvok:File_New", 1, "Marvok:File_New (01)"},
        {"Operate_Laser_Data:Move_Display_Selected_Laser_Data", 10,
         "Operate_Laser_Data:Move_Display_Selected_Laser_Data (10)"},
        {"Marvok:Form_Initialize", 20, "Marvok:Form_Initialize (20)"},
        {"Unit:Procedure", 0, "Unit:Procedure (00)"},
        {"Unit:Procedure", 99, "Unit:Procedure (99)"},
    };
    for (const Label_Case& c : cases) {
        EXPECT_EQ(Checkpoint_Label(c.Procedure, c.Checkpoint), c.Label);
        EXPECT_EQ(Checkpoint_Label(std::string(c.Procedure), c.Checkpoint), c.Label);
    }
}

// ---- What reaches the box and the operation log ---------------------------------

// Error paths of procedures that once wrote their checkpoint straight after
// the name, and some that always kept the blank.
struct Place_Case {
    const char* Name;
    std::function<void(Test_Env&)> Fail;
    const char* Place;
};

class Reported_Places : public ::testing::TestWithParam<Place_Case> {};

TEST_P(Reported_Places, NameTheProcedureABlankAndTheCheckpoint) {
    Test_Env env;
    env.d().Parent_Object_Set_Flag = true;
    env.d().Marvok_Initialized_Flag = true;
    env.Parent.LogFileWrite = true;
    env.Parent.SoundOn = false;
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);

    GetParam().Fail(env);

    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    const std::string& text = env.Messages.Shown.at(0).Text;
    const std::string last_line = text.substr(text.rfind("\r\n") + 2);
    EXPECT_EQ(last_line, std::string("発生場所 ") + GetParam().Place);
    static const std::regex form(R"(発生場所 [A-Za-z_]+:[A-Za-z0-9_]+ \([0-9]{2}\))");
    EXPECT_TRUE(std::regex_match(last_line, form)) << last_line;

    const std::string log_line = std::string("           発生場所 ") + GetParam().Place;
    EXPECT_NE(std::find(env.Operation_Log.Lines.begin(), env.Operation_Log.Lines.end(), log_line),
              env.Operation_Log.Lines.end());
}

INSTANTIATE_TEST_SUITE_P(
    Error_Paths, Reported_Places,
    ::testing::Values(
        Place_Case{"HitTestOfTheOrigin",
                   [](Test_Env& env) {
                       int16_t target = 0, code = 0;
                       Check_Search_Operation_on_MousePointer(env.d(), env.S, {0, 0}, target, code);
                   },
                   "Operate_Laser_Data:Check_Search_Operation_on_MousePointer (01)"},
        Place_Case{"SelectionInAnUnknownDirection",
                   [](Test_Env& env) { Move_Display_Selected_Laser_Data(env.d(), env.S, "up"); },
                   "Operate_Laser_Data:Move_Display_Selected_Laser_Data (01)"},
        Place_Case{"TraceBackFromTheStart", [](Test_Env& env) { Back_Laser_Data_sub(env.d(), env.S, 0); },
                   "Operate_Laser_Data:Back_Laser_Data_sub (01)"},
        Place_Case{"ReferenceLineOfAnUnknownAxis",
                   [](Test_Env& env) { Index_NumericalInputFormTextBasicLine(env.d(), env.S, "Z", 0); },
                   "Operate_Laser_Data:Index_NumericalInputFormTextBasicLine (03)"},
        Place_Case{"UndoOfAnUnknownIndex", [](Test_Env& env) { Undo(env.d(), env.S, 2); },
                   "Operate_Laser_Data:Undo (03)"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace marvok
