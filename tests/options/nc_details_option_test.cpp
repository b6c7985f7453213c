/*
 * Runs the NC details dialog's model from loading through typing to OK or Cancel, and follows its
 * effects into the job, the NC viewer and the saved file. Text, ticks and code words stay in the
 * model until OK, which checks the digit count, the start and end blocks and the beam codes first;
 * one refusal means that nothing at all is written. An accepted OK also generates the stored
 * blocks of the steps anew and marks the job unsaved if they changed. The last group of tests
 * types code after a stored move, to show that a renamed motion word does not break the motion in
 * force.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <QTemporaryDir>

#include "../engine/insert_test_env.h"
#include "engine/nc/nc_program_builder.h"
#include "files/job_file_procedures.h"
#include "files/settings_keys.h"
#include "options/nc_details_option.h"
#include "support/fake_dialog_form.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Insert_Env;
using testing::NC_Env;
using testing::Step;
using Model = NC_Details_Option_Model;

const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Chimes.wav";

// Every stored setting's present value, in the key table's order.
std::vector<Setting_Value> All_Settings(Definition& d, Services& s) {
    std::vector<Setting_Value> values;
    // Two snapshots taken this way can be compared as a whole, so a test can show that no stored
    // setting moved without naming each one.
    for (const Setting_Key& key : Setting_Keys()) values.push_back(key.Get(d, s));
    return values;
}

class NC_Details : public ::testing::Test {
protected:
    NC_Details() {
        env.Parent.SoundOn = false;
        // The numbering settings away from their defaults, numbering on.
        d.WriteSequenceNo = true;
        // The dialog's defaults are 4, N, ( and /, with the two add settings the other way round.
        // None of these values equals its default, so a default that reaches memory by mistake is
        // seen.
        d.SequenceNoPlace = 6;
        d.AddSequenceNoToReferenceBlock = true;
        d.AddSequenceNoToBlockDelete = false;
        d.SequenceNoWord = "Q";
        d.ReferenceBlockWord = "[";
        d.BlockDeleteWord = "!";
    }
    // The tab is set before Form_Load because the opener chooses it; loading has to keep that
    // choice. Each call replaces the model, so typed values of an earlier dialog are gone.
    Model& Open(int tab) {
        model = std::make_unique<Model>(d, env.S);
        model->Set_Tab(tab);
        model->Form_Load(form);
        return *model;
    }
    // A move and a cut, with the blocks the editor stores for them.
    void Move_And_Cut() {
        // Steps count from 1, so slot 0 is left alone and all three counters point at step 2. The
        // block texts below agree with the steps' end points, the feed of 500 and the words G00
        // and G01, so generating them anew with those words gives the same text.
        d.Laser_Data[1] = Step(Op_Straight_Move, {0, 0}, {10, 0});
        d.Laser_Data[2] = Step(Op_Straight_Cut, {10, 0}, {20, 0}, Empty_Option, 500);
        d.Laser_Data[1].CodeDirectStrings = "G00X10.Y0.;";
        d.Laser_Data[2].CodeDirectStrings = "G01X20.Y0.F500;";
        d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 2;
    }
    // The last OK was refused with the message of a character the job file
    // cannot carry, naming the box and the character; the refusal names the
    // box's tab and the box for the focus.
    void Expect_Character_Refusal(int tab, int box, const std::string& position, const std::string& character) {
        EXPECT_FALSE(model->Closed());
        // Guards the two reads below. A failed ASSERT leaves only this helper, not the test that
        // called it, which is why callers make it their last step.
        ASSERT_TRUE(model->Refusal());
        EXPECT_EQ(model->Refusal()->Page, tab);
        EXPECT_EQ(model->Refusal()->Control, box);
        // One message only, even when several boxes are faulty: checking stops at the first fault.
        ASSERT_EQ(env.Messages.Shown.size(), 1u);
        EXPECT_EQ(env.Messages.Shown[0].Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  文字設定 ｴﾗｰ");
        const std::string& text = env.Messages.Shown[0].Text;
        EXPECT_NE(text.find("場所  " + position), std::string::npos) << text;
        EXPECT_NE(text.find("文字(" + character + ")はﾚｰｻﾞｰ加工機用ﾃﾞｰﾀのﾌｧｲﾙに保存できません"), std::string::npos)
            << text;
    }

    NC_Env env;
    // A reference into env, so env has to be declared first; the constructor body already writes
    // through it.
    Definition& d = env.d();
    Fake_Dialog_Form form;
    std::unique_ptr<Model> model;
};

// ---- Loading -----------------------------------------------------------------------------------

TEST_F(NC_Details, LoadsEverySettingAndBothTablesOnTheTabTheOpenerChose) {
    // These values differ from the ones the test expects of a fresh dialog, and the tab opened
    // below shows none of their boxes: loading has to fill every tab, not just the visible one.
    d.Process_Start_Load_from_mk3 = true;
    d.Process_End_Write_at_nc = false;
    d.UseGCordAndSubProgramNoWithBeamOnOff = false;
    d.Process_Start = "A;\r\nB;";
    d.PlasticBeamOFF = "m99";
    d.GCord_Table[60] = "G0";
    d.MCord_Table[37] = "";
    Open(Model::MCord1_Tab);
    EXPECT_EQ(model->Tab(), Model::MCord1_Tab);
    EXPECT_EQ(form.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  NCﾃﾞｰﾀ詳細設定");
    EXPECT_TRUE(model->Check(Model::checkReadProcessStartCommand_from_mk3file));
    EXPECT_TRUE(model->Check(Model::checkWriteProcessStartCommand_at_ncfile));
    EXPECT_FALSE(model->Check(Model::checkWriteProcessEndCommand_at_ncfile));
    EXPECT_FALSE(model->Check(Model::checkUseGCordAndSubProgramNoWithBeamOnOff));
    EXPECT_EQ(model->Text(Model::txtProcessStart), "A;\r\nB;");
    EXPECT_EQ(model->Text(Model::txtPlasticBeamOff), "m99");
    EXPECT_EQ(model->Text(Model::txtSequenceNoWord), "Q");
    EXPECT_EQ(model->Text(Model::txtSequenceNoPlace), "6");
    EXPECT_EQ(model->Text(Model::txtReferenceBlockWord), "[");
    EXPECT_EQ(model->Text(Model::txtBlockDeleteWord), "!");
    // Entries 0 and 27 were not touched and show the table's present words. Entries 60 and 37 are
    // the last ones the dialog has for G and M, and an empty word is shown as empty, not replaced
    // by a default.
    EXPECT_EQ(model->txtGCordSetting(0), "G00");
    EXPECT_EQ(model->txtGCordSetting(60), "G0");
    EXPECT_EQ(model->txtMCordSetting(27), "M86");
    EXPECT_EQ(model->txtMCordSetting(37), "");
}

TEST_F(NC_Details, TheTextsAreThoseOfTheDialog) {
    EXPECT_EQ(Model::Explanation(Model::Start_End_Tab),
              "ここで設定するｺﾏﾝﾄﾞ群がNCﾃﾞｰﾀ作成時に、NCﾃﾞｰﾀの先頭と最後に追加される。\r\n\r\n"
              "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時には、この設定は無視される。");
    EXPECT_EQ(Model::labProcessEnd(), "倣いｾﾝｻ･ﾀﾞｳﾝ;\r\n倣い制御OFF;\r\nｼｬｯﾀ閉;\r\nｴﾝﾄﾞ･ｵﾌﾞ･ﾌﾟﾛｸﾞﾗﾑ;\r\n%;\r\n\r\nなどを記述する。");
    // Fifteen lines, the last without CR LF after it.
    const std::string beam = Model::Explanation(Model::Beam_Tab);
    EXPECT_EQ(std::count(beam.begin(), beam.end(), '\n'), 14);
    // The closing full stop takes three bytes in UTF-8, hence the 3. The 30 further down counts
    // bytes as well, not characters.
    EXPECT_EQ(beam.substr(beam.size() - 3), "。");
    EXPECT_EQ(Model::Explanation(Model::GCord3_Tab), Model::Explanation(Model::GCord1_Tab));
    EXPECT_EQ(Model::Explanation(Model::MCord2_Tab).substr(0, 30), Model::Explanation(Model::MCord1_Tab).substr(0, 30));
    EXPECT_NE(Model::Explanation(Model::MCord1_Tab).find("(ﾜｰﾄﾞMも記述する必要有り)"), std::string::npos);
    // The captions are C strings, so their contents are compared and not their addresses.
    EXPECT_STREQ(Model::Tab_Caption(Model::GCord1_Tab), "Gｺｰﾄﾞ 1");
    EXPECT_STREQ(Model::Tab_Caption(Model::MCord1_Tab), "Mｺｰﾄﾞ 1");
}

// ---- Numbering ------------------------------------------------------------------------------------

TEST_F(NC_Details, UntickingNumberingClearsAndDisablesTheBoxesTickingShowsTheStoredSettings) {
    Open(Model::Sequence_Tab);
    EXPECT_TRUE(model->Sequence_No_Place_Enabled());
    EXPECT_TRUE(model->Add_Sequence_No_Enabled());
    model->Set_checkAddSequenceNoToBlockDelete(true);  // typed, not stored
    // Unticking clears both add boxes on screen, including the tick just made; the stored settings
    // are not touched.
    model->Set_checkWriteSequenceNo(false);
    EXPECT_FALSE(model->checkAddSequenceNoToReferenceBlock());
    EXPECT_FALSE(model->checkAddSequenceNoToBlockDelete());
    EXPECT_FALSE(model->Add_Sequence_No_Enabled());
    EXPECT_FALSE(model->Sequence_No_Place_Enabled());
    // Ticking again reads the boxes from the stored settings, not from what they showed before.
    // The reference box comes back ticked, while the tick typed for block delete is lost.
    model->Set_checkWriteSequenceNo(true);
    EXPECT_TRUE(model->checkAddSequenceNoToReferenceBlock());
    EXPECT_FALSE(model->checkAddSequenceNoToBlockDelete());
    EXPECT_TRUE(model->Add_Sequence_No_Enabled());
    EXPECT_TRUE(model->Sequence_No_Place_Enabled());
}

TEST_F(NC_Details, WithNumberingOffLoadShowsTheStoredAddSettingsDisabled) {
    // Loading with numbering off differs from unticking it by hand: the boxes are disabled but
    // keep showing the stored values instead of being cleared.
    d.WriteSequenceNo = false;
    Open(Model::Sequence_Tab);
    EXPECT_FALSE(model->Add_Sequence_No_Enabled());
    EXPECT_FALSE(model->Sequence_No_Place_Enabled());
    EXPECT_TRUE(model->checkAddSequenceNoToReferenceBlock());
    EXPECT_FALSE(model->checkAddSequenceNoToBlockDelete());
}

TEST_F(NC_Details, WithNumberingOffOKKeepsTheDigitCountAndAddSettingsWhateverTheBoxesShow) {
    Open(Model::Sequence_Tab);
    model->Set_checkWriteSequenceNo(false);
    // This text would be refused with numbering on. With numbering off the digit count is neither
    // checked nor stored, so OK goes through and 6 stays.
    model->Set_Text(Model::txtSequenceNoPlace, "no number");
    model->Set_checkAddSequenceNoToBlockDelete(true);
    // The word boxes do not depend on the numbering switch: this one is stored although the digit
    // count and the add settings beside it are not.
    model->Set_Text(Model::txtSequenceNoWord, "n");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(d.WriteSequenceNo);
    EXPECT_EQ(d.SequenceNoWord, "n");
    EXPECT_EQ(d.SequenceNoPlace, 6);
    EXPECT_TRUE(d.AddSequenceNoToReferenceBlock);
    EXPECT_FALSE(d.AddSequenceNoToBlockDelete);
}

TEST_F(NC_Details, DefaultsOfTheNumberingTabThenOKTurnNumberingOffAndKeepTheRest) {
    Open(Model::Sequence_Tab);
    // The defaults include numbering off. The 4 and the add ticks therefore appear in the boxes,
    // but OK stores only the three words and the switch, and the old digit count of 6 survives.
    model->cmdFixed_Click();
    EXPECT_EQ(model->Text(Model::txtSequenceNoPlace), "4");
    EXPECT_FALSE(model->checkAddSequenceNoToReferenceBlock());
    EXPECT_TRUE(model->checkAddSequenceNoToBlockDelete());
    EXPECT_FALSE(model->Add_Sequence_No_Enabled());
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(d.WriteSequenceNo);
    EXPECT_EQ(d.SequenceNoWord, "N");
    EXPECT_EQ(d.ReferenceBlockWord, "(");
    EXPECT_EQ(d.BlockDeleteWord, "/");
    EXPECT_EQ(d.SequenceNoPlace, 6);
    EXPECT_TRUE(d.AddSequenceNoToReferenceBlock);
    EXPECT_FALSE(d.AddSequenceNoToBlockDelete);
}

TEST_F(NC_Details, TheArrowsStepTheDigitCountWithinItsRangeWithTheButtonSound) {
    env.Parent.SoundOn = true;
    d.Button_Wave_SoundOn = true;
    d.Button_Wave_FileName = Button_Wave;
    Open(Model::Sequence_Tab);
    // Types a text, presses one arrow and returns the new text. Playing is cleared first so that
    // every press starts from silence, which the count of sounds below relies on.
    const auto step = [&](const char* text, bool up) {
        model->Set_Text(Model::txtSequenceNoPlace, text);
        env.Sound.Playing = false;
        if (up) model->UpDownSequenceNoPlace_UpClick();
        else model->UpDownSequenceNoPlace_DownClick();
        return model->Text(Model::txtSequenceNoPlace);
    };
    // The results at the edges: 30 and 0 do not move outwards. 500 stepped down gives 30, not 29,
    // so it is not first brought into range and then stepped. Text that is no number counts as 0,
    // so one step up gives 1.
    EXPECT_EQ(step("6", true), "7");
    EXPECT_EQ(step("30", true), "30");
    EXPECT_EQ(step("0", false), "0");
    EXPECT_EQ(step("500", false), "30");
    EXPECT_EQ(step("abc", true), "1");
    // Five presses, five sounds: the two presses that changed nothing at the ends of the range
    // sound as well.
    EXPECT_EQ(env.Sound.Played.size(), 5u);
    // Disabled with numbering off: the arrows do nothing.
    model->Set_checkWriteSequenceNo(false);
    EXPECT_EQ(step("5", true), "5");
    EXPECT_EQ(env.Sound.Played.size(), 5u);
}

// ---- The digit count's check ---------------------------------------------------------------

struct Place_Case {
    const char* Name;
    const char* Typed;
    // A refusal is -1 for an empty box, -2 for characters that are not digits and -9 for a number
    // out of range. The test turns the code into the description it looks for in the message.
    int16_t Code;    // 0: accepted
    int16_t Stored;  // the digit count stored when accepted
};

// Adds the case as a parameter to the fixture above. Each case gets its own fixture object, so the
// digit count is 6 again at the start of every one.
class Digit_Count : public NC_Details, public ::testing::WithParamInterface<Place_Case> {};

TEST_P(Digit_Count, IsANumberThatRoundsIntoTheUpDownsRange) {
    const Place_Case& c = GetParam();
    // Opened on another tab than the one with the digit count, so the tab named in the refusal
    // cannot simply be the one on show.
    Open(Model::Beam_Tab);
    // A valid edit next to the one under test. It is stored when the count is accepted and must be
    // dropped with it when the count is refused.
    model->Set_Text(Model::txtMetalBeamOn, "M10");
    model->Set_Text(Model::txtSequenceNoPlace, c.Typed);
    // Expected only for a refusal, since an accepted count shows no message.
    if (c.Code != 0) env.Messages.Expect("数値設定 ｴﾗｰ");
    const bool closed = model->cmdOK_Click(form);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Code == 0) {
        ASSERT_TRUE(closed);
        EXPECT_EQ(d.SequenceNoPlace, c.Stored);
        EXPECT_EQ(d.MetalBeamON, "M10");
        return;
    }
    // Nothing written; the numbering tab and the box are named.
    EXPECT_FALSE(closed);
    EXPECT_FALSE(model->Closed());
    EXPECT_EQ(d.SequenceNoPlace, 6);
    EXPECT_EQ(d.MetalBeamON, "L9100");
    ASSERT_TRUE(model->Refusal());
    EXPECT_EQ(model->Refusal()->Page, Model::Sequence_Tab);
    EXPECT_EQ(model->Refusal()->Control, Model::txtSequenceNoPlace);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find("場所  ｼｰｹﾝｽ番号の桁数"), std::string::npos);
    // Codes -9 and -1 have their own texts; the remaining refusal code, -2, falls through to the
    // last one.
    const std::string description = c.Code == -9 ? "整数値に変換できない範囲の値です"
                                    : c.Code == -1 ? "数値が設定されていません"
                                                   : "数字以外の文字が混じっています";
    EXPECT_NE(text.find(description), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, Digit_Count,
    ::testing::Values(Place_Case{"Plain", "12", 0, 12}, Place_Case{"Blanks", " 1 2 ", 0, 12},
                      Place_Case{"Zero", "0", 0, 0}, Place_Case{"Top", "30", 0, 30},
                      Place_Case{"HalfDownToEven", "30.5", 0, 30}, Place_Case{"HalfUpToEven", "2.5", 0, 2},
                      Place_Case{"MinusHalf", "-0.5", 0, 0}, Place_Case{"JustAbove", "30.6", -9, 0},
                      Place_Case{"Huge", "30000", -9, 0}, Place_Case{"Negative", "-1", -9, 0},
                      Place_Case{"Empty", "", -1, 0}, Place_Case{"Letters", "4a", -2, 0},
                      Place_Case{"ManyDigits", "99999999999999999999999999", -9, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The start and end blocks' check ----------------------------------------------------------

struct Block_Case {
    const char* Name;
    const char* Start;
    const char* End;
    int Refused_Box;       // -1: accepted
    const char* Position;  // where the message says the character is
    const char* Character;
    // Has a default so that the rows which do not care about the beam code can leave it out; one
    // row below sets a faulty one.
    const char* Metal_Beam_On = "M10";
};

// The same arrangement as for the digit count, with a pair of blocks as the parameter.
class Block_Character : public NC_Details, public ::testing::WithParamInterface<Block_Case> {};

TEST_P(Block_Character, AJobFileDelimiterInEitherBlockIsRefusedOnItsTab) {
    const Block_Case& c = GetParam();
    // Known blocks to compare with after a refusal. They differ from what the refused cases type
    // into the faulty box.
    d.Process_Start = "M66;";
    d.Process_End = "M02;";
    // The beam tab is opened although the faulty box is on another one, so that the refusal has to
    // lead to a different tab.
    Open(Model::Beam_Tab);
    model->Set_Text(Model::txtProcessStart, c.Start);
    model->Set_Text(Model::txtProcessEnd, c.End);
    model->Set_Text(Model::txtMetalBeamOn, c.Metal_Beam_On);
    // A box number of 0 or more marks a case that must be refused, and only then is a message
    // awaited.
    if (c.Refused_Box >= 0) env.Messages.Expect("文字設定 ｴﾗｰ");
    const bool closed = model->cmdOK_Click(form);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    if (c.Refused_Box < 0) {
        ASSERT_TRUE(closed);
        EXPECT_TRUE(env.Messages.Shown.empty());
        EXPECT_EQ(d.Process_Start, c.Start);
        EXPECT_EQ(d.Process_End, c.End);
        EXPECT_EQ(d.MetalBeamON, c.Metal_Beam_On);
        return;
    }
    // Nothing written; the start and end tab and the faulty box are named.
    EXPECT_FALSE(closed);
    EXPECT_EQ(d.Process_Start, "M66;");
    EXPECT_EQ(d.Process_End, "M02;");
    EXPECT_EQ(d.MetalBeamON, "L9100");
    // The steps that follow an accepted OK call the parent, so an empty list shows that none of
    // them ran.
    EXPECT_TRUE(env.Parent.Calls.empty());
    Expect_Character_Refusal(Model::Start_End_Tab, c.Refused_Box, c.Position, c.Character);
}

// Each block meets a comma and both brackets, some of them on a later line, so the check has to go
// past the first line. With both blocks faulty, "G9]2X0,;" is reported for its bracket, which
// comes before the comma in the text. Round brackets, %, / and line ends are accepted and stored
// unchanged, and so are empty blocks.
INSTANTIATE_TEST_SUITE_P(
    Typed, Block_Character,
    ::testing::Values(
        Block_Case{"StartComma", "M66;\r\nG90,G91;", "M02;", Model::txtProcessStart, "加工開始", ","},
        Block_Case{"StartOpeningBracket", "M66;\r\n[G90;", "M02;", Model::txtProcessStart, "加工開始", "["},
        Block_Case{"StartClosingBracket", "G90];", "M02;", Model::txtProcessStart, "加工開始", "]"},
        Block_Case{"EndComma", "M66;", "M02;\r\n%,", Model::txtProcessEnd, "加工終了", ","},
        Block_Case{"EndOpeningBracket", "M66;", "[M02;", Model::txtProcessEnd, "加工終了", "["},
        Block_Case{"EndClosingBracket", "M66;", "M75;\r\nM02;]", Model::txtProcessEnd, "加工終了", "]"},
        // Both faulty: the start block is named, with its first such character.
        Block_Case{"BothStartFirst", "G9]2X0,;", "M02,;", Model::txtProcessStart, "加工開始", "]"},
        // A faulty block is named before a faulty beam code, as the tabs go.
        Block_Case{"StartBeforeBeamCode", "G90,;", "M02;", Model::txtProcessStart, "加工開始", ",", "M10]1"},
        Block_Case{"OtherSignsAreStored", "(START) M66;\r\nG92X0.Y0.Z0.;\r\n", "M02;\r\n%;\r\n/M30;", -1, "", ""},
        Block_Case{"EmptyBlocksAreStored", "", "", -1, "", ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- The beam codes' check ---------------------------------------------------------------------

// A beam code box: the label beside it, which names it in the message, and
// the setting behind it.
struct Beam_Box {
    const char* Name;
    int Box;
    const char* Label;
    // A pointer to a member of Definition, read as d.*box.Setting, so one test body can serve all
    // four codes.
    std::string Definition::*Setting;
};
// The metal and plastic boxes share their labels, so the message alone does not tell them apart.
// The box number in the refusal does, and it is checked too.
const Beam_Box Beam_Boxes[] = {
    {"MetalOn", Model::txtMetalBeamOn, "ﾋﾞｰﾑONのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号", &Definition::MetalBeamON},
    {"MetalOff", Model::txtMetalBeamOff, "ﾋﾞｰﾑOFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号", &Definition::MetalBeamOFF},
    {"PlasticOn", Model::txtPlasticBeamOn, "ﾋﾞｰﾑONのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号", &Definition::PlasticBeamON},
    {"PlasticOff", Model::txtPlasticBeamOff, "ﾋﾞｰﾑOFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号", &Definition::PlasticBeamOFF},
};

struct Delimiter {
    const char* Name;
    const char* Character;
};
const Delimiter Delimiters[] = {{"Comma", ","}, {"OpeningBracket", "["}, {"ClosingBracket", "]"}};

// The parameter is a pair of box and character, taken apart at the top of the test.
class Beam_Code_Character : public NC_Details,
                            public ::testing::WithParamInterface<std::tuple<Beam_Box, Delimiter>> {};

TEST_P(Beam_Code_Character, AJobFileDelimiterInAnyBeamCodeIsRefusedOnTheBeamTab) {
    const auto& [box, delimiter] = GetParam();
    Open(Model::Start_End_Tab);
    // Taken after opening and before typing, so any difference after the refusal comes from OK.
    const std::vector<Setting_Value> before = All_Settings(d, env.S);
    const std::string stored = d.*box.Setting;
    // Puts the character in the middle of an otherwise ordinary code, for example "M10,1".
    model->Set_Text(box.Box, std::string("M10") + delimiter.Character + "1");
    env.Messages.Expect("文字設定 ｴﾗｰ");
    EXPECT_FALSE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    // Nothing written; the beam tab and the faulty box are named.
    EXPECT_EQ(d.*box.Setting, stored);
    EXPECT_TRUE(All_Settings(d, env.S) == before);
    EXPECT_TRUE(env.Parent.Calls.empty());
    Expect_Character_Refusal(Model::Beam_Tab, box.Box, box.Label, delimiter.Character);
}

// Combine pairs every box with every character, 4 x 3 = 12 cases, named by joining both names, as
// in MetalOnComma.
INSTANTIATE_TEST_SUITE_P(Typed, Beam_Code_Character,
                         ::testing::Combine(::testing::ValuesIn(Beam_Boxes), ::testing::ValuesIn(Delimiters)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + std::get<1>(info.param).Name;
                         });

// ---- Code pages ---------------------------------------------------------------------------------

TEST_F(NC_Details, DefaultsOfAGPageFillOnlyItsEntries) {
    Open(Model::GCord3_Tab);
    // Marks every entry with a text of its own, so each one the defaults leave alone can be
    // recognised by its index.
    for (int i = 0; i <= Default_GCord_Table_Last_Index; ++i) model->Set_txtGCordSetting(i, "x" + std::to_string(i));
    model->cmdFixed_Click();
    for (int i = 0; i <= Default_GCord_Table_Last_Index; ++i) {
        // The third G page begins at entry 43. Entries 0 to 42 belong to the other G pages and
        // keep their marks.
        const std::string expected = i >= 43 ? Default_GCord_Table[static_cast<std::size_t>(i)].Word
                                             : "x" + std::to_string(i);
        EXPECT_EQ(model->txtGCordSetting(i), expected) << i;
    }
}

TEST_F(NC_Details, DefaultsOfEveryCodePageThenOKLeaveExactlyTheDefaultTables) {
    // Fills the tables to their very end, past the entries the dialog shows, so a write beyond the
    // last entry would be noticed.
    for (int i = 0; i <= Max_Code_Table; ++i) {
        d.GCord_Table[static_cast<std::size_t>(i)] = "g" + std::to_string(i);
        d.MCord_Table[static_cast<std::size_t>(i)] = "m" + std::to_string(i);
    }
    Open(Model::GCord1_Tab);
    // Counts through the tab numbers, which relies on the G and M pages lying next to each other
    // in that order. Each page's defaults are only pending until the single OK after the loop.
    for (int tab = Model::GCord1_Tab; tab <= Model::MCord2_Tab; ++tab) {
        model->Set_Tab(tab);
        model->cmdFixed_Click();
    }
    ASSERT_TRUE(model->cmdOK_Click(form));
    for (int i = 0; i <= Default_GCord_Table_Last_Index; ++i)
        EXPECT_EQ(d.GCord_Table[static_cast<std::size_t>(i)], Default_GCord_Table[static_cast<std::size_t>(i)].Word);
    for (int i = 0; i <= Default_MCord_Table_Last_Index; ++i)
        EXPECT_EQ(d.MCord_Table[static_cast<std::size_t>(i)], Default_MCord_Table[static_cast<std::size_t>(i)].Word);
    // The index of an entry does not follow the number in its word: 50 holds G202 and the next one
    // G101. Code must find a word by its index and not work it out from the number.
    EXPECT_EQ(d.GCord_Table[48], "G200");
    EXPECT_EQ(d.GCord_Table[50], "G202");
    EXPECT_EQ(d.GCord_Table[51], "G101");
    EXPECT_EQ(d.GCord_Table[60], "G110");
    // Slots past the last entry are not the dialog's.
    EXPECT_EQ(d.GCord_Table[61], "g61");
    EXPECT_EQ(d.MCord_Table[38], "m38");
    EXPECT_EQ(d.MCord_Table[128], "m128");
}

TEST_F(NC_Details, WordsAreStoredAsTypedAndRolesAndPagesStay) {
    Open(Model::GCord1_Tab);
    // Nothing is tidied up on the way to memory: an empty word, lower case, a trailing blank and a
    // word without its letter are all kept.
    model->Set_txtGCordSetting(1, "");
    model->Set_txtGCordSetting(2, "g2 ");
    model->Set_txtMCordSetting(27, "86");
    // Entry 28 now has the word that entry 27 had at first. Duplicates are not refused, and the
    // two roles stay apart because they are bound to the index.
    model->Set_txtMCordSetting(28, "M86");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(d.GCord_Table[1], "");
    EXPECT_EQ(d.GCord_Table[2], "g2 ");
    EXPECT_EQ(d.MCord_Table[27], "86");
    EXPECT_EQ(d.MCord_Table[28], "M86");
    // The roles point at positions in the table, so renaming a word changes what is written for a
    // role but never which entry plays it.
    EXPECT_EQ(d.G01_Index, 1);
    EXPECT_EQ(d.M86_Index, 27);
    EXPECT_EQ(d.M87_Index, 28);
    EXPECT_EQ(Code_Table_Pages[0].Last, 21);
}

TEST_F(NC_Details, OtherTabsDefaultsTouchOnlyTheirOwnControls) {
    Open(Model::Start_End_Tab);
    // Two edits belong to the start and end tab and two to the beam tab. Each press of the
    // defaults button may undo only the pair of the tab on show.
    model->Set_Text(Model::txtProcessStart, "X;");
    model->Set_Text(Model::txtMetalBeamOn, "Y");
    model->Set_Check(Model::checkReadProcessEndCommand_from_mk3file, true);
    model->Set_Check(Model::checkWriteBeamOnOffCommand_at_mk3file, false);
    model->cmdFixed_Click();
    EXPECT_EQ(model->Text(Model::txtProcessStart), "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;");
    EXPECT_EQ(model->Text(Model::txtProcessEnd), "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;");
    EXPECT_FALSE(model->Check(Model::checkReadProcessEndCommand_from_mk3file));
    EXPECT_EQ(model->Text(Model::txtMetalBeamOn), "Y");
    EXPECT_FALSE(model->Check(Model::checkWriteBeamOnOffCommand_at_mk3file));
    // The beam edits have survived until now; only this second press brings back L9100 and the
    // tick.
    model->Set_Tab(Model::Beam_Tab);
    model->cmdFixed_Click();
    EXPECT_EQ(model->Text(Model::txtMetalBeamOn), "L9100");
    EXPECT_TRUE(model->Check(Model::checkWriteBeamOnOffCommand_at_mk3file));
    // A tab the dialog does not have: nothing, and no message.
    model->Set_Tab(8);
    model->cmdFixed_Click();
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// ---- OK and Cancel ---------------------------------------------------------------------------------

TEST_F(NC_Details, DefaultsThenCancelOrTheCloseBoxLeaveMemoryAsItWas) {
    // Values other than the defaults, so that defaults written to memory before OK would be
    // noticed.
    d.GCord_Table[5] = "G5";
    d.Process_Start = "A;";
    d.MetalBeamON = "M1";
    const std::vector<Setting_Value> before = All_Settings(d, env.S);
    // Both ways of leaving run on the same memory. The second pass is a valid test only because
    // the first one has changed nothing.
    for (const bool cancel : {true, false}) {
        Open(Model::Start_End_Tab);
        // Presses the defaults on every tab, so that the dialog holds as many pending changes as
        // the button can make.
        for (int tab = 0; tab < Model::Tab_Count; ++tab) {
            model->Set_Tab(tab);
            model->cmdFixed_Click();
        }
        if (cancel) model->cmdCancel_Click(form);
        else model->Form_Unload(form);
        EXPECT_TRUE(model->Closed());
        EXPECT_TRUE(All_Settings(d, env.S) == before);
    }
    EXPECT_TRUE(env.Parent.Calls.empty());
}

TEST_F(NC_Details, OKStoresTheBlocksAndCodesAsTypedThenRunsTheAfterSteps) {
    // Cleared so that the comparison below sees only the calls made from here on.
    env.Parent.Calls.clear();
    Open(Model::Start_End_Tab);
    // Lower case and the blanks around G90 have to arrive in memory exactly as typed.
    model->Set_Text(Model::txtProcessStart, "m66;\r\n G90 ;");
    model->Set_Text(Model::txtProcessEnd, "");
    model->Set_Check(Model::checkWriteProcessStartCommand_at_mk3file, false);
    model->Set_Check(Model::checkUseGCordAndSubProgramNoWithBeamOnOff, false);
    model->Set_Text(Model::txtMetalBeamOn, "M10");
    model->Set_Text(Model::txtMetalBeamOff, "M11");
    // Put to false just before OK: this dialog stores its settings without raising the flag.
    d.Setting_Changed_Flag = false;
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(d.Process_Start, "m66;\r\n G90 ;");
    EXPECT_EQ(d.Process_End, "");
    EXPECT_FALSE(d.Process_Start_Save_at_mk3);
    EXPECT_FALSE(d.UseGCordAndSubProgramNoWithBeamOnOff);
    // The beam codes in use follow at once.
    EXPECT_EQ(d.BeamON_NC_Code, "M10");
    EXPECT_EQ(d.BeamOFF_NC_Code, "M11");
    EXPECT_EQ(env.Parent.Calls, std::vector<std::string>{"Evacuate_NCSetting_Renewed_by_File_Read"});
    // The NC viewer is closed: nothing is built.
    EXPECT_TRUE(env.Viewers.Calls.empty());
    EXPECT_FALSE(d.Setting_Changed_Flag);
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_TRUE(model->Closed());
}

TEST_F(NC_Details, OKRebuildsTheOpenNCViewer) {
    // Marks the viewer as open; OK then has to build its display once more, and exactly once.
    d.NC_Data_Indication_Flag = true;
    Open(Model::GCord1_Tab);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.Viewers.Calls, std::vector<std::string>{"Make_NC_Data_Display"});
}

TEST_F(NC_Details, EqualBeamCodesAreWarnedOfOnceAndStoredAllTheSame) {
    Open(Model::Beam_Tab);
    model->Set_Text(Model::txtMetalBeamOn, "L1");
    model->Set_Text(Model::txtMetalBeamOff, "L1");
    // This message is a warning and not a refusal: OK still returns true, stores both codes and
    // closes the dialog.
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾋﾞｰﾑONとﾋﾞｰﾑOFF設定 ｴﾗｰ");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_EQ(d.MetalBeamON, "L1");
    EXPECT_EQ(d.MetalBeamOFF, "L1");
    EXPECT_TRUE(model->Closed());
}

// ---- Stored blocks -------------------------------------------------------------------------------

TEST_F(NC_Details, OKRegeneratesTheStoredBlocksAndAChangeMakesTheJobUnsaved) {
    // The job holds one step of each motion, so both words renamed below have a block that shows
    // the change.
    Move_And_Cut();
    Open(Model::GCord1_Tab);
    ASSERT_TRUE(model->cmdOK_Click(form));
    // Nothing changed: the blocks are what they were, the job stays saved.
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "G00X10.Y0.;");
    EXPECT_TRUE(d.Saved_Flag);

    // A second dialog on the same job, because the first one was closed by its OK.
    Open(Model::GCord1_Tab);
    // Entries 0 and 1 are the words of the straight move and the straight cut. Only the word in
    // front changes: "G00X10.Y0.;" becomes "G0X10.Y0.;", with the coordinates as before.
    model->Set_txtGCordSetting(0, "G0");
    model->Set_txtGCordSetting(1, "G1");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "G0X10.Y0.;");
    EXPECT_EQ(d.Laser_Data[2].CodeDirectStrings, "G1X20.Y0.F500;");
    EXPECT_FALSE(d.Saved_Flag);
}

TEST_F(NC_Details, ARefusedOKRegeneratesNothing) {
    Move_And_Cut();
    Open(Model::GCord1_Tab);
    // A valid change on its own. It must be lost together with the count of 31 below, which is one
    // above the highest allowed.
    model->Set_txtGCordSetting(0, "G0");
    model->Set_Text(Model::txtSequenceNoPlace, "31");
    env.Messages.Expect("数値設定 ｴﾗｰ");
    EXPECT_FALSE(model->cmdOK_Click(form));
    EXPECT_EQ(d.GCord_Table[0], "G00");
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings, "G00X10.Y0.;");
    EXPECT_TRUE(d.Saved_Flag);
    EXPECT_TRUE(env.Parent.Calls.empty());
}

// ---- A renamed word and the job ----------------------------------------------------------------

// Typed code without a motion word continues the motion in force, which the
// insert finds in the stored blocks before it.
struct Renamed_Move : ::testing::Test {
    Insert_Env env;
    // Bound to env, which therefore has to come first here too.
    Definition& d = env.d();
    Fake_Dialog_Form form;

    Renamed_Move() {
        env.Parent.SoundOn = false;
        // A new job's processing origin and centre lines.
        d.BasicLineX_Counter = d.BasicLineY_Counter = 1;
        // Makes the move through the insert itself, so its stored block is the one the program
        // writes and not a text made up for the test. EXPECT is used because ASSERT cannot return
        // from a constructor.
        env.Enter(Op_Straight_Move, {0, 0}, {10, 0});
        EXPECT_TRUE(env.Insert());
        EXPECT_EQ(d.Laser_Data_Counter, 1);
        // Marks the job as saved, so that an unsaved job later on can only be the work of the
        // dialog.
        d.Saved_Flag = true;
    }
    // The typed code after the move: the operation it became.
    int16_t Typed_After_Move() {
        // The target is set to the last step, so that the move directly precedes the typed code.
        d.Laser_Data_Target_Point = d.Laser_Data_Counter;
        // Only coordinates and no G word: whether this becomes a move or a cut depends entirely on
        // the motion found before it.
        env.Enter_Text(Op_Code_Direct, {10, 0}, "X20.Y0.");
        env.Messages.Expect("ｺｰﾄﾞ直接入力", Message_Answer::Yes);
        EXPECT_TRUE(env.Insert());
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
        return d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Counter)].Operation;
    }
    void Rename_G00_Through_The_Dialog() {
        // A model of its own for this one change, with the tab set before loading as the dialog's
        // opener does.
        Model model(d, env.S);
        model.Set_Tab(Model::GCord1_Tab);
        model.Form_Load(form);
        model.Set_txtGCordSetting(0, "G0");
        // If this fails, only this helper returns and the calling test goes on with the old word.
        ASSERT_TRUE(model.cmdOK_Click(form));
    }
};

TEST_F(Renamed_Move, TypedCodeAfterTheMoveStaysAMoveOnceTheDialogRenamedTheWord) {
    Rename_G00_Through_The_Dialog();
    // Three characters are enough: a block still written with the old word would begin with "G00"
    // and not with "G0X".
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings.substr(0, 3), "G0X");
    EXPECT_FALSE(d.Saved_Flag);
    EXPECT_EQ(Typed_After_Move(), Op_Straight_Move);
}

// The table changed without the blocks generated anew. A word of the same
// number ("G0" for "G00") is the same word to the machine, and the stored
// block still names the move.
TEST_F(Renamed_Move, ABlockLeftStaleKeepsItsMotionOnlyUnderTheSameNumber) {
    // Written straight into the table, past the dialog, so the stored block of the move still
    // begins with G00.
    d.GCord_Table[0] = "G0";
    EXPECT_EQ(Typed_After_Move(), Op_Straight_Move);
}

// A word of another number leaves the stored "G00" no motion of the table,
// but the save writes the editor's step anew with the table's word: the
// typed code after it runs as the move the program saved names, and is read
// so, not by the stale text.
TEST_F(Renamed_Move, ABlockLeftStaleIsReadAsTheSaveWritesTheStep) {
    // The number itself changes this time, so the stored G00 matches the table neither as text nor
    // as a number.
    d.GCord_Table[0] = "G100";
    EXPECT_EQ(Typed_After_Move(), Op_Straight_Move);
    const NC_Program saved = Build_NC_Program(d, env.S);
    ASSERT_TRUE(saved.Converted);
    // The saved text carries the new word for the move, although no OK has generated its stored
    // block anew.
    EXPECT_NE(saved.Text.find("G100X10.Y0."), std::string::npos) << saved.Text;
}

TEST_F(Renamed_Move, SaveNewAndOpenKeepTheRegeneratedBlocks) {
    Rename_G00_Through_The_Dialog();
    // Removes the folder and the job file in it when the test ends, also when it ends early.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString() + "/job.mk3";
    env.Parent.Data_File_Path = path;
    File_Write_Marvok_Data(d, env.S);
    ASSERT_TRUE(d.Saved_Flag);

    // New, then Open: the job is what the file holds.
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = 0;
    int16_t n = 0, g = 0;
    ASSERT_TRUE(File_Read_Marvok_Data(d, env.S, true, path, n, g));
    ASSERT_EQ(n, 1);
    // Reading fills a separate array and leaves the job alone, so the step is copied over here.
    // One copy is enough because n was checked to be 1.
    d.Laser_Data[1] = d.Read_Laser_Data[1];
    d.Laser_Data_Counter = d.Laser_Data_Target_Point = d.Laser_Data_Trace_Point = n;
    EXPECT_EQ(d.Laser_Data[1].CodeDirectStrings.substr(0, 3), "G0X");
    // The motion has to be found from the block that came out of the file, so the renamed word
    // must have survived both saving and reading.
    EXPECT_EQ(Typed_After_Move(), Op_Straight_Move);
}

}  // namespace
}  // namespace marvok
