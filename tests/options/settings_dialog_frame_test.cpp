/*
 * Checks how a Settings_Dialog_Model opens on a form, runs its pages through OK, Cancel, defaults
 * and the close box, and remembers the form's place. Two small pages stand over the fixture's two
 * integers, so a write through Commit shows up in a and b. Open builds a new model each time while
 * the environment and the form live on, which is how a place remembered at one closing can reach
 * the next opening. A test opens first, then presses buttons, and reads the result from the model,
 * the form and the fakes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "options/settings_dialog_model.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;

const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

// A page that holds one number for one setting; it refuses a negative one.
struct Number_Page : Settings_Page {
    explicit Number_Page(int& setting, int default_value) : setting(setting), default_value(default_value) {}
    void Load() override { value = setting; }
    void Defaults() override { value = default_value; }
    std::optional<Page_Refusal> Check() override {
        if (value >= 0) return std::nullopt;
        // The message is handed back as a callable, so messages counts how often the dialog ran
        // it, not how often Check refused. It captures this and must not run after the page is
        // gone.
        return Page_Refusal{[this] { ++messages; }, 7};
    }
    void Commit() override { setting = value; }
    // Refers to the caller's variable, which must outlive the page; Commit writes straight into
    // it.
    int& setting;
    int default_value;
    int value = 0;
    int messages = 0;
};

// A two-tab dialog of the kind under test, over two plain settings.
struct Two_Page_Model : Settings_Dialog_Model {
    // The defaults 10 and 20 differ from the fixture's starting values 1 and 2, so a test can tell
    // Defaults from Load.
    Two_Page_Model(Definition& d, Services& s, Dialog_Kind kind, int& a, int& b)
        : Settings_Dialog_Model(d, s, kind), first(a, 10), second(b, 20) {}
    int Page_Count() const override { return 2; }
    Settings_Page& Page(int index) override {
        if (index == 0) return first;
        return second;
    }
    void After_OK() override { ++after_ok; }
    void After_Close() override { ++after_close; }
    Number_Page first;
    Number_Page second;
    int after_ok = 0;
    int after_close = 0;
};

class Frame : public ::testing::Test {
protected:
    Frame() {
        env.d().Button_Wave_FileName = Button_Wave;
        env.Parent.SoundOn = true;
        env.d().Button_Wave_SoundOn = true;
    }
    // Opens a dialog of the kind on the form, as each opening builds it anew.
    Two_Page_Model& Open(Dialog_Kind kind = Dialog_Kind::WorkSize_Setting) {
        // The new model is built before the old one is destroyed, and a reference from an earlier
        // Open is invalid afterwards. The form is not reset here, so it keeps its last Top and
        // Left until Form_Load places it.
        model = std::make_unique<Two_Page_Model>(env.d(), env.S, kind, a, b);
        model->Form_Load(form);
        return *model;
    }
    // Sounds that started since the last call.
    std::size_t Sounds() {
        // Reading also resets the counter, so a call whose result is ignored drops the sounds made
        // so far.
        const std::size_t n = env.Sound.Played.size();
        env.Sound.Played.clear();
        env.Sound.Playing = false;
        return n;
    }
    // Declared before model and so destroyed after it, because the model is built on env.d() and
    // env.S.
    Test_Env env;
    Fake_Dialog_Form form;
    std::unique_ptr<Two_Page_Model> model;
    int a = 1;
    int b = 2;
};

TEST_F(Frame, ANewRunOpensCentredOwnedOnTopWithItsCaption) {
    form.Top = 11;
    form.Left = 22;
    Open(Dialog_Kind::Edit_Details_Option);
    // The screen of the fake main window is 19200 × 14400 twips.
    EXPECT_EQ(form.Top, (14400 - 3000) / 2);
    // The form is 4000 twips wide and 3000 high, so Left is 7600 and Top 5700, replacing the 22
    // and 11 set before opening.
    EXPECT_EQ(form.Left, (19200 - 4000) / 2);
    const Dialog_Form_Place& place = env.d().Dialog_Place(Dialog_Kind::Edit_Details_Option);
    EXPECT_TRUE(place.Instance_Alive);
    EXPECT_EQ(place.Position_Top, 5700);
    EXPECT_EQ(place.Position_Left, 7600);
    EXPECT_TRUE(form.Owned);
    EXPECT_EQ(form.Raised, 1);
    EXPECT_EQ(form.Caption, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  編集詳細設定");
    EXPECT_EQ(model->first.value, 1);
    EXPECT_EQ(model->second.value, 2);
}

TEST_F(Frame, CaptionsFollowTheirRows) {
    EXPECT_EQ(Dialog_Caption(Dialog_Kind::BackUp_Setting), "入力ﾃﾞｰﾀ自動ﾊﾞｯｸｱｯﾌﾟ設定");
    EXPECT_EQ(Dialog_Caption(Dialog_Kind::WorkSize_Setting), "加工領域の設定");
    EXPECT_EQ(Dialog_Caption(Dialog_Kind::Marvok_Setting), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  基本動作設定");
    EXPECT_EQ(Dialog_Caption(Dialog_Kind::Origin_Set_Form), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  加工原点の設定");
    EXPECT_EQ(Dialog_Caption(Dialog_Kind::Make_Sure_BasicLine_Edit), "中心線/補助線の移動");
    EXPECT_FALSE(Dialog_Row(Dialog_Kind::Make_Sure_BasicLine_Edit).Close_Box);
    EXPECT_FALSE(Dialog_Row(Dialog_Kind::Make_Sure_BasicLine_Edit).Owned);
    // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
    // addresses.
    EXPECT_STREQ(Dialog_Label(Dialog_Kind::BackUp_Setting, "cmdOK_Click"), "BackUp_Setting:cmdOK_Click");
}

struct Reopen_Case {
    const char* name;
    bool keep_positions;
    Dialog_Close close;
};

class Frame_Reopen : public Frame, public ::testing::WithParamInterface<Reopen_Case> {};

TEST_P(Frame_Reopen, AMovedDialogReopensThereOnlyWhileInstancesAreKept) {
    const Reopen_Case& c = GetParam();
    env.Parent.SaveFormDisplayPosition = c.keep_positions;
    Open();
    form.Top = 1230;  // moved by the operator
    form.Left = 4560;
    if (c.close == Dialog_Close::OK) model->cmdOK_Click(form);
    else if (c.close == Dialog_Close::Cancel) model->cmdCancel_Click(form);
    else model->Form_Unload(form);
    EXPECT_TRUE(model->Closed());
    // Whichever way it closes, the instance stays marked alive exactly when positions are kept,
    // and the reopening below uses the stored place in the same cases.
    EXPECT_EQ(env.d().Dialog_Place(Dialog_Kind::WorkSize_Setting).Instance_Alive, c.keep_positions);
    EXPECT_FALSE(form.Owned);

    // Zeroing the reused form makes sure that 1230 and 4560 can only come from the remembered
    // place, and 5700 and 7600 from centring.
    form.Top = 0;
    form.Left = 0;
    Open();
    EXPECT_EQ(form.Top, c.keep_positions ? 1230 : 5700);
    EXPECT_EQ(form.Left, c.keep_positions ? 4560 : 7600);
}

INSTANTIATE_TEST_SUITE_P(Closes, Frame_Reopen,
                         ::testing::Values(Reopen_Case{"CancelKept", true, Dialog_Close::Cancel},
                                           Reopen_Case{"CancelReleased", false, Dialog_Close::Cancel},
                                           Reopen_Case{"CloseBoxKept", true, Dialog_Close::Close_Box},
                                           Reopen_Case{"CloseBoxReleased", false, Dialog_Close::Close_Box},
                                           Reopen_Case{"OKKept", true, Dialog_Close::OK},
                                           Reopen_Case{"OKReleased", false, Dialog_Close::OK}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Frame, RememberedPlacesStayWithinSixteenBits) {
    env.Parent.SaveFormDisplayPosition = true;
    Open();
    // Both values are limited to the 16-bit range and not wrapped: 40000 becomes 32767, where
    // wrapping would give -25536.
    form.Top = 40000;
    form.Left = -40000;
    model->cmdCancel_Click(form);
    const Dialog_Form_Place& place = env.d().Dialog_Place(Dialog_Kind::WorkSize_Setting);
    EXPECT_EQ(place.Position_Top, 32767);
    EXPECT_EQ(place.Position_Left, -32768);
}

TEST_F(Frame, CancelAndTheCloseBoxWriteNothingAndOnlyCancelSounds) {
    Open();
    Sounds();
    model->first.value = 5;
    model->cmdCancel_Click(form);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_EQ(model->after_close, 1);

    // The new model starts its counters at 0, so after_close being 1 below belongs to the close
    // box alone.
    Open();
    model->first.value = 5;
    model->Form_Unload(form);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_EQ(model->after_close, 1);
    EXPECT_EQ(model->after_ok, 0);
}

TEST_F(Frame, NoButtonSoundWithEitherSwitchOff) {
    // Exactly one switch is off in each round: first SoundOn, then Button_Wave_SoundOn.
    for (const bool global : {false, true}) {
        env.Parent.SoundOn = global;
        env.d().Button_Wave_SoundOn = !global;
        Open();
        model->cmdFixed_Click();
        model->cmdCancel_Click(form);
        EXPECT_EQ(Sounds(), 0u);
        EXPECT_EQ(b, 2);
    }
}

TEST_F(Frame, ARefusalOnAnyPageShowsItsMessageAndWritesNoPage) {
    Open();
    Sounds();
    // Page 0 would accept 5, but page 1 refuses -1. Since a stays 1, both pages are checked before
    // the first one commits.
    model->first.value = 5;
    model->second.value = -1;
    EXPECT_FALSE(model->cmdOK_Click(form));
    EXPECT_FALSE(model->Closed());
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(model->second.messages, 1);
    // ASSERT stops the test if there is no refusal, since the next lines dereference it. Page is
    // the index of the refusing page, and Control is the 7 given by its Check.
    ASSERT_TRUE(model->Refusal().has_value());
    EXPECT_EQ(model->Refusal()->Page, 1);
    EXPECT_EQ(model->Refusal()->Control, 7);
    EXPECT_EQ(model->after_ok, 0);
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_TRUE(form.Owned);

    // The same open dialog is corrected and confirmed again; success also clears the earlier
    // refusal.
    model->second.value = 6;
    EXPECT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(model->after_ok, 1);
    EXPECT_FALSE(model->Refusal().has_value());
}

TEST_F(Frame, DefaultsTouchOnlyTheTabShownAndNoSetting) {
    Open();
    model->Set_Tab(1);
    model->cmdFixed_Click();
    EXPECT_EQ(model->first.value, 1);
    EXPECT_EQ(model->second.value, 20);
    EXPECT_EQ(b, 2);
    model->Set_Tab(5);  // no such tab
    model->cmdFixed_Click();
    // A tab outside the range must not fall back to page 0, whose default would have made this 10.
    EXPECT_EQ(model->first.value, 1);
}

struct Focus_Case {
    Dialog_Kind kind;
    bool ok, cancel, close_box;
};

TEST_F(Frame, ThePaletteGetsTheFocusBackAsEachKindSays) {
    const Focus_Case cases[] = {
        {Dialog_Kind::BackUp_Setting, true, true, true},
        {Dialog_Kind::WorkSize_Setting, true, true, true},
        {Dialog_Kind::Edit_Details_Option, false, false, false},
        {Dialog_Kind::Marvok_Setting, true, true, true},
        {Dialog_Kind::Origin_Set_Form, false, false, false},
    };
    for (const Focus_Case& c : cases) {
        SCOPED_TRACE(Dialog_Row(c.kind).Name);
        // Same order as how: 0 is OK, 1 is Cancel, 2 is the close box.
        const bool expected[] = {c.ok, c.cancel, c.close_box};
        for (int how = 0; how < 3; ++how) {
            env.Numerical_Input.Calls.clear();
            Open(c.kind);
            if (how == 0) model->cmdOK_Click(form);
            else if (how == 1) model->cmdCancel_Click(form);
            else model->Form_Unload(form);
            const auto focus = std::count(env.Numerical_Input.Calls.begin(), env.Numerical_Input.Calls.end(),
                                          "NumericalInputForm_SetAlwaysFocus");
            EXPECT_EQ(focus, expected[how] ? 1 : 0) << "close " << how;
        }
    }
}

TEST_F(Frame, AClosedDialogTakesNoFurtherButton) {
    Open();
    model->cmdCancel_Click(form);
    Sounds();
    model->first.value = 9;
    // The repeated OK returns true, as for a finished dialog, yet the 9 is not committed.
    EXPECT_TRUE(model->cmdOK_Click(form));
    model->cmdCancel_Click(form);
    model->Form_Unload(form);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(Sounds(), 0u);
}

}  // namespace
}  // namespace marvok
