/*
 * Checks the model behind the dialog that sets the size of the square work area: what opening
 * shows, what the defaults button proposes, and what OK and cancel leave behind. A test puts
 * bounds and a size into env.d(), calls Open() to build and load the model, then calls its
 * handlers directly. The slider and its label hold a pending value, and the tests check that
 * env.d().WorkSize_mm takes it at OK and not before.
 */
#include <gtest/gtest.h>

#include <string>

#include "options/worksize_setting.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Test_Env;

class WorkSize : public ::testing::Test {
protected:
    WorkSize() {
        env.Parent.SoundOn = false;
        env.d().Min_WorkSize_mm = 25.0f;
        env.d().Max_WorkSize_mm = 600.0f;
        env.d().WorkSize_mm = 500.0f;
        env.d().Setting_Changed_Flag = true;  // left over from an earlier dialog
    }
    // Bounds and size have to be in env.d() before this call, because Form_Load works out the
    // slider from them. A second call replaces the model but keeps env and form, so a test can
    // reopen the dialog on what the first pass left behind.
    WorkSize_Setting_Model& Open() {
        model = std::make_unique<WorkSize_Setting_Model>(env.d(), env.S);
        model->Form_Load(form);
        return *model;
    }
    // Members are destroyed in reverse order, so the model, which is built from env.d() and env.S,
    // goes before env does.
    Test_Env env;
    Fake_Dialog_Form form;
    std::unique_ptr<WorkSize_Setting_Model> model;
};

TEST_F(WorkSize, TheSliderRunsBetweenTheBoundsWithATwentiethAsItsLargeStep) {
    Open();
    const auto& s = model->sliderWorkSize();
    EXPECT_TRUE(s.Visible);
    EXPECT_EQ(s.Min, 25);
    EXPECT_EQ(s.Max, 600);
    EXPECT_EQ(s.TickFrequency, 29);  // 575 / 20 = 28.75
    EXPECT_EQ(s.LargeChange, 29);
    EXPECT_EQ(s.SmallChange, 1);
    EXPECT_EQ(s.Value, 500);
    EXPECT_EQ(model->labWorkSize_Value(), "500");
    EXPECT_EQ(model->labWorkSize_Setting1(), "加工領域のサイズを正方形で設定してください｡");
    EXPECT_TRUE(model->OK_Enabled());
    EXPECT_TRUE(model->Fixed_Enabled());
    // The constructor set this flag to true, so a false here shows that opening the dialog clears
    // it.
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
    EXPECT_EQ(form.Caption, "加工領域の設定");
}

struct Open_Case {
    const char* name;
    float min, max, size;
    int value;
};

class WorkSize_Open : public WorkSize, public ::testing::WithParamInterface<Open_Case> {};

// Bounds become whole numbers too: a size of 800 against an upper bound of 604.651 opens at 605. A
// half goes up, so 412.5 gives 413, where rounding to the even neighbour would give 412.
TEST_P(WorkSize_Open, ASizeOutsideTheBoundsOpensAtTheNearerOne) {
    const Open_Case& c = GetParam();
    env.d().Min_WorkSize_mm = c.min;
    env.d().Max_WorkSize_mm = c.max;
    env.d().WorkSize_mm = c.size;
    Open();
    EXPECT_EQ(model->sliderWorkSize().Value, c.value);
    EXPECT_EQ(model->labWorkSize_Value(), std::to_string(c.value));
}

INSTANTIATE_TEST_SUITE_P(Bounds, WorkSize_Open,
                         ::testing::Values(Open_Case{"Above", 25.0f, 600.0f, 800.0f, 600},
                                           Open_Case{"Below", 130.0f, 600.0f, 100.0f, 130},
                                           Open_Case{"SnappedLimit", 25.0f, 604.651f, 800.0f, 605},
                                           Open_Case{"HalfRoundsAway", 25.0f, 2000.0f, 412.5f, 413},
                                           Open_Case{"Within", 25.0f, 2000.0f, 1234.0f, 1234}),
                         [](const auto& info) { return std::string(info.param.name); });

// The proposal is 500 moved to the nearer bound: 400 when the upper bound is 400, and 650 when the
// lower bound is 650.
TEST_F(WorkSize, DefaultsProposeFiveHundredWithinTheBounds) {
    const struct {
        float min, max;
        int value;
    } cases[] = {{25.0f, 400.0f, 400}, {25.0f, 600.0f, 500}, {650.0f, 2000.0f, 650}};
    for (const auto& c : cases) {
        env.d().Min_WorkSize_mm = c.min;
        env.d().Max_WorkSize_mm = c.max;
        // Opening at the lower bound makes the click visible in the first two cases, where the
        // slider has to move from 25 to 400 or 500.
        env.d().WorkSize_mm = c.min;
        Open();
        model->cmdFixed_Click();
        EXPECT_EQ(model->sliderWorkSize().Value, c.value);
        EXPECT_EQ(model->labWorkSize_Value(), std::to_string(c.value));
        // The click moves the slider and label; the stored size waits for OK.
        EXPECT_EQ(env.d().WorkSize_mm, c.min);
    }
}

TEST_F(WorkSize, AJobFillingTheLargestSizeOnlySaysSo) {
    env.d().Min_WorkSize_mm = 600.2f;  // 600 as a whole number, as is the upper bound
    env.d().Max_WorkSize_mm = 599.6f;
    Open();
    EXPECT_EQ(model->labWorkSize_Setting1(),
              "入力済みの加工が、現在の加工領域いっはいのサイズなので、加工領域を変更できません。");
    EXPECT_FALSE(model->OK_Enabled());
    EXPECT_FALSE(model->Fixed_Enabled());
    EXPECT_FALSE(model->sliderWorkSize().Visible);
    EXPECT_EQ(model->labWorkSize_Value(), "600");
    EXPECT_FALSE(model->cmdOK_Click(form));
    // The handlers are called although their buttons are disabled, to show that the model itself
    // refuses the change. The stored 500 survives even though the label reads 600.
    model->cmdFixed_Click();
    model->cmdCancel_Click(form);
    EXPECT_EQ(env.d().WorkSize_mm, 500.0f);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

TEST_F(WorkSize, OKTakesTheSliderAndFlagsOnlyAChange) {
    // A nonzero counter stands for a job with data, which is what makes OK clear Saved_Flag below.
    env.d().Laser_Data_Counter = 3;
    Open();
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().WorkSize_mm, 500.0f);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
    EXPECT_FALSE(env.d().Saved_Flag);  // marked unsaved all the same

    // The first OK cleared the mark, so it is set again to show that the second OK clears it by
    // itself.
    env.d().Saved_Flag = true;
    Open();
    model->sliderWorkSize_Scroll(321);
    EXPECT_EQ(model->labWorkSize_Value(), "321");
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.d().WorkSize_mm, 321.0f);
    EXPECT_TRUE(env.d().Setting_Changed_Flag);
    EXPECT_FALSE(env.d().Saved_Flag);
}

// Laser_Data_Counter is left alone here, so a changed size raises Setting_Changed_Flag without
// marking the job unsaved.
TEST_F(WorkSize, OKOnAnEmptyJobLeavesTheSavedMark) {
    Open();
    model->sliderWorkSize_Scroll(400);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(env.d().Saved_Flag);
    EXPECT_TRUE(env.d().Setting_Changed_Flag);
}

TEST_F(WorkSize, CancelKeepsTheSizeAndLeavesTheFlagClear) {
    Open();
    model->sliderWorkSize_Scroll(200);
    model->cmdCancel_Click(form);
    EXPECT_EQ(env.d().WorkSize_mm, 500.0f);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
    // The whole call list is compared, so opening, scrolling and cancelling together may make just
    // this one call.
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
}

}  // namespace
}  // namespace marvok
