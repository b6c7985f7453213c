/*
 * Checks how settings travel between memory and the settings store, with the table of Setting_Keys
 * as the common thread: a row names a key, its section, its reader, the switch that governs it,
 * its default and how to get and set it. Reg_SaveSetting writes the rows out, Reg_GetSetting and
 * Read_Setting bring them in, and Set_Init_Setting fills memory with defaults without the store.
 * Most checks walk the table, so they follow when a key is added, while fixed counts make such a
 * change visible. The fake store logs reads, writes and syncs in order. Values that cannot be used
 * are noted in Refused_Settings and reported later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "common/program_version.h"
#include "engine/nc/code_table_catalogue.h"
#include "files/settings_keys.h"
#include "files/settings_store_procedures.h"
#include "support/fakes.h"
#include "support/setting_values.h"
#include "support/case_names.h"

namespace marvok {
namespace {

using testing::Set_Every_Setting_Away_From_Default;
using testing::Switches;
using testing::Test_Env;

// Used to build paths and compare them; the default sound file names are expected to begin with
// it.
const std::string Media = "/opt/marvok/share/marvok/Media";

// A test environment as the settings find it at start-up: the palettes
// loaded, the sound folder known, no sound played by a warning.
struct Settings_Env : Test_Env {
    Settings_Env() {
        Parent.SoundOn = false;
        d().WaveFile_Path = Media;
    }
    Setting_Value Value(const std::string& key, const char* section = Settings_Section_Startup) {
        const Setting_Key* row = Find_Setting_Key(key, section);
        EXPECT_NE(row, nullptr) << key;
        // The check above does not stop the test, so a missing row must not be followed here. The
        // Boolean returned instead is a stand-by that lets the remaining checks run.
        return row ? row->Get(d(), S) : Setting_Value(false);
    }
    Setting_Value Default(const std::string& key) {
        const Setting_Key* row = Find_Setting_Key(key);
        return row->Default(d(), S);
    }
    // Every key read at start-up, by whichever reader owns it: the splash
    // window's, then the initialisation's, then Reg_GetSetting.
    void Read_Everything() {
        // The reader is the outer loop, so the splash window's rows are read before those of the
        // initialisation even where the table mixes them.
        for (Setting_Reader reader : {Setting_Reader::Splash, Setting_Reader::Initialisation}) {
            for (const Setting_Key& row : Setting_Keys()) {
                if (row.Read_By == reader) {
                    EXPECT_TRUE(Read_Setting(d(), S, row.Name)) << row.Name;
                }
            }
        }
        Reg_GetSetting(d(), S);
    }
    std::vector<std::string> Startup_Reads() const {
        std::vector<std::string> names;
        for (const std::string& r : Settings.Reads) {
            // Keeps the reads of the start-up section and cuts off its eight-character prefix,
            // which leaves bare key names; a read of the toolbar layout drops out.
            if (r.rfind("Startup/", 0) == 0) names.push_back(r.substr(8));
        }
        return names;
    }
};

// ---- The table ------------------------------------------------------------------------------

TEST(Setting_Keys, HoldEveryKeyOnceWithTheCountsEachPartyReadsAndWrites) {
    const auto& keys = Setting_Keys();
    std::set<std::string> names;
    int startup = 0, written = 0, read_by_get = 0, switches = 0;
    for (const Setting_Key& row : keys) {
        // A second insert of the same section and name gives false, so the message names the key
        // that is doubled.
        EXPECT_TRUE(names.insert(std::string(row.Section) + "/" + row.Name).second) << row.Name;
        if (std::string(row.Section) == Settings_Section_Startup) ++startup;
        if (row.Written_At_Exit) ++written;
        if (row.Read_By == Setting_Reader::Reg_GetSetting && std::string_view(row.Section) == Settings_Section_Startup) ++read_by_get;
        if (row.Own_Switch != Reg_Switch::None) {
            ++switches;
            // Holds just when the name begins with "Reg_", because the first four characters are
            // replaced by that and the result must equal the name. The next check keeps a switch
            // from hanging on another switch.
            EXPECT_EQ(row.Name, "Reg_" + row.Name.substr(4));
            EXPECT_EQ(row.Switch, Reg_Switch::None) << row.Name;
        }
    }
    // 307 keys and the numbering switch's own key; all but the abnormal-end
    // marker are written, with the toolbar layout; Reg_GetSetting reads 275.
    EXPECT_EQ(startup, 308);
    // The same number as above but another set: the 308 start-up keys, less the abnormal-end
    // marker, plus the toolbar layout.
    EXPECT_EQ(written, 308);
    EXPECT_EQ(read_by_get, 275);
    EXPECT_EQ(switches, Reg_Switch_Count);
    ASSERT_NE(Find_Setting_Key(Toolbar_Layout_Key, Settings_Section_Toolbar), nullptr);
    EXPECT_EQ(Find_Setting_Key("Marvok_Terminate_Value")->Written_At_Exit, false);
}

// The numbers of the switches have to run from 1 without a gap in the order of the table. Other
// code here counts from 1 to Reg_Switch_Count to reach them, so a new switch needs its row in the
// matching place.
TEST(Setting_Keys, SwitchesStandInTheirFixedOrderWithTheirDefaults) {
    Settings_Env env;
    int16_t expected = 1;
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Own_Switch == Reg_Switch::None) continue;
        EXPECT_EQ(static_cast<int16_t>(row.Own_Switch), expected++) << row.Name;
        // These six start off, so the groups they govern take their defaults until the operator
        // turns them on.
        const bool off_by_default = row.Own_Switch == Reg_Switch::GridRate || row.Own_Switch == Reg_Switch::WorkSize ||
                                    row.Own_Switch == Reg_Switch::OriginCoordinates ||
                                    row.Own_Switch == Reg_Switch::AddSequenceNoToReferenceBlockAndBlockDelete ||
                                    row.Own_Switch == Reg_Switch::LogFile ||
                                    row.Own_Switch == Reg_Switch::ManagementLogFile;
        EXPECT_EQ(row.Default(env.d(), env.S), Setting_Value(!off_by_default)) << row.Name;
    }
}

// ---- Saving at exit ---------------------------------------------------------------------------

TEST(Reg_SaveSetting, WritesEveryKeyInTableOrderWhateverTheSwitchesButNeverTheAbnormalEndMarker) {
    Settings_Env env;
    // A switch decides whether its group is read at the next start, not whether it is written.
    // With them off, the list of writes must still be complete.
    for (int sw = 1; sw <= Reg_Switch_Count; ++sw) Reg_Switch_Value(env.d(), static_cast<Reg_Switch>(sw)) = false;
    // A value other than 0, so there is something to lose: the key must still be absent from the
    // store after the save.
    env.d().Marvok_Terminate_Value = 1;

    Reg_SaveSetting(env.d(), env.S);

    std::vector<std::string> expected;
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Written_At_Exit) expected.push_back(std::string(row.Section) + "/" + row.Name);
    }
    EXPECT_EQ(env.Settings.Writes, expected);
    EXPECT_FALSE(env.Settings.Startup("Marvok_Terminate_Value").has_value());
    // One sync for the whole save. The keys are set first and the file is written out once at the
    // end.
    EXPECT_EQ(env.Settings.Syncs, 1);
    // The running version, whatever the store held.
    EXPECT_EQ(env.Settings.Startup("Major"), "0");
    EXPECT_EQ(env.Settings.Startup("Minor"), "361");
    EXPECT_EQ(env.Settings.Startup("Revision"), "156");
    EXPECT_EQ(env.Settings.Startup("Reg_WorkSize"), "False");
}

TEST(Reg_SaveSetting, WritesTheWindowsStateFromMenuChecksBarsAndPalettes) {
    Settings_Env env;
    auto& p = env.Parent;
    p.Checked[Menu_Item::Display_Operation_arrangements] = false;
    // The four measures are top, left, height and width in that order, as the stored values below
    // show.
    env.Numerical_Input.Forms[static_cast<int>(Palette_Form::Operation_Arrangements)] = {1500, 6000, 3000, 8000};
    p.Checked[Menu_Item::Process_Metal] = false;
    p.Bars[1].Align = 1;
    // The two flags are set against each other to show which one is stored: the base value, as
    // chosen by the operator, and not the one in effect at the moment.
    p.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    p.NumericalInputForm_AlwaysSetFocus_Support = false;
    p.Toolbar_Layout = "File_New|File_Open|-|Mode";
    env.d().Marvok_End_WaveFile_Name = "/sounds/end.wav";

    Reg_SaveSetting(env.d(), env.S);

    const auto& st = env.Settings;
    EXPECT_EQ(st.Startup("operation_arrangements_form_Visible"), "False");
    EXPECT_EQ(st.Startup("operation_arrangements_form_Top"), "1500");
    EXPECT_EQ(st.Startup("operation_arrangements_form_Left"), "6000");
    EXPECT_EQ(st.Startup("operation_arrangements_form_Height"), "3000");
    EXPECT_EQ(st.Startup("operation_arrangements_form_Width"), "8000");
    // Only the explanation palette keeps its size.
    EXPECT_FALSE(st.Startup("numerical_input_form_Height").has_value());
    // There is no separate field behind this key here; the menu item's check is the state that
    // gets saved.
    EXPECT_EQ(st.Startup("Process_Metal"), "False");
    EXPECT_EQ(st.Startup("Statusbar_Align"), "1");
    EXPECT_EQ(st.Startup("NumericalInputForm_AlwaysSetFocus_Support"), "True");
    EXPECT_EQ(st.Values.at("Toolbar/1"), "File_New|File_Open|-|Mode");
    // One key for the end sound, for writing and reading alike.
    EXPECT_EQ(st.Startup("Marvok_End_Wave_FileName"), "/sounds/end.wav");
    EXPECT_EQ(st.Startup("Process_End"), "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;");
}

TEST(Reg_SaveSetting, AFailedWriteOfTheFileWarnsOnceNamingItAndTheEndGoesOn) {
    Settings_Env env;
    // The failure comes at the sync, after the keys were handed over. That is why all 308 writes
    // are still counted and a single warning covers them.
    env.Settings.Fail_Sync = true;
    env.Messages.Expect("警告");

    Reg_SaveSetting(env.d(), env.S);

    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    EXPECT_NE(env.Messages.Shown[0].Text.find(env.Settings.Location()), std::string::npos);
    EXPECT_EQ(env.Settings.Writes.size(), 308u);
}

// An end asked for by a signal has nobody to answer a box: the warning goes
// to the operation log and standard error, once, and the end goes on.
TEST(Reg_SaveSetting, AFailedWriteInAnEndBySignalIsLoggedAndPrintedInsteadOfShown) {
    Settings_Env env;
    env.Settings.Fail_Sync = true;
    env.d().End_Requested_By_Signal = true;
    // Together with LogFileWrite below, this makes the operation log count as recorded, so the
    // warning has somewhere to go besides the error stream.
    env.d().Parent_Object_Set_Flag = true;
    env.Parent.LogFileWrite = true;
    std::ostringstream err;

    Reg_SaveSetting(env.d(), env.S, err);

    EXPECT_TRUE(env.Messages.Shown.empty());
    const std::string expected = "設定ﾌｧｲﾙ " + env.Settings.Location() + " に設定を記録できませんでした。";
    EXPECT_EQ(err.str(), "Marvok: 警告: " + expected + " (Marvok:Reg_SaveSetting (01))\n");
    const auto& lines = env.Operation_Log.Lines;
    // The log gets the heading, the content and the place as three lines, while the error stream
    // gets the same facts in one line with the place in brackets.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("その他ｴﾗｰ(警告)"), std::string::npos);
    EXPECT_NE(lines[1].find("ｴﾗｰ内容  " + expected), std::string::npos);
    EXPECT_NE(lines[2].find("発生場所 Marvok:Reg_SaveSetting (01)"), std::string::npos);
    EXPECT_EQ(env.Settings.Writes.size(), 308u);
}

// ---- Reading at start-up -----------------------------------------------------------------------

TEST(Reg_GetSetting, AnEmptyStoreGivesEveryDefault) {
    Settings_Env env;
    // Moves each setting off its default first, the switches included. A key that the reading
    // skipped would keep its odd value and be named below.
    Set_Every_Setting_Away_From_Default(env.d(), env.S, 7, Switches::Away_From_Default);

    Reg_GetSetting(env.d(), env.S);

    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Read_By != Setting_Reader::Reg_GetSetting) continue;
        EXPECT_EQ(row.Get(env.d(), env.S), row.Default(env.d(), env.S)) << row.Name;
    }
    EXPECT_EQ(env.d().WorkSize_mm, 500.0f);
    EXPECT_EQ(env.d().GridRate, 1.0f);
    EXPECT_EQ(env.d().Origin_mm, (Coordinates_Type{30.0f, 20.0f}));
    EXPECT_TRUE(env.d().Refused_Settings.empty());
}

// An absent stored_switch means that the key is not in the store at all, which is a different case
// from a stored False although both leave the work size at 500.
struct Switch_Case {
    const char* name;
    std::optional<std::string> stored_switch;
    float work_size;
};

class WorkSize_Switch : public ::testing::TestWithParam<Switch_Case> {};

TEST_P(WorkSize_Switch, AStoredWorkSizeIsReadOnlyWhileItsSwitchIsOn) {
    Settings_Env env;
    env.Settings.Set_Startup("WorkSize_mm", "800");
    if (GetParam().stored_switch) env.Settings.Set_Startup("Reg_WorkSize", *GetParam().stored_switch);

    Reg_GetSetting(env.d(), env.S);

    EXPECT_EQ(env.d().WorkSize_mm, GetParam().work_size);
    const auto reads = env.Startup_Reads();
    // Counts the reads as well as the result. With the switch off the key must not be read at all,
    // since a value that is read and thrown away could still be noted as refused.
    EXPECT_EQ(std::count(reads.begin(), reads.end(), "WorkSize_mm"), GetParam().work_size == 800.0f ? 1 : 0);
}

// The switch is converted like any other Boolean, so "true" in small letters and "-1" both turn it
// on, and the stored 800 is used.
INSTANTIATE_TEST_SUITE_P(Stored, WorkSize_Switch,
                         ::testing::Values(Switch_Case{"Missing", std::nullopt, 500.0f},
                                           Switch_Case{"False", "False", 500.0f}, Switch_Case{"True", "True", 800.0f},
                                           Switch_Case{"LowerCase", "true", 800.0f},
                                           Switch_Case{"Number", "-1", 800.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Reg_GetSetting, WithEverySwitchOffReadsOnlyTheSwitchesTheBehaviourSwitchesAndQuitRegSave) {
    Settings_Env env;
    // Every key present, every switch stored as off.
    Set_Every_Setting_Away_From_Default(env.d(), env.S, 11, Switches::All_On);
    Reg_SaveSetting(env.d(), env.S);
    for (const Setting_Key& row : Setting_Keys()) {
        // Stored as off after the save, so the groups still have their odd values in the store and
        // a group read by mistake would show them.
        if (row.Own_Switch != Reg_Switch::None) env.Settings.Set_Startup(row.Name, "False");
    }
    env.Settings.Reads.clear();
    // A second environment with the same store but untouched memory, so that what it ends up with
    // comes from reading and not from the values set above.
    Settings_Env fresh;
    fresh.Settings.Values = env.Settings.Values;

    Reg_GetSetting(fresh.d(), fresh.S);

    std::vector<std::string> expected;
    // Two passes over the table give the order expected: first the switches, wherever they stand,
    // then the keys no switch governs. A group can be decided only once its switch is known.
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Read_By == Setting_Reader::Reg_GetSetting && row.Own_Switch != Reg_Switch::None)
            expected.push_back(row.Name);
    }
    EXPECT_EQ(expected.size(), 32u);
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Read_By == Setting_Reader::Reg_GetSetting && row.Own_Switch == Reg_Switch::None &&
            row.Switch == Reg_Switch::None && std::string_view(row.Section) == Settings_Section_Startup)
            expected.push_back(row.Name);
    }
    // 32 switches, 15 behaviour switches and Quit_Reg_Save, 48 reads in all.
    EXPECT_EQ(expected.size(), 32u + 15u + 1u);
    EXPECT_EQ(fresh.Startup_Reads(), expected);
    // Every group took its defaults; the behaviour switches their stored values.
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Read_By != Setting_Reader::Reg_GetSetting || row.Switch == Reg_Switch::None) continue;
        EXPECT_EQ(row.Get(fresh.d(), fresh.S), row.Default(fresh.d(), fresh.S)) << row.Name;
    }
    EXPECT_EQ(fresh.Value("SaveFormDisplayPosition"), env.Value("SaveFormDisplayPosition"));
}

TEST(Reg_GetSetting, RestoresTheToolbarLayoutWithItsGroupOffButNeverWhileCustomisingIsForbidden) {
    // The same store is read twice, with customising allowed and forbidden. The group's own switch
    // is off in both, so the permission alone decides.
    for (const bool allowed : {true, false}) {
        Settings_Env env;
        env.Settings.Set_Startup("Reg_CoolBar", "False");
        env.Settings.Values["Toolbar/1"] = "Mode|File_New";
        env.Parent.Toolbar_AllowCustomize = allowed;
        env.Parent.Toolbar_Layout = "catalogue";

        Reg_GetSetting(env.d(), env.S);

        EXPECT_EQ(env.Parent.Toolbar_Layout, allowed ? "Mode|File_New" : "catalogue");
        // Looks at the log of reads too: when customising is forbidden the key is not even asked
        // for, and the layout in memory stays "catalogue".
        const bool read = std::count(env.Settings.Reads.begin(), env.Settings.Reads.end(), "Toolbar/1") == 1;
        EXPECT_EQ(read, allowed);
    }
}

// A stored -1 stands for no choice and becomes entry 0. The other two values are the highest that
// fit: 3 and 39 are taken here, while 4 and 40 are among the refused values further down.
TEST(Reg_GetSetting, AStoredOptionOfMinusOneSelectsTheFirstEntry) {
    Settings_Env env;
    env.Settings.Set_Startup("OP_Circle_process_option0", "-1");
    env.Settings.Set_Startup("OP_Circle_process_option1", "3");
    env.Settings.Set_Startup("OP_Truth_Circle_process_option1", "39");

    Reg_GetSetting(env.d(), env.S);

    EXPECT_EQ(env.Numerical_Input.ComboOption[6], 0);
    EXPECT_EQ(env.Numerical_Input.ComboOption[7], 3);
    EXPECT_EQ(env.Numerical_Input.ComboOption[19], 39);
    EXPECT_TRUE(env.d().Refused_Settings.empty());
}

TEST(Reg_GetSetting, AppliesValuesWithTheMenuItemsThatFollowThem) {
    Settings_Env env;
    env.Settings.Set_Startup("Process_Metal", "False");
    env.Settings.Set_Startup("Quit_Reg_Save", "False");
    // Turned on because this group is off by default; without it the LogFile key in the next line
    // would not be read.
    env.Settings.Set_Startup("Reg_LogFile", "True");
    env.Settings.Set_Startup("LogFile", "True");
    env.Settings.Set_Startup("Toolbar_Visible", "False");
    env.Settings.Set_Startup("Statusbar_Align", "1");
    env.Settings.Set_Startup("DisplayBasicLine", "1");
    env.Settings.Set_Startup("numerical_input_form_Visible", "False");
    env.Settings.Set_Startup("NumericalInputForm_AlwaysSetFocus_Support", "True");

    Reg_GetSetting(env.d(), env.S);

    auto& p = env.Parent;
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Process_Metal));
    EXPECT_TRUE(p.Menu_Checked(Menu_Item::Process_Plastic));
    EXPECT_FALSE(env.d().Quit_Reg_Save);
    // With Quit_Reg_Save off, the item for ending without saving becomes checked and is no longer
    // enabled, as there is no other way left to end.
    EXPECT_FALSE(p.Menu_Enabled(Menu_Item::File_End_RegNoSave));
    EXPECT_TRUE(p.Menu_Checked(Menu_Item::File_End_RegNoSave));
    EXPECT_TRUE(p.LogFileWrite);
    EXPECT_TRUE(p.Menu_Checked(Menu_Item::Tools_WriteLogFile));
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Display_Toolbar));
    EXPECT_FALSE(p.Bar_Visible(Main_Bar::MarvokCoolBar));
    EXPECT_EQ(p.Bar_Align(Main_Bar::MarvokStatusBar), 1);
    EXPECT_EQ(p.DisplayBasicLine, 1);
    EXPECT_NE(std::find(p.Calls.begin(), p.Calls.end(), "Set_DisplayBasicLine(1)"), p.Calls.end());
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Display_Numerical_input));
    // The stored True goes to the base value, while the value in effect stays False here, where
    // the numerical input palette is hidden.
    EXPECT_TRUE(p.NumericalInputForm_AlwaysSetFocus_Support_Base);
    EXPECT_FALSE(p.NumericalInputForm_AlwaysSetFocus_Support);
}

TEST(Reg_GetSetting, LeavesTheLogMenuCheckFollowingTheOperationLogWhenItsGroupIsOff) {
    Settings_Env env;
    // Sets the log and its menu item on beforehand. The group's default must then turn both off
    // together, so that the check never shows a log that is not being written.
    env.Parent.LogFileWrite = true;
    env.Parent.Checked[Menu_Item::Tools_WriteLogFile] = true;
    env.Settings.Set_Startup("LogFile", "True");  // not read: Reg_LogFile is off

    Reg_GetSetting(env.d(), env.S);

    EXPECT_FALSE(env.Parent.LogFileWrite);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_WriteLogFile));
}

// The numbering switch has a key of its own now: without it (or off) the
// two numbering settings start False and True whatever is stored.
TEST(Reg_GetSetting, ReadsTheNumberingSettingsOnlyWhileTheirOwnSwitchIsStoredOn) {
    // The empty text stands for no key at all, so the loop covers a missing switch, one stored off
    // and one stored on.
    for (const char* stored : {"", "False", "True"}) {
        Settings_Env env;
        env.Settings.Set_Startup("AddSequenceNoToReferenceBlock", "True");
        env.Settings.Set_Startup("AddSequenceNoToBlockDelete", "False");
        if (*stored) env.Settings.Set_Startup("Reg_AddSequenceNoToReferenceBlockAndBlockDelete", stored);
        // Set on in memory on purpose: without a stored key the switch must fall back to its own
        // default, off, and not keep this value.
        env.d().Reg_AddSequenceNoToReferenceBlockAndBlockDelete = true;

        Reg_GetSetting(env.d(), env.S);

        const bool on = std::string(stored) == "True";
        EXPECT_EQ(env.d().Reg_AddSequenceNoToReferenceBlockAndBlockDelete, on) << stored;
        EXPECT_EQ(env.d().AddSequenceNoToReferenceBlock, on) << stored;
        // The stored values are the reverse of the defaults, True and False against False and
        // True. So this one is False while the switch is on and True otherwise.
        EXPECT_EQ(env.d().AddSequenceNoToBlockDelete, !on) << stored;
    }
}

// ---- Values that do not fit their key ----------------------------------------------------------

struct Bad_Case {
    const char* name;
    const char* key;
    const char* text;
};

class Refused_Setting : public ::testing::TestWithParam<Bad_Case> {};

TEST_P(Refused_Setting, TakesTheKeysDefaultAndIsNoted) {
    Settings_Env env;
    env.Trace_On();
    // Every group read, so that only the value decides.
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Own_Switch != Reg_Switch::None) env.Settings.Set_Startup(row.Name, "True");
    }
    const Setting_Key* row = Find_Setting_Key(GetParam().key);
    ASSERT_NE(row, nullptr);
    env.Settings.Set_Startup(GetParam().key, GetParam().text);
    std::mt19937 rng(3);
    // Moves the setting off its default first. If a refusal simply left the old value in place,
    // the comparison with the default would fail.
    row->Set(env.d(), env.S, testing::Other_Setting_Value(*row, rng, env.d(), env.S));

    // Some keys in the list belong to the splash window or the initialisation, which read them one
    // at a time. Read_Setting returns true here even though the value is refused: the result tells
    // that the key was handled, not that its text was good.
    if (row->Read_By == Setting_Reader::Reg_GetSetting) Reg_GetSetting(env.d(), env.S);
    else ASSERT_TRUE(Read_Setting(env.d(), env.S, GetParam().key));

    EXPECT_EQ(row->Get(env.d(), env.S), row->Default(env.d(), env.S));
    EXPECT_EQ(env.d().Refused_Settings,
              (std::vector<Refused_Setting_Note>{{GetParam().key, GetParam().text}}));
    // Besides the note kept in memory, the trace log gets exactly one line for the key, which
    // needs the tracing turned on at the top.
    const auto noted = std::count_if(env.Trace_Log.Lines.begin(), env.Trace_Log.Lines.end(), [](const std::string& l) {
        return l.find("設定値の誤り: " + std::string(GetParam().key) + " = ") != std::string::npos;
    });
    EXPECT_EQ(noted, 1);
}

// Converting is not enough: 0.3 is a sound Single and still no GridRate. What is allowed depends
// on the key, so an alignment of 2 is refused for the vertical scroll bar although it is the
// status bar's default. Many rows lie close to a limit: 32767.01 and -32768.5 for the origin, 40
// where 39 is taken for the compensation list, and -2 where -1 still means no choice.
INSTANTIATE_TEST_SUITE_P(
    Values, Refused_Setting,
    ::testing::Values(
        // Texts that do not convert to the key's kind.
        Bad_Case{"GridRateWord", "GridRate", "abc"}, Bad_Case{"WorkSizeInfinite", "WorkSize_mm", "inf"},
        Bad_Case{"OriginBeyondFloat", "Origin_mm_X", "1e39"}, Bad_Case{"BooleanWord", "Process_Metal", "yes"},
        Bad_Case{"BooleanEmpty", "AutoBackUp", ""}, Bad_Case{"IntegerFraction", "SequenceNoPlace", "4.5"},
        Bad_Case{"IntegerOverflow", "TraceSpeed_value", "32768"},
        Bad_Case{"LongOverflow", "GraphBackColor", "2147483648"},
        Bad_Case{"StartupValue", "Marvok_Terminate_Value", "x"},
        // Values that convert but that their receivers cannot take.
        Bad_Case{"GridRateZero", "GridRate", "0"}, Bad_Case{"GridRateOther", "GridRate", "0.3"},
        Bad_Case{"WorkSizeNegative", "WorkSize_mm", "-1"}, Bad_Case{"CoolBarLeft", "Toolbar_Align", "3"},
        // An origin a job file cannot carry: every save would be refused.
        Bad_Case{"OriginXAboveJobFile", "Origin_mm_X", "40000"},
        Bad_Case{"OriginXBelowJobFile", "Origin_mm_X", "-32768.5"},
        Bad_Case{"OriginYAboveJobFile", "Origin_mm_Y", "32767.01"},
        Bad_Case{"OriginYBelowJobFile", "Origin_mm_Y", "-1e30"},
        Bad_Case{"StatusBarNone", "Statusbar_Align", "0"}, Bad_Case{"HScrollbarLeft", "HScrollbar_Align", "3"},
        Bad_Case{"VScrollbarBottom", "VScrollbar_Align", "2"},
        Bad_Case{"GraphDisplay", "Details_Option_Graph_Display", "3"},
        Bad_Case{"DisplayBasicLine", "DisplayBasicLine", "-1"}, Bad_Case{"TraceCode", "TraceGroup_code", "2"},
        Bad_Case{"GroupCode", "EditGroup_code_Move", "2"},
        Bad_Case{"DeleteAdjust", "EditDeleteAdjust_code_Delete", "2"},
        Bad_Case{"EndAdjust", "EditEndPointAdjust_code_Insert", "3"},
        Bad_Case{"StartAdjust", "EditStartPointAdjust_code_Delete", "-1"},
        Bad_Case{"OriginChoice", "Origin_MoveSet", "2"},
        Bad_Case{"LoadWarning", "Marvok_Load_Warning_Value", "2"},
        Bad_Case{"TraceSpeedLow", "TraceSpeed_value", "99"}, Bad_Case{"TraceSpeedHigh", "TraceSpeed_value", "2101"},
        Bad_Case{"SequencePlaces", "SequenceNoPlace", "31"}, Bad_Case{"BackUpTime", "AutoBackUpTime", "-1"},
        Bad_Case{"ShortcutBelow", "ShortCutKeyFile_New", "63"},
        Bad_Case{"ShortcutAbove", "ShortCutKeyTrace_End", "91"},
        Bad_Case{"ColourAbove", "OriginColor", "16777216"}, Bad_Case{"ColourNegative", "NOPColor", "-1"},
        Bad_Case{"OptionBeyondList", "OP_Circle_process_option1", "4"},
        Bad_Case{"CompensationBeyondList", "OP_Truth_Circle_process_option1", "40"},
        Bad_Case{"OptionBelowNone", "OP_Arc_Forward_process_option0", "-2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Refused_Settings, ABadValueLeavesEveryOtherKeyRead) {
    Settings_Env env;
    // GridRate belongs to a group that is off by default. Without its switch the bad 0 would never
    // be read, and just one note would be counted at the end.
    env.Settings.Set_Startup("Reg_GridRate", "True");
    env.Settings.Set_Startup("GridRate", "0");
    env.Settings.Set_Startup("TraceSpeed_value", "20000");
    env.Settings.Set_Startup("MetalBeamON", "L9200");
    env.Settings.Set_Startup("ShortCutKeyFile_New", "80");

    Reg_GetSetting(env.d(), env.S);

    EXPECT_EQ(env.d().GridRate, 1.0f);
    // 20000 fits an Integer but not the range of this key, so the default 1000 is used, while the
    // two good values after it are still taken.
    EXPECT_EQ(env.d().TraceSpeed_value, 1000);
    EXPECT_EQ(env.d().MetalBeamON, "L9200");
    EXPECT_EQ(env.d().ShortCutKeyFile[0], 80);
    EXPECT_EQ(env.d().Refused_Settings.size(), 2u);
}

TEST(Refused_Settings, GoToTheOperationLogWhenItIsRecordedElseToStandardErrorOnePerKey) {
    for (const bool recorded : {true, false}) {
        Settings_Env env;
        env.d().Parent_Object_Set_Flag = true;
        env.Parent.LogFileWrite = recorded;
        // The second value ends in a line break. In the report it appears as the characters \r\n,
        // so that each key stays on one line.
        env.d().Refused_Settings = {{"GridRate", "0"}, {"Process_Start", "M66;\r\n"}};
        std::ostringstream err;

        Report_Refused_Settings(env.d(), env.S, err);

        if (recorded) {
            EXPECT_EQ(env.Parent.Log_Entries,
                      (std::vector<std::pair<std::string, std::string>>{
                          {"設定値の誤り", "GridRate = \"0\" (既定値を使用)"},
                          {"設定値の誤り", "Process_Start = \"M66;\\r\\n\" (既定値を使用)"}}));
            EXPECT_EQ(err.str(), "");
        } else {
            EXPECT_TRUE(env.Parent.Log_Entries.empty());
            EXPECT_EQ(err.str(), "Marvok: 設定値の誤り: GridRate = \"0\" (既定値を使用)\n"
                                 "Marvok: 設定値の誤り: Process_Start = \"M66;\\r\\n\" (既定値を使用)\n");
        }
        // The list is emptied on both ways out, so a second call would not report the same keys
        // again.
        EXPECT_TRUE(env.d().Refused_Settings.empty());
    }
}

struct Place_Case {
    const char* name;
    const char* top;
    const char* left;
    float expected_top;
    float expected_left;
};

class Palette_Place : public ::testing::TestWithParam<Place_Case> {};

// Two screens side by side, the second to the left of the first.
TEST_P(Palette_Place, APositionOffEveryScreenTakesTheDefaultPosition) {
    Settings_Env env;
    env.Platform_Info.Screens = {{0, 0, 19200, 14400}, {-19200, 0, 19200, 14400}};
    // The palette is 4000 high and 3000 wide, in twips. At top -3000 and left -2000 its lower
    // right part still reaches 1000 into the first screen, which is enough to keep the position.
    env.Numerical_Input.Forms[0] = {0, 0, 4000, 3000};
    env.Settings.Set_Startup("numerical_input_form_Top", GetParam().top);
    env.Settings.Set_Startup("numerical_input_form_Left", GetParam().left);

    Reg_GetSetting(env.d(), env.S);

    EXPECT_EQ(env.Numerical_Input.Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Top),
              GetParam().expected_top);
    EXPECT_EQ(env.Numerical_Input.Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Left),
              GetParam().expected_left);
}

// Top and left are judged apart, and just the one that is off is replaced: 99999 for the top
// becomes 2220 while the left stays at 9000. A left of 19200 is exactly the first screen's right
// edge and already counts as outside.
INSTANTIATE_TEST_SUITE_P(Stored, Palette_Place,
                         ::testing::Values(Place_Case{"OnTheFirstScreen", "3000", "9000", 3000, 9000},
                                           Place_Case{"OnTheSecondScreen", "3000", "-9000", 3000, -9000},
                                           Place_Case{"PartlyOnScreen", "-3000", "-2000", -3000, -2000},
                                           Place_Case{"BelowEveryScreen", "99999", "9000", 2220, 9000},
                                           Place_Case{"LeftOfEveryScreen", "3000", "-50000", 3000, 150},
                                           Place_Case{"RightOfEveryScreen", "3000", "19200", 3000, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Saving and reading back ----------------------------------------------------------------------

class Settings_Round_Trip : public ::testing::TestWithParam<uint32_t> {};

TEST_P(Settings_Round_Trip, EveryValueWrittenComesBackEqual) {
    Settings_Env first;
    // All switches are on so that each group is read back; a group whose switch was off would
    // return with defaults and differ from the first environment.
    Set_Every_Setting_Away_From_Default(first.d(), first.S, GetParam(), Switches::All_On);
    Reg_SaveSetting(first.d(), first.S);

    Settings_Env second;
    second.Settings.Values = first.Settings.Values;
    second.Read_Everything();

    for (const Setting_Key& row : Setting_Keys()) {
        if (!row.Written_At_Exit) continue;
        EXPECT_EQ(row.Get(second.d(), second.S), row.Get(first.d(), first.S))
            << row.Name << " stored as \"" << first.Settings.Values[std::string(row.Section) + "/" + row.Name] << "\"";
    }
    // Also shows that the values written lie within what the reader accepts; a refused one would
    // have been replaced by a default and noted here.
    EXPECT_TRUE(second.d().Refused_Settings.empty());
    // The stored version is kept in fields of its own. It equals the running one here because the
    // save writes the program's version, whatever was read before.
    EXPECT_EQ(second.d().Stored_Major, Program_Major);
    EXPECT_EQ(second.d().Stored_Minor, Program_Minor);
    EXPECT_EQ(second.d().Stored_Revision, Program_Revision);

    // Written again, the store is the same.
    Reg_SaveSetting(second.d(), second.S);
    // Compares the whole store, so a key that was lost or added on the second save shows up as
    // well as a changed text.
    EXPECT_EQ(second.Settings.Values, first.Settings.Values);
}

// Each seed gives another set of odd values. The seed is part of the test's name, so a failing set
// can be run again by itself.
INSTANTIATE_TEST_SUITE_P(Seeds, Settings_Round_Trip, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u),
                         [](const ::testing::TestParamInfo<uint32_t>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

TEST(Settings_Store, AStoredInitialRegGetOfFalseGivesTheDefaultsAndTheNextRecordedExitWritesThem) {
    Settings_Env first;
    Set_Every_Setting_Away_From_Default(first.d(), first.S, 21, Switches::All_On);
    first.d().Initial_Reg_Get = false;
    first.d().Quit_Reg_Save = true;
    Reg_SaveSetting(first.d(), first.S);

    // The next start: the splash reads the switch, and the initialisation
    // takes the built-in defaults instead of reading.
    Settings_Env second;
    second.Settings.Values = first.Settings.Values;
    ASSERT_TRUE(Read_Setting(second.d(), second.S, "Initial_Reg_Get"));
    EXPECT_FALSE(second.d().Initial_Reg_Get);
    Set_Init_Setting(second.d(), second.S);
    // The defaults turn the switch back on, which makes the reset a single event: the save below
    // stores True in place of the False that asked for it.
    EXPECT_TRUE(second.d().Initial_Reg_Get);
    EXPECT_TRUE(second.d().Quit_Reg_Save);
    Reg_SaveSetting(second.d(), second.S);

    const auto& stored = second.Settings;
    EXPECT_EQ(stored.Startup("Initial_Reg_Get"), "True");
    EXPECT_EQ(stored.Startup("MetalBeamON"), "L9100");
    EXPECT_EQ(stored.Startup("TraceSpeed_value"), "1000");
    EXPECT_EQ(stored.Startup("Reg_WorkSize"), "False");
}

// ---- Built-in defaults -----------------------------------------------------------------------------

TEST(Set_Init_Setting, EndsWhereReadingAnEmptyStoreEndsApartFromWhatOnlyOneOfThemTouches) {
    Settings_Env by_defaults, by_reading;
    // Both environments start from the same odd values, with the same seed and switches, so any
    // difference at the end comes from the two procedures.
    Set_Every_Setting_Away_From_Default(by_defaults.d(), by_defaults.S, 5, Switches::Away_From_Default);
    Set_Every_Setting_Away_From_Default(by_reading.d(), by_reading.S, 5, Switches::Away_From_Default);

    Set_Init_Setting(by_defaults.d(), by_defaults.S);
    Reg_GetSetting(by_reading.d(), by_reading.S);

    std::vector<std::string> differing;
    // Names are gathered in table order and the whole list is compared, so a new key that one
    // procedure forgets appears here by name. The "1" is the key of the toolbar layout.
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Get(by_defaults.d(), by_defaults.S) != row.Get(by_reading.d(), by_reading.S))
            differing.push_back(row.Name);
    }
    // The load warning, the trace log and Initial_Reg_Get are set only by
    // the defaults; the toolbar layout and the numbering switch only by
    // reading.
    EXPECT_EQ(differing, (std::vector<std::string>{"Marvok_Load_Warning_Value", "1", "ManagementLogFile",
                                                   "Initial_Reg_Get",
                                                   "Reg_AddSequenceNoToReferenceBlockAndBlockDelete"}));
    // The menu check for the trace log follows ManagementLogFile, which only the defaults set. It
    // is taken out of both copies so that the remaining checks can be compared as a whole.
    auto checks_a = by_defaults.Parent.Checked, checks_b = by_reading.Parent.Checked;
    checks_a.erase(Menu_Item::Tools_WriteManagementLogFile);
    checks_b.erase(Menu_Item::Tools_WriteManagementLogFile);
    EXPECT_EQ(checks_a, checks_b);
    EXPECT_EQ(by_defaults.Parent.Enabled, by_reading.Parent.Enabled);
    EXPECT_EQ(by_defaults.Numerical_Input.ComboOption, by_reading.Numerical_Input.ComboOption);
}

TEST(Set_Init_Setting, LeavesSoundsTheToolbarTheirSwitchesAndTheHigherCodeTableEntriesAlone) {
    Settings_Env env;
    Set_Every_Setting_Away_From_Default(env.d(), env.S, 9, Switches::Away_From_Default);
    // The entries just past those the defaults cover. Indices 60 and 37 are expected to be filled
    // again from the default tables, while 61 and 38 keep their G99 and M99.
    env.d().GCord_Table[61] = "G99";
    env.d().MCord_Table[38] = "M99";
    env.Settings.Reads.clear();
    std::vector<std::pair<std::string, Setting_Value>> kept;
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Kept_By_Set_Init_Setting) kept.emplace_back(row.Name, row.Get(env.d(), env.S));
    }
    const bool sound_on = env.Parent.SoundOn;

    Set_Init_Setting(env.d(), env.S);

    for (const auto& [name, value] : kept) {
        // The saved pairs hold names without sections, and the toolbar layout, whose name is "1",
        // is the one kept key outside the start-up section.
        const Setting_Key* row = Find_Setting_Key(name, name == "1" ? Settings_Section_Toolbar : Settings_Section_Startup);
        EXPECT_EQ(row->Get(env.d(), env.S), value) << name;
    }
    std::vector<std::string> kept_names;
    for (const auto& k : kept) kept_names.push_back(k.first);
    // The loop above follows the flag in the table and would silently skip a row that lost it.
    // This fixed list makes such a loss fail.
    for (const char* name : {"Sound", "Marvok_End_Wave_FileName", "Question_Wave_SoundOn", "1", "Reg_Sound",
                             "Reg_SoundFile", "Reg_ManagementLogFile",
                             "Reg_AddSequenceNoToReferenceBlockAndBlockDelete", "Marvok_Terminate_Value", "Major"}) {
        EXPECT_NE(std::find(kept_names.begin(), kept_names.end(), name), kept_names.end()) << name;
    }
    EXPECT_EQ(env.Parent.SoundOn, sound_on);
    EXPECT_EQ(env.d().GCord_Table[61], "G99");
    EXPECT_EQ(env.d().MCord_Table[38], "M99");
    EXPECT_EQ(env.d().GCord_Table[60], Default_GCord_Table[60].Word);
    EXPECT_EQ(env.d().MCord_Table[37], Default_MCord_Table[37].Word);
    // Memory only.
    EXPECT_TRUE(env.Settings.Reads.empty());
    EXPECT_TRUE(env.Settings.Writes.empty());
}

TEST(Set_Init_Setting, ChecksTheMenuItemsWithoutShowingOrHidingPalettes) {
    Settings_Env env;
    env.d().ManagementLogFile = true;  // as debug mode forces it before the defaults
    env.Parent.Checked[Menu_Item::Tools_WriteManagementLogFile] = true;

    Set_Init_Setting(env.d(), env.S);

    auto& p = env.Parent;
    EXPECT_FALSE(env.d().ManagementLogFile);
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Tools_WriteManagementLogFile));
    // By default the numerical input and operation option palettes are checked, and the
    // coordinates and operation arrangements palettes are not.
    EXPECT_TRUE(p.Menu_Checked(Menu_Item::Display_Numerical_input));
    EXPECT_TRUE(p.Menu_Checked(Menu_Item::Display_Operation_option));
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Display_Coordinates));
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::Display_Operation_arrangements));
    EXPECT_TRUE(p.Bar_Visible(Main_Bar::MarvokCoolBar));
    EXPECT_EQ(p.Bar_Align(Main_Bar::MarvokCoolBar), 1);
    EXPECT_EQ(p.Bar_Align(Main_Bar::MarvokStatusBar), 2);
    EXPECT_TRUE(p.Menu_Enabled(Menu_Item::File_End_RegNoSave));
    EXPECT_FALSE(p.Menu_Checked(Menu_Item::File_End_RegNoSave));
    EXPECT_EQ(env.Numerical_Input.Forms[static_cast<int>(Palette_Form::Operation_Arrangements)].Width, 7500.0f);
    for (int box : {6, 7, 8, 9, 12, 15, 16, 17, 18, 19}) EXPECT_EQ(env.Numerical_Input.ComboOption[box], 0) << box;
    // Setting the defaults changes state without laying out the window again, so no Form_Resize
    // may be among the recorded calls.
    EXPECT_TRUE(std::none_of(p.Calls.begin(), p.Calls.end(),
                             [](const std::string& c) { return c == "Form_Resize"; }));
}

// ---- Single keys for the splash window and the initialisation ----------------------------------

TEST(Single_Setting_Keys, ReadApplyAndWriteOneKeyThroughTheTable) {
    Settings_Env env;
    env.Settings.Set_Startup("Marvok_Terminate_Value", "1");
    env.Settings.Set_Startup("Reg_SoundFile", "False");
    EXPECT_TRUE(Read_Setting(env.d(), env.S, "Marvok_Terminate_Value"));
    EXPECT_EQ(env.d().Marvok_Terminate_Value, 1);
    EXPECT_TRUE(Read_Setting(env.d(), env.S, "Reg_SoundFile"));
    EXPECT_FALSE(env.d().Reg_SoundFile);
    EXPECT_TRUE(Read_Setting(env.d(), env.S, "Major"));
    // Nothing is stored for this key, so the default 0 is used, and the call still counts as a
    // success.
    EXPECT_EQ(env.d().Stored_Major, 0);

    // The default sound files lie in the program's sound folder.
    EXPECT_TRUE(Apply_Setting_Default(env.d(), env.S, "Button_Wave_FileName"));
    EXPECT_EQ(env.d().Button_Wave_FileName, Media + "/Office97/Tbarctrl.wav");
    EXPECT_TRUE(Apply_Setting_Default(env.d(), env.S, "Marvok_End_Wave_FileName"));
    // The default for the end sound is the folder with no file name after it, unlike the button
    // sound above.
    EXPECT_EQ(env.d().Marvok_End_WaveFile_Name, Media + "/");

    env.d().Marvok_Terminate_Value = 0;
    EXPECT_TRUE(Write_Setting(env.d(), env.S, "Marvok_Terminate_Value"));
    EXPECT_EQ(env.Settings.Startup("Marvok_Terminate_Value"), "0");
    // Writing a single key does not sync the store; that step is left to the caller, whereas
    // Reg_SaveSetting does it itself.
    EXPECT_EQ(env.Settings.Syncs, 0);
    EXPECT_FALSE(Read_Setting(env.d(), env.S, "No_Such_Key"));
    EXPECT_FALSE(Write_Setting(env.d(), env.S, "No_Such_Key"));
}

TEST(Single_Setting_Keys, TheSplashWindowsKeysNeedNoMainWindow) {
    Settings_Env env;
    // Both pointers are cleared, as before the main window and its palettes exist.
    env.S.Parent_Object = nullptr;
    env.S.Numerical_Input = nullptr;
    env.Settings.Set_Startup("Initial_Reg_Get", "False");
    EXPECT_TRUE(Read_Setting(env.d(), env.S, "Initial_Reg_Get"));
    EXPECT_FALSE(env.d().Initial_Reg_Get);
    // This setting lives in the main window, so the call returns false instead of reaching through
    // a null pointer. False therefore has two meanings: an unknown key, or a key whose window is
    // not there yet.
    EXPECT_FALSE(Read_Setting(env.d(), env.S, "Sound"));
}

}  // namespace
}  // namespace marvok

namespace marvok {
namespace {

TEST(Settings_Procedures, WriteTheirEntryAndExitLinesToTheTraceLog) {
    Settings_Env env;
    env.Trace_On();
    Reg_GetSetting(env.d(), env.S);
    Reg_SaveSetting(env.d(), env.S);
    // The defaults switch tracing off on the way, so no exit line follows.
    Set_Init_Setting(env.d(), env.S);
    // An entry line ends with a blank after the bracket, an exit line with "End Sub". Order and
    // number are compared as well, so an exit line after the defaults would fail the test.
    EXPECT_EQ(env.Trace_Log.Lines,
              (std::vector<std::string>{"[Marvok:Reg_GetSetting] ", "[Marvok:Reg_GetSetting] End Sub",
                                        "[Marvok:Reg_SaveSetting] ", "[Marvok:Reg_SaveSetting] End Sub",
                                        "[Marvok:Set_Init_Setting] "}));
    EXPECT_FALSE(env.d().ManagementLogFile);
}

}  // namespace
}  // namespace marvok
