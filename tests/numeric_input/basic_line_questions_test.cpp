/*
 * Drives the models behind two questions about centre and auxiliary lines: whether to move them,
 * and whether to add a line or change one. Each model is loaded onto a fake form, given a button
 * press, and then asked for its answer. The second question also needs Form_Set between the load
 * and the press, to choose its text and enable its buttons. Sounds, messages and remembered
 * positions are collected in the shared environment, and both suites use one fixture under two
 * alias names.
 */
#include <gtest/gtest.h>

#include <string>

#include "numeric_input/basic_line_addition_edit.h"
#include "numeric_input/make_sure_basic_line_edit.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;

// The question and the buttons get different waves, so a test can tell which of the two sounded.
const std::string Question_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Notify.wav";
const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

// Turns on the general sound switch as well as the separate ones, because a question sounds only
// when the general switch and its own are both on.
struct Question_Test : ::testing::Test {
    Question_Test() {
        env.Parent.SoundOn = true;
        env.d().Question_Wave_SoundOn = true;
        env.d().Question_Wave_FileName = Question_Wave;
        env.d().Button_Wave_SoundOn = true;
        env.d().Button_Wave_FileName = Button_Wave;
    }
    // Hands over the sounds heard since the last call and empties the list, so each check sees
    // just its own step. Clearing Playing makes the fake look as if the last sound had ended.
    std::vector<std::string> Played() {
        std::vector<std::string> played = env.Sound.Played;
        env.Sound.Played.clear();
        env.Sound.Playing = false;
        return played;
    }
    Test_Env env;
    Fake_Dialog_Form form;
};

// ---- The move question ------------------------------------------------------------

using Move_Question = Question_Test;

TEST_F(Move_Question, LoadsRaisedWithoutOwnerAtItsPlaceWithTheQuestionSoundAndNoAnswer) {
    // An answer left over from an earlier question must not be taken for the answer to this one,
    // so the load has to clear it.
    env.d().Make_Sure_BasicLine_Edit_Return_code = "AllMove";  // a walk before
    // The two numbers are the remembered top and left, which the load copies to the form.
    env.d().Dialog_Place(Dialog_Kind::Make_Sure_BasicLine_Edit) = {true, 900, 1200};
    Make_Sure_BasicLine_Edit_Model model(env.d(), env.S);
    model.Form_Load(form);
    EXPECT_FALSE(form.Owned);
    EXPECT_EQ(form.Raised, 1);
    EXPECT_EQ(form.Top, 900);
    EXPECT_EQ(form.Left, 1200);
    EXPECT_EQ(form.Caption, "中心線/補助線の移動");
    EXPECT_EQ(model.Answer(), "");
    EXPECT_EQ(Played(), std::vector<std::string>{Question_Wave});
}

TEST_F(Move_Question, EachButtonLeavesItsWordClosesSilentlyAndRemembersThePlace) {
    // The position in this list is the button index passed to Answer_Click.
    const char* words[] = {"Move", "AllMove", "NoMove", "AllNoMove"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(words[k]);
        // Forgets the place stored by the previous round, so the values checked below come from
        // this round's press.
        env.d().Dialog_Place(Dialog_Kind::Make_Sure_BasicLine_Edit) = {};
        Make_Sure_BasicLine_Edit_Model model(env.d(), env.S);
        model.Form_Load(form);
        // Drops the question sound of the load; the later check for silence then concerns the
        // press alone.
        Played();
        // Moves the form after the load, as an operator would. The press must store this place,
        // not the one the form opened at.
        form.Top = 3000;
        form.Left = 4500;
        model.Answer_Click(k, form);
        EXPECT_TRUE(model.Closed());
        EXPECT_EQ(model.Answer(), words[k]);
        EXPECT_EQ(env.d().Make_Sure_BasicLine_Edit_Return_code, words[k]);
        EXPECT_TRUE(Played().empty());
        const Dialog_Form_Place& place = env.d().Dialog_Place(Dialog_Kind::Make_Sure_BasicLine_Edit);
        EXPECT_EQ(place.Position_Top, 3000);
        EXPECT_EQ(place.Position_Left, 4500);
        // The place is remembered, but the closed dialog does not count as a live instance.
        EXPECT_FALSE(place.Instance_Alive);
        // Closed: a late press changes nothing.
        model.Answer_Click((k + 1) % 4, form);
        // The late press used a different button, for k = 3 the first one, so an accepted press
        // would have changed the word.
        EXPECT_EQ(model.Answer(), words[k]);
    }
}

TEST_F(Move_Question, ALoadIsSilentWithEitherSwitchOff) {
    // The two rounds have exactly one switch on each: first the question's own, then the general
    // one. Neither is enough alone.
    for (const bool global : {false, true}) {
        env.Parent.SoundOn = global;
        env.d().Question_Wave_SoundOn = !global;
        Make_Sure_BasicLine_Edit_Model model(env.d(), env.S);
        model.Form_Load(form);
        EXPECT_TRUE(Played().empty());
    }
}

TEST_F(Move_Question, AMissingWaveIsReportedOncePerQuestion) {
    env.d().Question_Wave_FileName = "/nowhere/question.wav";
    for (int question = 0; question < 2; ++question) {
        // Expected anew in each round, since every new model reports the missing file itself. The
        // press adds no report because it plays nothing, so two questions give 2 x 2 = 4 boxes.
        env.Messages.Expect("ﾌｧｲﾙが発見できません");
        env.Messages.Expect("強制終了", Message_Answer::No);
        Make_Sure_BasicLine_Edit_Model model(env.d(), env.S);
        model.Form_Load(form);
        model.Answer_Click(0, form);
        EXPECT_TRUE(env.Messages.All_Expected_Shown());
    }
    EXPECT_EQ(env.Messages.Shown.size(), 4u);
}

// ---- The add-or-change question ------------------------------------------------------

using Addition_Edit = Question_Test;

// The text is built by a free function, so no fixture is needed. Blank lines follow the first two
// parts, single line ends the next two, and nothing follows the last.
TEST(Addition_Edit_Text, TheCentreLineGetsAllFiveParts) {
    EXPECT_EQ(BasicLine_AdditionEdit_Text("中心線", "追加", "変更"),
              "中心線として設定されている値と異なる数値が入力されています。\r\n\r\n"
              "追加または変更ﾎﾞﾀﾝを押して中心線/補助線の座標を登録してください。\r\n\r\n"
              "追加ﾎﾞﾀﾝを押すと、新たな補助線として追加されます。\r\n"
              "変更ﾎﾞﾀﾝを押すと、中心線/補助線の座標が変更されます。\r\n"
              "ｷｬﾝｾﾙﾎﾞﾀﾝを押すと、中心線として設定されている値に戻します。");
}

TEST_F(Addition_Edit, TheOriginHasNoChangeSentenceAndNoChangeButton) {
    BasicLine_AdditionEdit_Model model(env.d(), env.S);
    model.Form_Load(form);
    model.Form_Set("Y", 0);
    EXPECT_EQ(model.labBasicLineAdditionEdit(),
              "加工原点として設定されている値と異なる数値が入力されています。\r\n\r\n"
              "追加または変更ﾎﾞﾀﾝを押して中心線/補助線の座標を登録してください。\r\n\r\n"
              "追加ﾎﾞﾀﾝを押すと、新たな補助線として追加されます。\r\n"
              "ｷｬﾝｾﾙﾎﾞﾀﾝを押すと、加工原点として設定されている値に戻します。");
    EXPECT_FALSE(model.cmdEdit_Enabled());
    // A press on the disabled button must neither close the question nor leave an answer. The add
    // button still works afterwards.
    model.cmdEdit_Click();
    EXPECT_FALSE(model.Hidden());
    EXPECT_EQ(model.Button_Status(), "");
    model.cmdAddition_Click();
    EXPECT_EQ(model.Button_Status(), "Addition");
}

TEST_F(Addition_Edit, AnAuxiliaryLineIsNamedByItsNumberAndCanBeChanged) {
    BasicLine_AdditionEdit_Model model(env.d(), env.S);
    model.Form_Load(form);
    model.Form_Set("X", 3);
    // Searching backwards from position 0 can match only at the very start, so this tests how the
    // text begins.
    EXPECT_EQ(model.labBasicLineAdditionEdit().rfind("補助線2として設定されている値と異なる", 0), 0u);
    EXPECT_NE(model.labBasicLineAdditionEdit().find("変更ﾎﾞﾀﾝを押すと、"), std::string::npos);
    EXPECT_TRUE(model.cmdEdit_Enabled());
    EXPECT_EQ(model.cmdAddition_Caption(), "追加");
    EXPECT_EQ(model.cmdEdit_Caption(), "変更");
    EXPECT_EQ(form.Caption, "中心線/補助線の追加･変更の確認");
    EXPECT_TRUE(form.Owned);
}

TEST_F(Addition_Edit, AnAxisOtherThanXOrYIsAProgrammingErrorAndTheLabelStays) {
    BasicLine_AdditionEdit_Model model(env.d(), env.S);
    model.Form_Load(form);
    // A valid call first gives the label a text, so the failing call has something it could
    // wrongly replace.
    model.Form_Set("X", 1);
    const std::string before = model.labBasicLineAdditionEdit();
    env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
    env.Messages.Expect("強制終了", Message_Answer::No);
    model.Form_Set("Z", 1);
    // Stops the test here if no box was shown, because the next line takes a reference to the
    // first message.
    ASSERT_TRUE(env.Messages.All_Expected_Shown());
    const std::string& text = env.Messages.Shown[0].Text;
    EXPECT_NE(text.find("BasicLine_AdditionEdit:Form_Set (01)"), std::string::npos);
    EXPECT_NE(text.find("x_yの値"), std::string::npos);
    EXPECT_EQ(model.labBasicLineAdditionEdit(), before);
}

TEST_F(Addition_Edit, EachButtonSoundsAndAnswersOnceAndTheLoadAsks) {
    // Pairs each button's handler with the exact word Button_Status returns for it. The spelling
    // is part of the comparison.
    const std::pair<void (BasicLine_AdditionEdit_Model::*)(), const char*> buttons[] = {
        {&BasicLine_AdditionEdit_Model::cmdAddition_Click, "Addition"},
        {&BasicLine_AdditionEdit_Model::cmdEdit_Click, "Edit"},
        {&BasicLine_AdditionEdit_Model::cmdCancel_Click, "Cansel"}};
    for (const auto& [click, word] : buttons) {
        SCOPED_TRACE(word);
        BasicLine_AdditionEdit_Model model(env.d(), env.S);
        model.Form_Load(form);
        EXPECT_EQ(Played(), std::vector<std::string>{Question_Wave});
        model.Form_Set("X", 1);
        EXPECT_EQ(model.Button_Status(), "");
        (model.*click)();
        EXPECT_TRUE(model.Hidden());
        EXPECT_EQ(model.Button_Status(), word);
        // The load's sound was already taken out above, so this list holds what the press alone
        // played.
        EXPECT_EQ(Played(), std::vector<std::string>{Button_Wave});
        model.cmdCancel_Click();  // hidden: no second answer
        EXPECT_EQ(model.Button_Status(), word);
        EXPECT_TRUE(Played().empty());
    }
}

// The closing position can reach the second question only through the shared environment, since
// both the model and the form are new. The position is changed after the load, so 777 and 888
// cannot be the opening place.
TEST_F(Addition_Edit, AKeptInstanceReopensWhereTheLastQuestionClosed) {
    env.Parent.SaveFormDisplayPosition = true;
    BasicLine_AdditionEdit_Model first(env.d(), env.S);
    first.Form_Load(form);
    form.Top = 777;
    form.Left = 888;
    first.cmdCancel_Click();
    first.Form_Unload(form);
    EXPECT_FALSE(form.Owned);

    Fake_Dialog_Form next;
    BasicLine_AdditionEdit_Model second(env.d(), env.S);
    second.Form_Load(next);
    EXPECT_EQ(next.Top, 777);
    EXPECT_EQ(next.Left, 888);
}

}  // namespace
}  // namespace marvok
