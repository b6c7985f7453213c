/*
 * Checks that settings overwritten by opening a file can be brought back.
 * Evacuate_Setting_Renewed_by_File_Read keeps a copy of the settings in force, File_Open may then
 * change them, and File_New or PutBack_Setting_Renewed_by_File_Read asks the operator whether the
 * copy should return. The order of the helpers matters: the copy has to be made before a file is
 * opened, since whatever stands at that moment is what a Yes restores. Part of the state lives in
 * the job's record and part, such as the 2000 mm switch, in the main window.
 */
#include <gtest/gtest.h>

#include "files/file_command_env.h"
#include "files/job_file_samples.h"
#include "files/settings_put_back.h"
#include "files/shift_jis_text.h"

namespace marvok {
namespace {

using testing::Write_All;

// Serves twice: as the text to look for when the question is queued, and as the tail of its full
// title, which has the program's name and two blanks before it.
const char* const New_Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの新規作成";

class Settings_Put_Back : public testing::File_Command_Test {
protected:
    // Start-up: the settings as read, then kept.
    void Start_Up() {
        parent().Max_WorkSize_2000mm_Support = false;
        d().Max_WorkSize_Limit_mm = 600.0f;
        d().WorkSize_mm = 400.0f;
        d().Max_WorkSize_mm = 604.651f;
        d().Min_WorkSize_mm = 25.0f;
        d().Origin_mm = {0.0f, 0.0f};
        // Comes last because it copies the values as they stand; anything set after it would not
        // be among those that come back.
        Evacuate_Setting_Renewed_by_File_Read(d(), env_.S);
    }
    // Opens the sample job file, which brings its own origin, work size,
    // 2000 mm switch, beam codes and process texts.
    void Open_Sample_Job() {
        // These switches are turned on after the settings were kept, so that the codes and texts
        // in the file take the place of those in memory.
        d().BeamONOFF_Load_from_mk3 = true;
        d().Process_Start_Load_from_mk3 = true;
        d().Process_End_Load_from_mk3 = true;
        std::string text = testing::Sample_Job_File_Text;
        // The sample's first L9100 is changed to L7777, since L9100 is also the code kept at
        // start-up. Without the change a restored code and one that was never replaced would look
        // alike.
        text.replace(text.find("L9100"), 5, "L7777");
        Write_All(Path("in.mk3"), *Encode_Shift_JIS(text));
        // Marks the current job as saved, so the file chooser is the one dialog that this open has
        // to answer.
        d().Saved_Flag = true;
        env_.File_Chooser.Expect(Path("in.mk3"));
        File_Open(d(), env_.S);
        // A failed ASSERT in a helper leaves the helper but not the test that called it, so the
        // test's own checks still run after it.
        ASSERT_TRUE(d().Data_Read_Flag);
    }
    void New_Answered(Message_Answer answer) {
        env_.Messages.Expect(New_Title, answer);
        File_New(d(), env_.S);
        EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    }
};

TEST_F(Settings_Put_Back, YesAtNewBringsBackTheSettingsOfStartUp) {
    Start_Up();
    Open_Sample_Job();
    // These three checks show that the file really changed the settings, the origin from (0, 0) to
    // (30, 20) and the work size from 400 to 500. Otherwise the checks after Yes would prove
    // nothing.
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
    EXPECT_EQ(d().WorkSize_mm, 500.0f);
    EXPECT_EQ(d().MetalBeamON, "L7777");

    New_Answered(Message_Answer::Yes);
    const Message_Box_Request& question = env_.Messages.Shown.back();
    EXPECT_EQ(question.Title, std::string("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ") + New_Title);
    EXPECT_EQ(question.Text,
              "ﾌｧｲﾙの読み込みにより各種設定値が書き換えられています。\r\n\r\n"
              "ﾋﾞｰﾑON･OFF/加工開始･終了ｺﾏﾝﾄﾞ群/加工領域ｻｲｽﾞ/加工原点の座標の設定を\r\n"
              "本ﾌﾟﾛｸﾞﾗﾑ起動時または設定完了時の状態に戻しますか？");
    EXPECT_EQ(question.Buttons, Message_Buttons::Yes_No);
    EXPECT_EQ(question.Icon, Message_Icon::Information);
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{0.0f, 0.0f}));
    EXPECT_EQ(d().WorkSize_mm, 400.0f);
    EXPECT_EQ(d().MetalBeamON, "L9100");
    // This code is made from other settings, here G22 in front of L9100, so it has to be made
    // again once they are restored.
    EXPECT_EQ(d().BeamON_NC_Code, "G22L9100");
    EXPECT_FALSE(parent().Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 600.0f);
    EXPECT_FALSE(d().Data_Read_Flag);
}

TEST_F(Settings_Put_Back, NoAtNewKeepsTheFilesSettingsForTheNewJob) {
    Start_Up();
    Open_Sample_Job();
    New_Answered(Message_Answer::No);
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
    EXPECT_EQ(d().WorkSize_mm, 500.0f);
    EXPECT_EQ(d().MetalBeamON, "L7777");
    // The flag goes down with No as well: the answer decides about the settings, while the new job
    // is started either way.
    EXPECT_FALSE(d().Data_Read_Flag);
}

TEST_F(Settings_Put_Back, TheSwitchesAnNCProgramTurnedOffComeBack) {
    Start_Up();
    Write_All(Path("prog.NC"), "G01X5.;\r\n");
    d().Saved_Flag = true;
    env_.File_Chooser.Expect(Path("prog.NC"));
    env_.Messages.Expect("NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み", Message_Answer::Yes);
    File_Open(d(), env_.S);
    // Opening an NC program switches off these five options, though it brings no settings of its
    // own. The negated chain of ORs holds when each of them is off.
    EXPECT_FALSE(d().Process_Start_Save_at_mk3 || d().Process_Start_Write_at_nc || d().Process_End_Save_at_mk3 ||
                 d().Process_End_Write_at_nc || d().BeamONOFF_Save_at_mk3);
    // Set again so that the next File_New has just the settings question to ask.
    d().Saved_Flag = true;
    New_Answered(Message_Answer::Yes);
    EXPECT_TRUE(d().Process_Start_Save_at_mk3 && d().Process_Start_Write_at_nc && d().Process_End_Save_at_mk3 &&
                d().Process_End_Write_at_nc && d().BeamONOFF_Save_at_mk3);
}

// The NC output dialog's OK keeps its values as the ones to come back.
TEST_F(Settings_Put_Back, TheNCSettingsComeBackAsLastConfirmed) {
    Start_Up();
    d().PlasticBeamOFF = "L8888";
    d().Process_End = "M30;";
    d().UseGCordAndSubProgramNoWithBeamOnOff = false;
    Job_File_Commands commands(d(), env_.S);
    // Renews the NC part of the copy and leaves the rest as start-up kept it. The work size shows
    // the difference: 400 is kept, 100 is set by hand, the file brings 500, and Yes returns 400,
    // not 100.
    commands.Evacuate_NCSetting_Renewed_by_File_Read();
    d().WorkSize_mm = 100.0f;  // not kept by the NC dialog
    Open_Sample_Job();
    New_Answered(Message_Answer::Yes);
    EXPECT_EQ(d().PlasticBeamOFF, "L8888");
    EXPECT_EQ(d().Process_End, "M30;");
    EXPECT_FALSE(d().UseGCordAndSubProgramNoWithBeamOnOff);
    EXPECT_EQ(d().WorkSize_mm, 400.0f);
}

// Gives each kept setting a value unlike the one it gets later, so a field forgotten on either
// side shows up. The limit is left out on purpose of the first block: the 2000 expected at the end
// has to follow from the restored 2000 mm switch.
TEST_F(Settings_Put_Back, EveryKeptSettingComesBack) {
    parent().Max_WorkSize_2000mm_Support = true;
    d().WorkSize_mm = 1500.0f;
    d().Max_WorkSize_mm = 2000.0f;
    d().Min_WorkSize_mm = 40.0f;
    d().Origin_mm = {1.5f, 2.5f};
    d().Process_Start_Load_from_mk3 = true;
    d().Process_Start_Save_at_mk3 = false;
    d().Process_Start_Write_at_nc = false;
    d().Process_Start = "A;";
    d().Process_End_Load_from_mk3 = true;
    d().Process_End_Save_at_mk3 = false;
    d().Process_End_Write_at_nc = false;
    d().Process_End = "B;";
    d().BeamONOFF_Load_from_mk3 = true;
    d().BeamONOFF_Save_at_mk3 = false;
    d().UseGCordAndSubProgramNoWithBeamOnOff = false;
    d().MetalBeamON = "M1";
    d().MetalBeamOFF = "M2";
    d().PlasticBeamON = "P1";
    d().PlasticBeamOFF = "P2";
    Evacuate_Setting_Renewed_by_File_Read(d(), env_.S);
    // A separate copy, so that the comparison at the end does not depend on what putting back does
    // to the stored one.
    const auto kept = std::make_unique<Definition::Evacuated_NC_Setting_Type>(d().Evacuated_NC_Setting);

    // Everything changed, as a file read might (and more).
    parent().Max_WorkSize_2000mm_Support = false;
    d().Max_WorkSize_Limit_mm = 600.0f;
    d().WorkSize_mm = d().Max_WorkSize_mm = d().Min_WorkSize_mm = 30.0f;
    d().Origin_mm = {};
    d().Process_Start_Load_from_mk3 = d().Process_End_Load_from_mk3 = d().BeamONOFF_Load_from_mk3 = false;
    d().Process_Start_Save_at_mk3 = d().Process_Start_Write_at_nc = true;
    d().Process_End_Save_at_mk3 = d().Process_End_Write_at_nc = true;
    d().BeamONOFF_Save_at_mk3 = d().UseGCordAndSubProgramNoWithBeamOnOff = true;
    d().Process_Start = d().Process_End = d().MetalBeamON = d().MetalBeamOFF = d().PlasticBeamON =
        d().PlasticBeamOFF = "x";

    env_.Messages.Expect("終了", Message_Answer::Yes);
    PutBack_Setting_Renewed_by_File_Read(d(), env_.S, "終了");
    // Gathers the settings now in force into the type of the copy, so one comparison covers them
    // together. A field added to that type must be added here and in the two blocks above, or it
    // would be compared at its initial value.
    Definition::Evacuated_NC_Setting_Type now;
    now.Process_Start_Load_from_mk3 = d().Process_Start_Load_from_mk3;
    now.Process_Start_Save_at_mk3 = d().Process_Start_Save_at_mk3;
    now.Process_Start_Write_at_nc = d().Process_Start_Write_at_nc;
    now.Process_Start = d().Process_Start;
    now.Process_End_Load_from_mk3 = d().Process_End_Load_from_mk3;
    now.Process_End_Save_at_mk3 = d().Process_End_Save_at_mk3;
    now.Process_End_Write_at_nc = d().Process_End_Write_at_nc;
    now.Process_End = d().Process_End;
    now.BeamONOFF_Load_from_mk3 = d().BeamONOFF_Load_from_mk3;
    now.BeamONOFF_Save_at_mk3 = d().BeamONOFF_Save_at_mk3;
    now.UseGCordAndSubProgramNoWithBeamOnOff = d().UseGCordAndSubProgramNoWithBeamOnOff;
    now.MetalBeamON = d().MetalBeamON;
    now.MetalBeamOFF = d().MetalBeamOFF;
    now.PlasticBeamON = d().PlasticBeamON;
    now.PlasticBeamOFF = d().PlasticBeamOFF;
    EXPECT_EQ(now, *kept);
    EXPECT_TRUE(parent().Max_WorkSize_2000mm_Support);
    EXPECT_EQ(d().Max_WorkSize_Limit_mm, 2000.0f);
    EXPECT_EQ(d().WorkSize_mm, 1500.0f);
    EXPECT_EQ(d().Max_WorkSize_mm, 2000.0f);
    EXPECT_EQ(d().Min_WorkSize_mm, 40.0f);
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{1.5f, 2.5f}));
    // The beam codes follow the restored settings.
    EXPECT_EQ(d().BeamON_NC_Code, "M1");
    EXPECT_EQ(env_.Messages.Shown.back().Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  終了");
}

// The origin and the beam code are changed after the copy was made, so a put-back that ignored the
// answer would return them to their start-up values and fail.
TEST_F(Settings_Put_Back, NoChangesNothing) {
    Start_Up();
    d().Origin_mm = {7.0f, 7.0f};
    d().MetalBeamON = "L1";
    env_.Messages.Expect("終了", Message_Answer::No);
    PutBack_Setting_Renewed_by_File_Read(d(), env_.S, "終了");
    EXPECT_EQ(d().Origin_mm, (Coordinates_Type{7.0f, 7.0f}));
    EXPECT_EQ(d().MetalBeamON, "L1");
}

}  // namespace
}  // namespace marvok
