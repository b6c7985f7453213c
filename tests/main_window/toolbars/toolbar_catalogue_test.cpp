/*
 * Checks the toolbar tables, the names set up from them and the state a toolbar keeps while the
 * program runs. The catalogue tests compare the tables with literal lists, using Keys_Of to pick
 * out one group by position. The set-up tests run Set_Up_Toolbars on a fresh Command_Env and look
 * at its progress reports, message boxes and names. The layout and click tests drive a
 * Command_State alone, passing arrangements out as text and back in without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "main_window/toolbars/command_state.h"
#include "main_window/toolbars/toolbar_catalogue.h"
#include "main_window/command_test_env.h"

namespace marvok::testing {
namespace {

// Collects one group's keys in catalogue order, so a test can index them by position. Separators
// are left out because their empty keys would shift every position after them.
std::vector<std::string> Keys_Of(Button_Group group) {
    std::vector<std::string> keys;
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue())
        if (b.Style != Button_Style::Separator && b.Group == group) keys.push_back(b.Key);
    return keys;
}

TEST(ToolbarCatalogue, MainToolbarHas37ButtonsAnd12SeparatorsEachWithAnImageOfTheList) {
    const auto& images = Toolbar_Image_Keys();
    const std::set<std::string> image_keys(images.begin(), images.end());
    // The set drops repeats, so 42 counts different keys.
    EXPECT_EQ(image_keys.size(), 42u);
    // The ends are read from the list itself, because the set sorts its keys and loses the list's
    // order.
    EXPECT_EQ(std::string(images.front()), "No_Picture");
    EXPECT_EQ(std::string(images.back()), "BasicLine_Delete");
    int buttons = 0, separators = 0;
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        EXPECT_TRUE(image_keys.count(b.Image_Key)) << b.Image_Key;
        if (b.Style == Button_Style::Separator) {
            ++separators;
            EXPECT_EQ(b.Image_Key, "No_Picture");
            EXPECT_TRUE(b.Key.empty());
        } else {
            ++buttons;
            EXPECT_EQ(b.Key, b.Image_Key);
            // What the customise dialog lists is what the tip says.
            EXPECT_FALSE(b.Description.empty()) << b.Key;
            EXPECT_EQ(b.Description, b.Tool_Tip) << b.Key;
        }
    }
    EXPECT_EQ(buttons, 37);
    EXPECT_EQ(separators, 12);
    EXPECT_NE(MarvokToolbar_Catalogue().back().Style, Button_Style::Separator);
}

TEST(ToolbarCatalogue, ReferenceLineButtonsHaveATipAndNoDescription) {
    for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        const std::string a = axis == Reference_Axis::X ? "X" : "Y";
        const auto& t = BasicLineToolbar_Catalogue(axis);
        ASSERT_EQ(t.size(), 6u);
        const std::vector<std::pair<std::string, std::string>> expected{
            {"BasicLine_Addition_" + a, "BasicLine_Addition"},
            {"BasicLine_Edit_" + a, "BasicLine_" + a},
            {"BasicLine_Delete_" + a, "BasicLine_Delete"}};
        // Separator and button alternate: for i = 1 the separator is t[2] and its button t[3],
        // which has the Edit key but the axis's own picture, BasicLine_X or BasicLine_Y.
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(t[2 * i].Style, Button_Style::Separator);
            const Toolbar_Button& b = t[2 * i + 1];
            EXPECT_EQ(b.Key, expected[i].first);
            EXPECT_EQ(b.Image_Key, expected[i].second);
            EXPECT_EQ(b.Tool_Tip, BasicLine_Operation_Names[i]);
            EXPECT_TRUE(b.Description.empty());
        }
        EXPECT_EQ(t[1].Style, Button_Style::Push);
        EXPECT_EQ(t[3].Style, Button_Style::Check);
        EXPECT_EQ(t[5].Style, Button_Style::Check);
    }
}

TEST(ToolbarCatalogue, OperationKeysFollowTheOperationCodesAcrossTheirSeparator) {
    // The operation code itself is the index into these keys, so the order of the buttons must
    // follow the codes. A group may span several runs: seven keys in the run of OP_Line and two in
    // that of CodeDirect make the nine.
    const auto keys = Keys_Of(Button_Group::Operation);
    ASSERT_EQ(keys.size(), 9u);
    EXPECT_EQ(keys[Op_Code_Direct], "CodeDirect");
    EXPECT_EQ(keys[Op_Reference], "ReferenceDirect");
    // The typed-code buttons are a run of their own.
    EXPECT_EQ(Button_Run("OP_Line").size(), 7u);
    EXPECT_EQ(Button_Run("CodeDirect"), (std::vector<std::string>{"CodeDirect", "ReferenceDirect"}));
    EXPECT_EQ(Find_Toolbar_Button("ReferenceDirect")->Menu_Key, "mnu_Process_Operation_C_Item(8)");
    EXPECT_EQ(Find_Toolbar_Button("ReferenceDirect")->Tool_Tip, "ﾘﾌｧﾚﾝｽ入力");
}

TEST(ToolbarCatalogue, ScaleAndWorkSizeButtonsRunInTheirMenuOrder) {
    EXPECT_EQ(Keys_Of(Button_Group::GridRate), (std::vector<std::string>{"GridRate_Up", "GridRate_Down"}));
    EXPECT_EQ(Group_Button_Names(Button_Group::GridRate), (std::vector<std::string>{"拡大", "縮小"}));
    EXPECT_EQ(Keys_Of(Button_Group::WorkSize), (std::vector<std::string>{"WorkSize_Down", "WorkSize_Up"}));
    EXPECT_EQ(Group_Button_Names(Button_Group::WorkSize),
              (std::vector<std::string>{"加工領域の縮小", "加工領域の拡大"}));
    // WorkSize_Up is second in its group, so its zero-based menu index is 1; swapping the two
    // buttons without their menu items would break the match.
    EXPECT_EQ(Find_Toolbar_Button("WorkSize_Up")->Menu_Key, "mnu_WorkSize_UpDown_C_Item(1)");
    EXPECT_TRUE(Find_Toolbar_Button("GridRate_Up")->Menu_Key.empty());
}

// ---- The set-up stages ----------------------------------------------------------------------

struct Splash_Record {
    std::vector<std::pair<std::string, std::string>> Calls;
    // Adds up the progress reported so far. An empty second string counts as 2; otherwise the
    // number is read after the first five characters, which must be there, as substr and stoi
    // throw on text that is too short or has no number.
    int Progress() const {
        int total = 0;
        for (const auto& c : Calls) {
            if (c.second.empty()) total += 2;
            else total += std::stoi(c.second.substr(5));
        }
        return total;
    }
};

TEST(ToolbarSetUp, FillsNamesAndKeysAndReportsEighty) {
    Command_Env env;
    Splash_Record splash;
    env.Commands.Set_Up_Toolbars([&](const std::string& t, const std::string& w) { splash.Calls.push_back({t, w}); });
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(splash.Progress(), 80);
    EXPECT_EQ(splash.Calls.front().first, "初期化中(ﾌｧｲﾙに関する文字列の設定)");
    // Counts the reports whose text matches exactly, so the checks for 1 fail on a stage left out
    // and also on one reported twice.
    const auto stage = [&](const std::string& text) {
        return std::count_if(splash.Calls.begin(), splash.Calls.end(), [&](const auto& c) { return c.first == text; });
    };
    EXPECT_EQ(stage("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝ[ｺｰﾄﾞ直接入力/ﾘﾌｧﾚﾝｽ入力]の初期設定)"), 1);
    EXPECT_EQ(stage("初期化中(ﾂｰﾙﾊﾞｰﾎﾞﾀﾝ[ﾄﾚｰｽ]の初期設定)"), 1);
    const Toolbar_Names& n = env.Commands.Names();
    EXPECT_EQ(n.ToolBar_Button_Key[static_cast<std::size_t>(Button_Group::Operation)].size(), 9u);
    EXPECT_EQ(n.ToolBar_Button_Key[static_cast<std::size_t>(Button_Group::Trace)][5], "Trace_End");
    EXPECT_EQ(n.ToolBar_Button_Name[static_cast<std::size_t>(Button_Group::Undo)][1], "やり直し");
    EXPECT_EQ(n.SelectTarget_Name[1], "まとまったｸﾞﾙｰﾌﾟ");
    EXPECT_EQ(n.Operation_Name[3], "円弧加工(反時計回り)");
    EXPECT_EQ(n.Edit_Operation_Name[2], "変形/確認");
    EXPECT_EQ(n.DeleteBack_Name, "表示されている最後の加工を削除する");
    EXPECT_EQ(n.Origin_Set_Name, "加工原点の設定");
    EXPECT_EQ(n.BasicLineY_Operation_Name, (std::array<std::string, 3>{"BasicLine_Addition_Y", "BasicLine_Edit_Y",
                                                                       "BasicLine_Delete_Y"}));
}

TEST(ToolbarSetUp, DebugModeShowsThreeBoxesInOrder) {
    Command_Env env;
    env.d().Debug_Mode_Flag = true;
    // Queued before the set-up runs, because the boxes come up inside that call.
    for (int i = 0; i < 3; ++i) env.Messages.Expect("");
    env.Commands.Set_Up_Toolbars([](const std::string&, const std::string&) {});
    ASSERT_EQ(env.Messages.Shown.size(), 3u);
    EXPECT_NE(env.Messages.Shown[0].Text.find("ﾂｰﾙﾊﾞｰﾎﾞﾀﾝの初期設定(ﾂｰﾙ･ﾎﾞﾀﾝの追加) - 完了"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[1].Text.find("ﾂｰﾙﾊﾞｰﾎﾞﾀﾝのKeyの名前の設定 - 完了"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[2].Text.find("数値入力の基準線のﾂｰﾙﾊﾞｰﾎﾞﾀﾝの初期設定"), std::string::npos);
}

// ---- The toolbar's arrangement --------------------------------------------------------------

TEST(ToolbarLayout, RearrangedToolbarSavedAndRestoredKeepsItsOrder) {
    Command_State state;
    std::vector<std::string> order = state.Arrangement();
    std::reverse(order.begin(), order.end());
    // Trace_Play has to be in the arrangement here, since erase needs an iterator to a real
    // element. Reversing and removing together make the order differ from the catalogue's, so a
    // restore that fell back to the catalogue would be noticed.
    order.erase(std::find(order.begin(), order.end(), "Trace_Play"));
    state.Set_Arrangement(order);
    const std::string text = state.Layout_Text();

    Command_State restored;
    // Pressed before the restore, on the one button the saved text lacks, to show that restoring a
    // layout leaves button states alone.
    restored.Set_Pressed(Control_Kind::Button, "Trace_Play", true);
    restored.Restore_Layout(text);
    EXPECT_EQ(restored.Arrangement(), order);
    // A button off the toolbar keeps its state.
    EXPECT_TRUE(restored.Pressed(Control_Kind::Button, "Trace_Play"));
}

TEST(ToolbarLayout, UnknownAndRepeatedKeysAreSkipped) {
    Command_State state;
    // The unknown key goes, and of the two Undo entries the first keeps its place, which leaves
    // Undo, the separator and Redo.
    state.Restore_Layout("Undo,No_Such_Button,|,Redo,Undo");
    EXPECT_EQ(state.Arrangement(), (std::vector<std::string>{"Undo", "|", "Redo"}));
}

TEST(ToolbarLayout, EmptyOrForeignTextGivesTheCataloguesArrangement) {
    for (const std::string text : {"", "garbage,,\xff\xfe"}) {
        Command_State state;
        // Starts from a toolbar of one button, so the catalogue's arrangement can only come from
        // the restore and not from the initial state.
        state.Set_Arrangement({"Undo"});
        state.Restore_Layout(text);
        EXPECT_EQ(state.Arrangement(), Catalogue_Arrangement()) << text;
        // 37 buttons and 12 separators.
        EXPECT_EQ(state.Arrangement().size(), 49u);
    }
}

TEST(ToolbarClick, GroupButtonPressesItselfAndReleasesItsRunOnly) {
    Command_State state;
    // Two buttons of one run are pressed together, which clicks alone would not leave behind, so
    // the click on NOP_Line has to release the whole run and not just one button. CodeDirect lies
    // beyond a separator and stays pressed.
    state.Set_Pressed(Control_Kind::Button, "OP_Line", true);
    state.Set_Pressed(Control_Kind::Button, "OP_Circle", true);
    state.Set_Pressed(Control_Kind::Button, "CodeDirect", true);
    state.Button_Clicked("NOP_Line");
    EXPECT_TRUE(state.Pressed(Control_Kind::Button, "NOP_Line"));
    EXPECT_FALSE(state.Pressed(Control_Kind::Button, "OP_Line"));
    EXPECT_FALSE(state.Pressed(Control_Kind::Button, "OP_Circle"));
    EXPECT_TRUE(state.Pressed(Control_Kind::Button, "CodeDirect"));
    // This button toggles, so the second click releases it, while Undo below never stays pressed.
    state.Button_Clicked("Mode_Design_Draft");
    EXPECT_TRUE(state.Pressed(Control_Kind::Button, "Mode_Design_Draft"));
    state.Button_Clicked("Mode_Design_Draft");
    EXPECT_FALSE(state.Pressed(Control_Kind::Button, "Mode_Design_Draft"));
    state.Button_Clicked("Undo");
    EXPECT_FALSE(state.Pressed(Control_Kind::Button, "Undo"));
}

}  // namespace
}  // namespace marvok::testing
