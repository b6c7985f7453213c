/*
 * Checks how the job's beam codes are built from its settings, and how the modes in force at a
 * step are worked out from the texts before it. The first tables resolve the on and off codes of a
 * material; the beam scan then looks for those codes in single blocks. Next, single blocks are
 * applied to a modal state together with a set of found flags, which close a value once it has
 * been settled. The fixture at the end stores whole step lists and scans them back from a chosen
 * step, so the nearest word wins and an older block fills in what is still open, down to the start
 * text.
 */
#include <gtest/gtest.h>
#include <ostream>

#include "engine/nc/nc_modal_scan.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc_test_env.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::NC_Env;

// One row of material settings and the two codes they must resolve to. The texts are what the
// settings hold; the codes are what the scans later look for.
struct Beam_Case {
    const char* name;
    // Chooses both the material checked in the menu and the pair of settings that receives the
    // texts, so a row tests the pair that is in use.
    bool metal;
    // When set, a text such as L9100 is called through the G word and becomes G22L9100; otherwise
    // the text is the code itself.
    bool use_program_call;
    // May be typed loosely: "m 90" resolves to M90 and "l 5" to G22L5, with blanks dropped and
    // letters raised.
    const char* on_text;
    const char* off_text;
    // A text left empty gives the plain M code, M86 for on and M87 for off, with no G22 before it
    // even when program calls are in use.
    const char* on_code;
    const char* off_code;
};

class Beam_Code_Table : public ::testing::TestWithParam<Beam_Case> {};

TEST_P(Beam_Code_Table, ResolvesTheMaterialsCodes) {
    const Beam_Case& c = GetParam();
    NC_Env env;
    env.Parent.Checked[Menu_Item::Process_Metal] = c.metal;
    env.d().UseGCordAndSubProgramNoWithBeamOnOff = c.use_program_call;
    (c.metal ? env.d().MetalBeamON : env.d().PlasticBeamON) = c.on_text;
    (c.metal ? env.d().MetalBeamOFF : env.d().PlasticBeamOFF) = c.off_text;
    // Has to come after the menu check, the call flag and the texts are set, because it resolves
    // the codes from them as they are at the time of the call.
    Set_NCCode_of_BeamONOFF(env.d(), env.S);
    EXPECT_EQ(env.d().BeamON_NC_Code, c.on_code);
    EXPECT_EQ(env.d().BeamOFF_NC_Code, c.off_code);
}

// The name of each row becomes part of a test name, so it must be unique and hold just letters,
// digits and underscores. In the row one_empty the two codes are resolved apart from each other:
// on falls back to M86 while off still becomes G22L5.
INSTANTIATE_TEST_SUITE_P(
    Materials, Beam_Code_Table,
    ::testing::Values(Beam_Case{"metal", true, true, "L9100", "L9101", "G22L9100", "G22L9101"},
                      Beam_Case{"plastic", false, true, "L9105", "L9106", "G22L9105", "G22L9106"},
                      Beam_Case{"empty_texts", true, true, "", "", "M86", "M87"},
                      Beam_Case{"empty_plastic", false, false, "", "", "M86", "M87"},
                      Beam_Case{"plain_codes", true, false, "m 90", "m91", "M90", "M91"},
                      Beam_Case{"one_empty", false, true, "", "l 5", "M86", "G22L5"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Beam_Codes, FollowChangedTableWords) {
    NC_Env env;
    // Entry 16 is the word put before a called program: the off code, whose text is untouched
    // here, turns from G22L9101 into G65L9101.
    env.d().GCord_Table[16] = "G65";
    env.d().MetalBeamON = "";
    // Entry 27 is the word used for an empty on text, so the on code becomes M10, without the G65.
    env.d().MCord_Table[27] = "M10";
    Set_NCCode_of_BeamONOFF(env.d(), env.S);
    EXPECT_EQ(env.d().BeamON_NC_Code, "M10");
    EXPECT_EQ(env.d().BeamOFF_NC_Code, "G65L9101");
}

TEST(Beam_Codes, EqualCodesOfTheChosenMaterialAreWarnedAboutAndKept) {
    NC_Env env;
    env.d().MetalBeamON = "L1";
    env.d().MetalBeamOFF = "L1";
    env.d().Parent_Object_Set_Flag = true;
    env.d().Button_Wave_FileName = MARVOK_TEST_SHARE_DIR "/Media/Chimes.wav";
    // The equal texts belong to metal. With plastic chosen they are not compared, so neither a box
    // nor a sound may come.
    env.Parent.Checked[Menu_Item::Process_Metal] = false;
    Set_NCCode_of_BeamONOFF(env.d(), env.S);  // plastic: nothing shown
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_TRUE(env.Sound.Played.empty());

    env.Parent.Checked[Menu_Item::Process_Metal] = true;
    // This is the tail of the title compared in full below, where the name of the application's
    // task stands before it.
    env.Messages.Expect("ﾋﾞｰﾑONとﾋﾞｰﾑOFF設定 ｴﾗｰ");
    Set_NCCode_of_BeamONOFF(env.d(), env.S);
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾋﾞｰﾑONとﾋﾞｰﾑOFF設定 ｴﾗｰ");
    EXPECT_EQ(box.Text, "ﾋﾞｰﾑONとﾋﾞｰﾑOFFが同じｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑで設定されています。\r\n\r\n訂正してください。");
    EXPECT_EQ(box.Icon, Message_Icon::Warning);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    // The warning does not stop the resolving: both codes are still written, equal as they are,
    // and the user has to correct the settings.
    EXPECT_EQ(env.d().BeamON_NC_Code, "G22L1");
    EXPECT_EQ(env.d().BeamOFF_NC_Code, "G22L1");
    EXPECT_EQ(env.Sound.Played.size(), 1u);  // the button sound after the box
}

// ---- The beam state of one block ------------------------------------------

struct Beam_Scan_Case {
    // Searched for the codes a fresh environment holds, G22L9100 for on and G22L9101 for off.
    const char* block;
    bool beam_before;
    bool beam_after;
    // Tells a block that names a beam code from one that names none. Without it, a block that puts
    // out a beam already off would look the same as G01X5., and a scan backwards would not know to
    // stop.
    bool found;
};

// The case's name in the test list.
void PrintTo(const Beam_Scan_Case& c, std::ostream* os) {
    *os << testing::Spelled_Out(c.block) << (c.beam_before ? " beam on" : " beam off");
}

class Beam_Scan_Table : public ::testing::TestWithParam<Beam_Scan_Case> {};

TEST_P(Beam_Scan_Table, TheLastCodeOutsideParenthesesDecides) {
    NC_Env env;
    // The beam goes in with the state before the block, since a block without a code must hand it
    // back as it was; found starts false, or the block would not be read.
    bool beam = GetParam().beam_before, found = false;
    Set_Now_BeamON_from_A_GCode_String(env.d(), GetParam().block, beam, found);
    EXPECT_EQ(beam, GetParam().beam_after) << GetParam().block;
    EXPECT_EQ(found, GetParam().found) << GetParam().block;
}

// With both codes in one block the later decides: G22L9100G22L9101 ends with the beam off. The
// codes match by whole values, so G22L91000, G22L9100.5 and G122L9100 are different words although
// they contain similar text.
INSTANTIATE_TEST_SUITE_P(
    Blocks, Beam_Scan_Table,
    ::testing::Values(Beam_Scan_Case{"G22L9100", false, true, true}, Beam_Scan_Case{"G22L9101;", true, false, true},
                      Beam_Scan_Case{"M08G22L9100G01X5.", false, true, true},
                      Beam_Scan_Case{"G22L9100G22L9101", false, false, true},
                      // Inside parentheses after the first character: not searched.
                      Beam_Scan_Case{"M08(G22L9100)", false, false, false},
                      Beam_Scan_Case{"M08(G22L9100", false, false, false},
                      // A comment or skippable block is not searched at all.
                      Beam_Scan_Case{"(G22L9100)", false, false, false},
                      Beam_Scan_Case{"/G22L9100", false, false, false},
                      // A code is read by its words' values, blanks and case
                      // aside, as a control reads it.
                      Beam_Scan_Case{"g22l9100", false, true, true},
                      Beam_Scan_Case{"G22 L9100", false, true, true},
                      Beam_Scan_Case{"G022L09100;", false, true, true},
                      Beam_Scan_Case{"G22(ON)L9101", true, false, true},
                      Beam_Scan_Case{"G22L91000", false, false, false},
                      Beam_Scan_Case{"G22L9100.5", false, false, false},
                      Beam_Scan_Case{"G122L9100", false, false, false},
                      // A tape mark's text is no words.
                      Beam_Scan_Case{"% G22L9100", false, false, false},
                      Beam_Scan_Case{"", true, true, false}, Beam_Scan_Case{"G01X5.", true, true, false}),
    marvok::testing::Case_Names());

// A scan goes from the newest block to the oldest, so a beam already found is newer than the block
// at hand and must survive it: the off code here leaves the beam on.
TEST(Beam_Scan, AFoundBeamIsNotChangedByOlderBlocks) {
    NC_Env env;
    bool beam = true, found = true;
    Set_Now_BeamON_from_A_GCode_String(env.d(), "G22L9101", beam, found);
    EXPECT_TRUE(beam);
}

TEST(Beam_Scan, AnEmptyCodeIsNeverFound) {
    NC_Env env;
    // An empty text is contained in any block, so a plain text search for it would report the beam
    // on at G01X5.
    env.d().BeamON_NC_Code = "";
    bool beam = false, found = false;
    Set_Now_BeamON_from_A_GCode_String(env.d(), "G01X5.", beam, found);
    EXPECT_FALSE(beam);
    EXPECT_FALSE(found);
    // The off code is still set and is looked for as usual. The beam was off before, so it is the
    // found flag that shows the match.
    Set_Now_BeamON_from_A_GCode_String(env.d(), "X1G22L9101", beam, found);
    EXPECT_FALSE(beam);
    EXPECT_TRUE(found);
}

// ---- One block applied to the state --------------------------------------

TEST(Modal_Block, TheLastMotionWordOfABlockWins) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    NC_Modal_Found found;
    Set_Modal_Information_from_A_GCode_String(env.d(), env.S, "G00X1.G01Y2.;", state, found, {});
    EXPECT_EQ(state.Agroup_Gcode, "G01");
    // The flag of the motion closes while that of the absolute mode stays open, because the block
    // holds no mode word; an older block may still supply it.
    EXPECT_TRUE(found.check_of_Agroup_Gcode_line_is_needless);
    EXPECT_FALSE(found.check_of_Absolute_Value_Mode_line_is_needless);
}

// Motion and mode words are read by their numbers; the state holds the
// table's own word.
TEST(Modal_Block, WordsAreReadByTheirNumbers) {
    NC_Env env;
    struct Row {
        const char* block;
        const char* motion;
        bool absolute;
    };
    // Start gives G01 and absolute mode, so a row that expects these after a foreign word shows
    // that the word was ignored: G2.1 is not G2 and G91.1 is not G91. Leading zeros and blanks
    // inside a number do not count, so G091 and "G9 1" are both G91.
    for (const Row row : {Row{"G1X5.", "G01", true}, Row{"G0 G91", "G00", false}, Row{"g003 g090", "G03", true},
                          Row{"G2.1X5.", "G01", true}, Row{"G091", "G01", false}, Row{"G9 1", "G01", false},
                          Row{"G91.1", "G01", true}}) {
        NC_Modal_State state = env.Start();
        NC_Modal_Found found;
        Set_Modal_Information_from_A_GCode_String(env.d(), env.S, row.block, state, found, {});
        EXPECT_EQ(state.Agroup_Gcode, row.motion) << row.block;
        EXPECT_EQ(state.Absolute_Value_Mode, row.absolute) << row.block;
        // Scanned back with the motion already found, the quick look at the
        // block finds the mode word as well.
        NC_Modal_State later = env.Start();
        NC_Modal_Found motion_found;
        // Closes the motion beforehand, which sends the block down the shorter path; both paths
        // must agree on the mode.
        motion_found.check_of_Agroup_Gcode_line_is_needless = true;
        Set_Modal_Information_from_A_GCode_String(env.d(), env.S, row.block, later, motion_found, {});
        EXPECT_EQ(later.Absolute_Value_Mode, row.absolute) << row.block;
    }
}

TEST(Modal_Block, CommentAndSkippableBlocksChangeNothing) {
    NC_Env env;
    // A blank, a tab or a sequence number may stand before the mark that makes a block a comment
    // or skippable, and an unclosed parenthesis is enough for a comment.
    for (const char* block : {"(G91G00)", "/G91G00X1.Y1.", "(G22L9100", "\t/G91", " N10 /G91G92X1.", "N10(G91)"}) {
        NC_Modal_State state = env.Start();
        NC_Modal_Found found;
        // The tool stands away from the origin, so if the G92X1. behind the slash were read, the X
        // offset would become 3 - 1 = 2 and the comparison with the start state would fail.
        Set_Modal_Information_from_A_GCode_String(env.d(), env.S, block, state, found, {3, 4});
        EXPECT_EQ(state, env.Start()) << block;
        EXPECT_FALSE(found.check_of_Absolute_Value_Mode_line_is_needless) << block;
    }
}

// A block, the offset it must leave, and which axes it settles. An axis not settled stays open for
// an older G92 when scanning back.
struct G92_Case {
    const char* block;
    Coordinates_Type offset;
    bool x_found, y_found;
};

// The case's name in the test list.
void PrintTo(const G92_Case& c, std::ostream* os) { *os << c.block; }

class G92_Table : public ::testing::TestWithParam<G92_Case> {};

// With the tool at (10, 20): each axis the block names gets the offset that
// makes the tool stand where the block says; the other keeps its own.
TEST_P(G92_Table, SetsTheOffsetOfEachAxisItNamesFromWhereTheToolStands) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    // A value that none of the blocks would produce from the tool's place, so -7 in a result means
    // the axis was left alone.
    state.Coordinate_Starting_Point = {-7, -7};
    NC_Modal_Found found;
    Set_Modal_Information_from_A_GCode_String(env.d(), env.S, GetParam().block, state, found, {10, 20});
    EXPECT_EQ(state.Coordinate_Starting_Point, GetParam().offset) << GetParam().block;
    EXPECT_EQ(found.check_of_Coordinate_Starting_Point_X_is_needless, GetParam().x_found) << GetParam().block;
    EXPECT_EQ(found.check_of_Coordinate_Starting_Point_Y_is_needless, GetParam().y_found) << GetParam().block;
}

// The offset is the tool's place less the value in the block: G92X1.Y2. gives 10 - 1 = 9 and 20 -
// 2 = 18, and G92Y-2.5X.5 gives 10 - 0.5 = 9.5 and 20 + 2.5 = 22.5, whatever the order of the
// words.
INSTANTIATE_TEST_SUITE_P(Blocks, G92_Table,
                         ::testing::Values(G92_Case{"G92X1.Y2.;", {9, 18}, true, true},
                                           G92_Case{"G92Y-2.5X.5", {9.5f, 22.5f}, true, true},
                                           // A Z word sets no X or Y and takes nothing away.
                                           G92_Case{"G92X0.Y0.Z0.;", {10, 20}, true, true},
                                           G92_Case{"G92Z1.X3.Y3.", {7, 17}, true, true},
                                           G92_Case{"G92X3.", {7, -7}, true, false},
                                           // A bare X keeps the old value.
                                           G92_Case{"G92XY4.", {-7, 16}, false, true},
                                           G92_Case{"G01X3.Y3.", {-7, -7}, false, false},
                                           // Its number as a controller reads it.
                                           G92_Case{"G092X1.Y2.", {9, 18}, true, true},
                                           G92_Case{"g 92 x1. y2.", {9, 18}, true, true},
                                           // G92.1 takes the offset of both axes away.
                                           G92_Case{"G92.1;", {0, 0}, true, true},
                                           G92_Case{"G92.1X0Y0;", {0, 0}, true, true},
                                           G92_Case{"G92.2;", {-7, -7}, false, false}),
                         marvok::testing::Case_Names());

TEST(Modal_Block, AFoundOffsetIsNotReadAgain) {
    NC_Env env;
    NC_Modal_State state = env.Start();
    NC_Modal_Found found;
    found.check_of_Coordinate_Starting_Point_X_is_needless = true;
    Set_Modal_Information_from_A_GCode_String(env.d(), env.S, "G92X5.Y5.", state, found, {});
    // The tool is at the origin, so the open Y becomes 0 - 5 = -5 while the closed X keeps 0. With
    // Y closed too, the second block changes nothing.
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{0, -5}));
    found.check_of_Coordinate_Starting_Point_Y_is_needless = true;
    Set_Modal_Information_from_A_GCode_String(env.d(), env.S, "G92X6.Y6.", state, found, {});
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{0, -5}));
}

// ---- The backward scan -----------------------------------------------------

struct Scan_Fixture : ::testing::Test {
    NC_Env env;
    // Puts the blocks into steps 1 to n, leaving step 0 alone, and sets the counter to n. A second
    // call writes over the first from step 1 on, but texts of steps beyond a shorter list stay in
    // the array.
    void Store(std::initializer_list<const char*> blocks) {
        int16_t i = 0;
        for (const char* b : blocks) env.d().Laser_Data[static_cast<std::size_t>(++i)].CodeDirectStrings = b;
        env.d().Laser_Data_Counter = i;
    }
    // The state in force once the given step has run: the step's own block counts, later ones do
    // not.
    NC_Modal_State After(int16_t point) {
        NC_Modal_State state;
        // A word no table holds, so a scan that failed to set the motion itself would show up in
        // the result.
        state.Agroup_Gcode = "junk";
        ComeBack_from_Point_Before_and_Set_Modal_Information(env.d(), env.S, point, state);
        return state;
    }
};

// Neither stored step may be seen from step 0: the G91 would switch the mode and the G00 would
// replace the motion.
TEST_F(Scan_Fixture, FromStepZeroOnlyTheStartTextCounts) {
    Store({"G91;", "G00X1.Y1.;"});
    const NC_Modal_State state = After(0);
    EXPECT_EQ(state.Agroup_Gcode, "G01");
    EXPECT_TRUE(state.Absolute_Value_Mode);
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{0, 0}));
    EXPECT_FALSE(state.Now_BeamON);
}

TEST_F(Scan_Fixture, WithoutTheStartTextTheStartValuesStay) {
    env.d().Process_Start = "G91;\r\nG92X5.Y5.;\r\nG00;";
    env.d().Process_Start_Write_at_nc = false;
    EXPECT_EQ(After(0), env.Start());
    // The same text now counts. Its G92X5.Y5. gives 0 - 5 = -5 on each axis.
    env.d().Process_Start_Write_at_nc = true;
    const NC_Modal_State state = After(0);
    EXPECT_FALSE(state.Absolute_Value_Mode);
    // The start text runs with the tool at the origin.
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{-5, -5}));
    EXPECT_EQ(state.Agroup_Gcode, "G00");
}

TEST_F(Scan_Fixture, ATypedModeSwitchesTheStepsAfterIt) {
    Store({"G00X1.Y1.;", "G91;", "G01X1.Y0.;", "G90;", "G01X5.Y5.;"});
    EXPECT_TRUE(After(1).Absolute_Value_Mode);
    EXPECT_FALSE(After(2).Absolute_Value_Mode);
    EXPECT_FALSE(After(3).Absolute_Value_Mode);
    EXPECT_TRUE(After(4).Absolute_Value_Mode);
    EXPECT_EQ(After(1).Agroup_Gcode, "G00");
    EXPECT_EQ(After(3).Agroup_Gcode, "G01");
}

// A G92 step is taken where it stands; an axis it does not name comes from
// an older G92.
TEST_F(Scan_Fixture, TheNearestG92OfEachAxisWinsTakenWhereItsStepStands) {
    // After step 4 the G92 of step 3 gives 10 - 2 = 8 and 10 - 3 = 7. Step 5 names X but not Y, so
    // after step 6 X is 20 - 9 = 11 and Y is still the 7 from step 3; its Z word settles neither.
    Store({"G92X1.Y1.;", "G00X0.Y0.;", "G92X2.Y3.;", "G00X0.Y0.;", "G92X9.Z0.;", "G00X0.Y0.;"});
    // Start and end are set alike, so the step has one place where it stands.
    env.d().Laser_Data[3].Start_mm = env.d().Laser_Data[3].End_mm = {10, 10};
    env.d().Laser_Data[5].Start_mm = env.d().Laser_Data[5].End_mm = {20, 30};
    EXPECT_EQ(After(2).Coordinate_Starting_Point, (Coordinates_Type{-1, -1}));
    EXPECT_EQ(After(4).Coordinate_Starting_Point, (Coordinates_Type{8, 7}));
    EXPECT_EQ(After(6).Coordinate_Starting_Point, (Coordinates_Type{11, 7}));
}

TEST_F(Scan_Fixture, TheBeamFollowsTheNearestBeamCode) {
    Store({"G22L9100", "G01X5.Y0.;", "G22L9101", "G00X0.Y0.;", "(G22L9100)", "M08(G22L9100)"});
    EXPECT_TRUE(After(1).Now_BeamON);
    EXPECT_TRUE(After(2).Now_BeamON);
    EXPECT_FALSE(After(3).Now_BeamON);
    // The on codes of steps 5 and 6 stand in parentheses, so the scan goes on back to the off code
    // of step 3.
    EXPECT_FALSE(After(6).Now_BeamON);
}

// The lines of a program the job's own call names, written before the
// program that runs, set none of its modes: the scan passes over them. Once
// no call names it, the first program is the one that runs.
TEST_F(Scan_Fixture, AProgramACallNamesBeforeTheOneThatRunsSetsNoneOfItsModes) {
    // Keeps the start text out, so what differs from the start state can come from the stored
    // lines alone.
    env.d().Process_Start_Write_at_nc = false;
    Store({"O9001", "G91G01X10.;", "G92X5.Y5.;", "G22L9100", "M99;", "O0001", "M98P9001;", "M30;"});
    for (int16_t i = 1; i <= 8; ++i) env.d().Laser_Data[static_cast<std::size_t>(i)].CodeDirectInput = true;
    EXPECT_EQ(After(7), env.Start());
    // Now the call names a number no stored program has, so O9001 counts as the one that runs. Its
    // G91, G92 and beam code take effect on the next scan, which goes by the texts as they are
    // now.
    env.d().Laser_Data[7].CodeDirectStrings = "M98P9002;";
    const NC_Modal_State state = After(7);
    EXPECT_FALSE(state.Absolute_Value_Mode);
    EXPECT_EQ(state.Agroup_Gcode, "G01");
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{-5, -5}));
    EXPECT_TRUE(state.Now_BeamON);
}

// Two rules meet here: inside a block the last motion word counts, so step 1 gives G01, and
// between blocks the nearer one does, so step 2 gives G00.
TEST_F(Scan_Fixture, OfTwoBlocksTheNearerMotionWordWins) {
    Store({"G00X1.G01Y2.;", "G00X3.Y3.;"});
    EXPECT_EQ(After(1).Agroup_Gcode, "G01");
    EXPECT_EQ(After(2).Agroup_Gcode, "G00");
}

// Among the lines of the start text the order is the reverse of that among steps: G91 stands
// against the G90 below it, and G00 against the G01.
TEST_F(Scan_Fixture, AnEarlierStartTextLineWinsOverALaterOne) {
    env.d().Process_Start = "G91;\r\nG90;\r\nG00;\r\nG01;";
    const NC_Modal_State state = After(0);
    EXPECT_FALSE(state.Absolute_Value_Mode);
    EXPECT_EQ(state.Agroup_Gcode, "G00");
}

TEST_F(Scan_Fixture, ChangedTableWordsAreTheOnesRecognised) {
    // Entry 46 is the word for incremental mode. Once it reads G81, the G91 of step 1 is no mode
    // word and the state stays absolute until step 2.
    env.d().GCord_Table[46] = "G81";
    Store({"G91;", "G81;"});
    EXPECT_TRUE(After(1).Absolute_Value_Mode);
    EXPECT_FALSE(After(2).Absolute_Value_Mode);
}

// Once the motion word is known, blocks are passed over quickly unless they
// hold a mode or G92 word; the words are still found as the word splitter
// sees them: in any case, with blanks inside, and behind other words.
TEST_F(Scan_Fixture, ModeAndG92WordsAreFoundInAnyCaseAndWithBlanks) {
    // Step 4 settles the motion at once, so steps 2 and 1 are met with the motion known. They read
    // as M08 G91 and G92X4.Y5., the latter giving -4 and -5 from the origin.
    Store({"g 9 2 x 4. y 5.", "M08 g 9\t1;", "G01X1.Y0.;", "G00X2.Y0.;"});
    const NC_Modal_State state = After(4);
    EXPECT_EQ(state.Agroup_Gcode, "G00");
    EXPECT_FALSE(state.Absolute_Value_Mode);
    EXPECT_EQ(state.Coordinate_Starting_Point, (Coordinates_Type{-4, -5}));
}

TEST_F(Scan_Fixture, BeamCodesAfterACommentAreFoundAndThoseInsideAreNot) {
    Store({"G22L9100", "M08(G22L9101)G22L9100", "G01X1.Y0.;"});
    EXPECT_TRUE(After(3).Now_BeamON);
    // The off code stands between two comments that name the on code, and step 1 holds the on code
    // as well. The beam is off just when step 2 is searched and both its comments are left out.
    Store({"G22L9100", "M08(G22L9100)G22L9101(G22L9100)", "G01X1.Y0.;"});
    EXPECT_FALSE(After(3).Now_BeamON);
}

}  // namespace
}  // namespace marvok
