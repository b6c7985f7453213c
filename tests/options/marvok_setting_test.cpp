/*
 * Runs the basic settings dialog's model against fakes of the form, the parent window and the
 * message boxes. The usual path is to put values in the job and the parent, build the dialog with
 * Open, change boxes by row number, press OK or Cancel, and read the job and parent again. Box
 * edits stay in the model until OK succeeds, so state checked before that is still the old one.
 * The last test uses no dialog: it checks the padding of the captions and the sizes of the two row
 * tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/shift_jis_text.h"
#include "options/marvok_setting.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;
using M = Marvok_Setting_Model;

class Behaviour : public ::testing::Test {
protected:
    // The switch and the 2000 mm limit agree, as they must for a ticked box. The work size of 800
    // lies above the 600 that applies without the large size, so unticking the box has something
    // to cut down.
    Behaviour() {
        env.Parent.SoundOn = false;
        env.Parent.Max_WorkSize_2000mm_Support = true;
        env.d().Max_WorkSize_Limit_mm = 2000.0f;
        env.d().WorkSize_mm = 800.0f;
    }
    // Builds a new model on each call, so a second Open in one test is a dialog reopened on
    // whatever the first one left in the job and the parent.
    M& Open() {
        model = std::make_unique<M>(env.d(), env.S);
        model->Form_Load(form);
        return *model;
    }
    // Declared before the model, which is built from env.d() and env.S. Members are destroyed in
    // reverse order, so the model goes before the state it was given.
    Test_Env env;
    Fake_Dialog_Form form;
    std::unique_ptr<M> model;
};

// The first dialog is left on the other tab on purpose: reopening must not remember it.
TEST_F(Behaviour, AlwaysOpensOnTheFirstTabWithItsExplanation) {
    Open();
    model->Set_Tab(M::Reg_Tab);
    EXPECT_EQ(model->lab_Marvok_Setting(), M::Explanation(1));
    model->cmdCancel_Click(form);
    Open();
    EXPECT_EQ(model->Tab(), M::Basic_Tab);
    EXPECT_EQ(model->lab_Marvok_Setting(),
              "この設定を変えると、本ﾌﾟﾛｸﾞﾗﾑの動作に影響を与えます。(動作確認不十分な項目もあります。)\r\n\r\n"
              "変更を行う前に、現在作成中のﾃﾞｰﾀを保存して下さい。\r\n\r\n"
              "これらの設定は[起動時にﾚｼﾞｽﾄﾘより設定を読み込む]をﾁｪｯｸした場合のみ有効です。\r\n"
              "(ﾁｪｯｸ･ｵﾌの場合、規定値の設定となります)");
    EXPECT_NE(M::Explanation(1).find("\r\nこのﾀﾌﾞの設定は[基本動作]ﾀﾌﾞで[起動時にﾚｼﾞｽﾄﾘより設定を読み込む]をﾁｪｯｸした場合のみ"
                                     "有効です。\r\n"),
              std::string::npos);
    model->Set_Tab(2);  // no such tab: the explanation stays
    EXPECT_EQ(model->lab_Marvok_Setting(), M::Explanation(0));
    EXPECT_EQ(form.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  基本動作設定");
}

// Four steps in the job lock the box. It still shows its tick, and OK must neither cut the work
// size of 800 nor report a change.
TEST_F(Behaviour, WithStepsTheLargestSizeIsLockedAndOKKeepsIt) {
    env.d().Laser_Data_Counter = 4;
    Open();
    EXPECT_FALSE(model->Basic_Enabled(M::Row_Max_WorkSize_2000mm));
    EXPECT_TRUE(model->Basic_Value(M::Row_Max_WorkSize_2000mm));
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Parent.Max_WorkSize_2000mm_Support);
    EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 2000.0f);
    EXPECT_EQ(env.d().WorkSize_mm, 800.0f);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

TEST_F(Behaviour, DefaultsLeaveTheLockedLargestSizeAsItIs) {
    env.d().Laser_Data_Counter = 4;
    Open();
    model->cmdFixed_Click();
    // The default of this box is off, as the empty job below shows. A tick here means the defaults
    // passed over the locked box.
    EXPECT_TRUE(model->Basic_Value(M::Row_Max_WorkSize_2000mm));
    EXPECT_TRUE(model->Basic_Value(M::Row_SaveFormDisplayPosition));
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 2000.0f);
    EXPECT_EQ(env.d().WorkSize_mm, 800.0f);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);

    // On an empty job the box is free, and the defaults clear it.
    env.d().Laser_Data_Counter = 0;
    Open();
    model->cmdFixed_Click();
    EXPECT_FALSE(model->Basic_Value(M::Row_Max_WorkSize_2000mm));
}

// 800 is above the new limit of 600 and is cut to it; 500 fits and stays. The first pass leaves
// the switch off and the limit at 600, so each pass sets all three values again before opening.
TEST_F(Behaviour, UntickingTheLargestSizeLimitsTheWorkSize) {
    for (const float size : {800.0f, 500.0f}) {
        env.Parent.Max_WorkSize_2000mm_Support = true;
        env.d().Max_WorkSize_Limit_mm = 2000.0f;
        env.d().WorkSize_mm = size;
        Open();
        model->Set_Basic_Value(M::Row_Max_WorkSize_2000mm, false);
        ASSERT_TRUE(model->cmdOK_Click(form));
        EXPECT_FALSE(env.Parent.Max_WorkSize_2000mm_Support);
        EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 600.0f);
        EXPECT_EQ(env.d().WorkSize_mm, size > 600.0f ? 600.0f : size);
        EXPECT_TRUE(env.d().Setting_Changed_Flag);
    }
    // The loop ended with the switch off and the limit at 600, so ticking is a real change in the
    // other direction and raises the limit back to 2000.
    Open();
    model->Set_Basic_Value(M::Row_Max_WorkSize_2000mm, true);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().Max_WorkSize_Limit_mm, 2000.0f);
    EXPECT_TRUE(env.d().Setting_Changed_Flag);
}

// The flag starts true so that a false at the end proves OK wrote it. What counts is the box's
// value at OK against the one at opening, not that it was touched.
TEST_F(Behaviour, TickingAndUntickingBeforeOKIsNoChange) {
    env.d().Setting_Changed_Flag = true;
    Open();
    model->Set_Basic_Value(M::Row_Max_WorkSize_2000mm, false);
    model->Set_Basic_Value(M::Row_Max_WorkSize_2000mm, true);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

// One pending edit from each kind of box is dropped: the work size, a plain switch and a start-up
// switch. The flag starts true because Cancel must not reset it, unlike an OK without changes.
TEST_F(Behaviour, CancelLeavesTheFlagAsItWasAndWritesNothing) {
    env.d().Setting_Changed_Flag = true;
    Open();
    model->Set_Basic_Value(M::Row_Max_WorkSize_2000mm, false);
    model->Set_Basic_Value(M::Row_ShowHint, false);
    model->Set_Reg_Value(0, !env.d().Reg_ShortCutKey);
    model->cmdCancel_Click(form);
    EXPECT_TRUE(env.d().Setting_Changed_Flag);
    EXPECT_TRUE(env.Parent.Max_WorkSize_2000mm_Support);
    EXPECT_TRUE(env.Parent.ShowHint_Support);
    EXPECT_TRUE(env.d().Reg_ShortCutKey);
    // The whole list is compared, so opening and cancelling together make this one call and no
    // other on the numerical input form.
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
}

// The panel is filled beforehand so that its emptying can be seen. The picture is not left blank
// but set to the name No_Picture.
TEST_F(Behaviour, UntickingHintsEmptiesTheHintPanelOnOK) {
    env.Parent.ShowHint_Support = true;
    env.Parent.Comment_Text = "(ﾌｧｲﾙ) Ctrl+Nでも操作できます";
    env.Parent.Comment_Picture = "Hint";
    Open();
    model->Set_Basic_Value(M::Row_ShowHint, false);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(env.Parent.ShowHint_Support);
    EXPECT_EQ(env.Parent.Comment_Text, "");
    EXPECT_EQ(env.Parent.Comment_Picture, "No_Picture");
}

// The menu item mirrors the switch: with recording off it is ticked and greyed out, with recording
// on it is unticked and free. Both directions are tried, since the second OK has to undo the
// first.
TEST_F(Behaviour, TheRecordAtExitSwitchSetsTheFileMenusItem) {
    Open();
    model->Set_Basic_Value(M::Row_Quit_Reg_Save, false);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(env.d().Quit_Reg_Save);
    EXPECT_FALSE(env.Parent.Enabled[Menu_Item::File_End_RegNoSave]);
    EXPECT_TRUE(env.Parent.Checked[Menu_Item::File_End_RegNoSave]);
    Open();
    model->Set_Basic_Value(M::Row_Quit_Reg_Save, true);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.d().Quit_Reg_Save);
    EXPECT_TRUE(env.Parent.Enabled[Menu_Item::File_End_RegNoSave]);
    EXPECT_FALSE(env.Parent.Checked[Menu_Item::File_End_RegNoSave]);
}

// Two flags are involved: the one ending in _Base is the user's choice, the other is the switch in
// force. The box is loaded from the choice alone, while OK writes both.
TEST_F(Behaviour, TheAlwaysFocusBoxSetsTheChoiceAndTheSwitchInForce) {
    Open();
    EXPECT_FALSE(model->Basic_Value(M::Row_AlwaysSetFocus));
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support = true;  // the box shows the choice, not this
    Open();
    EXPECT_FALSE(model->Basic_Value(M::Row_AlwaysSetFocus));
    model->Set_Basic_Value(M::Row_AlwaysSetFocus, true);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base);
    EXPECT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    Open();
    model->Set_Basic_Value(M::Row_AlwaysSetFocus, false);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base);
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
}

// Every box is flipped and each setting is then read back through its own row, so a row that
// writes to another row's setting fails under its name.
TEST_F(Behaviour, EveryBoxWritesItsOwnSetting) {
    Open();
    for (int i = 0; i < M::Basic_Row_Count; ++i) model->Set_Basic_Value(i, !model->Basic_Value(i));
    for (int i = 0; i < M::Reg_Row_Count; ++i) model->Set_Reg_Value(i, !model->Reg_Value(i));
    // The expected values are copied from the model before OK, so the comparison is between what
    // the boxes showed and what was stored.
    std::vector<bool> basic, reg;
    for (int i = 0; i < M::Basic_Row_Count; ++i) basic.push_back(model->Basic_Value(i));
    for (int i = 0; i < M::Reg_Row_Count; ++i) reg.push_back(model->Reg_Value(i));
    ASSERT_TRUE(model->cmdOK_Click(form));
    for (int i = 0; i < M::Basic_Row_Count; ++i)
        EXPECT_EQ(M::Basic_Rows()[static_cast<std::size_t>(i)].Read(env.d(), env.S), basic[static_cast<std::size_t>(i)])
            << M::Basic_Rows()[static_cast<std::size_t>(i)].Name;
    for (int i = 0; i < M::Reg_Row_Count; ++i)
        EXPECT_EQ(M::Reg_Rows()[static_cast<std::size_t>(i)].Read(env.d(), env.S), reg[static_cast<std::size_t>(i)])
            << M::Reg_Rows()[static_cast<std::size_t>(i)].Name;
}

// The boxes start alternately on and off, so the defaults have to set some and clear others. Of
// the 35 start-up switches 5 end cleared, which leaves 30 ticked; of the 17 basic boxes 7 end
// ticked.
TEST_F(Behaviour, DefaultsTickThirtyStartUpSwitchesAndSevenBasicBoxes) {
    Open();
    for (int i = 0; i < M::Basic_Row_Count; ++i) model->Set_Basic_Value(i, i % 2 == 0);
    for (int i = 0; i < M::Reg_Row_Count; ++i) model->Set_Reg_Value(i, i % 2 == 0);
    model->Set_Tab(M::Reg_Tab);
    model->cmdFixed_Click();
    std::vector<std::string> cleared;
    for (int i = 0; i < M::Reg_Row_Count; ++i)
        if (!model->Reg_Value(i)) cleared.push_back(M::Reg_Rows()[static_cast<std::size_t>(i)].Name);
    EXPECT_EQ(cleared, (std::vector<std::string>{"check_Reg_GridRate", "check_Reg_WorkSize", "check_Reg_OriginCoordinates",
                                                 "check_Reg_LogFile", "check_Reg_ManagementLogFile"}));
    // Only the tab shown.
    EXPECT_TRUE(model->Basic_Value(1) == false && model->Basic_Value(0) == true);

    // The basic boxes still hold the alternating pattern here, because the defaults above went to
    // the other tab.
    model->Set_Tab(M::Basic_Tab);
    model->cmdFixed_Click();
    std::vector<std::string> ticked;
    for (int i = 0; i < M::Basic_Row_Count; ++i)
        if (model->Basic_Value(i)) ticked.push_back(M::Basic_Rows()[static_cast<std::size_t>(i)].Name);
    EXPECT_EQ(ticked, (std::vector<std::string>{"check_SaveFormDisplayPosition", "check_MoveFocus_by_ReturnKey_Support",
                                                "check_UndoValue_by_EscKey_Support", "check_SameValue_by_GotFocus_Support",
                                                "check_CircleCenter_NotChange_Support", "check_Initial_Reg_Get_Flag",
                                                "check_Quit_Reg_Save_Flag"}));
}

TEST_F(Behaviour, DefaultsOnAnUnknownTabAreAProgrammingError) {
    Open();
    model->Set_Basic_Value(0, true);
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    // The dialog's own Set_Tab ignores tab 2, so the base class version is named to force the
    // value in and reach the branch for an unknown tab.
    model->Settings_Dialog_Model::Set_Tab(2);
    model->cmdFixed_Click();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    ASSERT_FALSE(env.Messages.Shown.empty());
    EXPECT_NE(env.Messages.Shown[0].Text.find("tab_Marvok_Setting.Tabの値"), std::string::npos);
    EXPECT_NE(env.Messages.Shown[0].Text.find("Marvok_Setting:cmdFixed_Click (01)"), std::string::npos);
    // Answering No to the second message keeps the dialog open with its boxes untouched.
    EXPECT_TRUE(model->Basic_Value(0));
    EXPECT_FALSE(model->Closed());
}

TEST(Reg_Captions, PadTheTextToFortyThreeShiftJisBytesBeforeThePath) {
    // The nine half-width characters take one byte each and the three full-width ones two, 9 + 6 =
    // 15, so 43 - 15 = 28 spaces follow. With an empty path no padding is added.
    const std::string caption = Reg_Caption("ｼｮｰﾄｶｯﾄｷｰの設定", "([設定][ｼｮｰﾄｶｯﾄｷｰ詳細設定]の設定内容)");
    EXPECT_EQ(caption, "ｼｮｰﾄｶｯﾄｷｰの設定" + std::string(43 - 15, ' ') + "([設定][ｼｮｰﾄｶｯﾄｷｰ詳細設定]の設定内容)");
    EXPECT_EQ(Reg_Caption("縮小率", ""), "縮小率");
    for (const Check_Box_Row& row : M::Reg_Rows()) {
        const std::size_t path = row.Caption.find("([");
        if (path == std::string::npos) continue;
        // The width is measured after encoding, because a half-width kana is one byte in Shift JIS
        // but three in UTF-8. Rows without a path were skipped above, as they carry no padding.
        EXPECT_EQ(Encode_Shift_JIS(row.Caption.substr(0, path))->size(), 43u) << row.Name;
    }
    EXPECT_EQ(M::Reg_Rows().size(), 35u);
    EXPECT_EQ(M::Basic_Rows().size(), 17u);
}

}  // namespace
}  // namespace marvok
