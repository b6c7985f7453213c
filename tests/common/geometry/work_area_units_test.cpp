#include <gtest/gtest.h>

#include "common/geometry/work_area_units.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

struct Units : ::testing::Test {
    Test_Env env;
    void SetUp() override {
        env.d().Parent_Object_Set_Flag = true;
        env.d().Marvok_Initialized_Flag = true;
        env.Parent.SoundOn = false;
        env.d().Twip_per_mm = 52;
    }
};

TEST_F(Units, ChangeSingleToIntegerRoundsHalfAwayFromZero) {
    const std::pair<float, int16_t> cases[] = {{2.5f, 3},  {-2.5f, -3}, {2.4999f, 2},       {0.5f, 1},
                                               {-0.5f, -1}, {0.0f, 0},  {-32768.0f, -32768}, {32767.0f, 32767}};
    for (auto [in, out] : cases) {
        float v = in;
        EXPECT_EQ(Change_Single_To_Integer(env.d(), env.S, v), out) << in;
    }
    EXPECT_TRUE(env.Messages.Shown.empty());
}

TEST_F(Units, ChangeSingleToIntegerClipsWithOneWarningAndWritesTheBoundBack) {
    for (auto [in, out] : {std::pair{32767.4f, int16_t{32767}}, std::pair{-32768.2f, int16_t{-32768}},
                           std::pair{1e30f, int16_t{32767}}}) {
        env.Messages.Expect("数値変換ｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
        float v = in;
        EXPECT_EQ(Change_Single_To_Integer(env.d(), env.S, v), out);
        EXPECT_EQ(v, static_cast<float>(out));
    }
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(env.Messages.Shown.size(), 6u);
}

TEST_F(Units, CheckSingleToIntegerIncludesBothBounds) {
    EXPECT_TRUE(Check_Single_To_Integer(env.d(), env.S, 32767.0f));
    EXPECT_TRUE(Check_Single_To_Integer(env.d(), env.S, -32768.0f));
    EXPECT_FALSE(Check_Single_To_Integer(env.d(), env.S, 32767.01f));
    EXPECT_FALSE(Check_Single_To_Integer(env.d(), env.S, -32768.01f));
}

TEST_F(Units, ChangeSingleToSingleRoundsToThousandths) {
    const std::pair<float, float> cases[] = {
        {2.3456f, 2.346f}, {-2.3456f, -2.346f}, {2.3454f, 2.345f}, {0.0004f, 0.0f}, {2.3455f, 2.346f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(Change_Single_To_Single(env.d(), env.S, in), out) << in;
}

TEST_F(Units, ChangeSingleToSingleLeavesValuesTooLargeForDecimals) {
    // A thousand times these leaves single precision; they have no decimals.
    for (float v : {1.0e38f, -3.0e38f, 3.4028235e38f})
        EXPECT_EQ(Change_Single_To_Single(env.d(), env.S, v), v) << v;
}

TEST_F(Units, TwipToMillimetreFloorsAtTheHalf) {
    const std::pair<int16_t, float> cases[] = {{1000, 19.231f}, {-1000, -19.231f}, {-1, -0.019f}, {26, 0.5f}};
    for (auto [in, out] : cases) EXPECT_FLOAT_EQ(ABS_twip_To_mm(env.d(), env.S, in), out) << in;
}

TEST_F(Units, RelativeConversionsMeasureFromTheOrigin) {
    env.d().Origin_mm = {30, 20};
    env.Parent.Picture_Height = 26000;
    EXPECT_EQ(Relative_mm_To_twip_X(env.d(), env.S, 0), 1560);
    EXPECT_EQ(Relative_mm_To_twip_Y(env.d(), env.S, 0), 24960);
    EXPECT_FLOAT_EQ(Relative_twip_To_mm_X(env.d(), env.S, 1560), 0.0f);
    EXPECT_FLOAT_EQ(Relative_twip_To_mm_Y(env.d(), env.S, 24960), 0.0f);
    EXPECT_TRUE(Check_Relative_mm_To_twip_X(env.d(), env.S, 100));
    EXPECT_FALSE(Check_Relative_mm_To_twip_X(env.d(), env.S, 700));
}

TEST_F(Units, YConversionsReadThePictureHeightAtEveryCall) {
    env.Parent.Picture_Height = 26000;
    EXPECT_EQ(ABS_mm_To_twip_Y(env.d(), env.S, 0), 26000);
    env.Parent.Picture_Height = 13000;
    EXPECT_EQ(ABS_mm_To_twip_Y(env.d(), env.S, 0), 13000);
    EXPECT_FLOAT_EQ(Relative_twip_To_mm_Y(env.d(), env.S, 13000), 0.0f);
}

// Within the range the unbounded conversions give exactly what the bounded
// ones give, half-way values included, and report nothing.
TEST_F(Units, WideConversionsAgreeWithTheBoundedOnesWithinTheRange) {
    env.d().Twip_per_mm = 2;
    env.d().Origin_mm = {0.25f, 0};
    env.Parent.Picture_Height = 26000;
    for (float mm : {0.0f, 1.0f, -1.5f, 0.25f, -0.25f, 123.456f, 16383.25f, -3383.25f}) {
        EXPECT_EQ(Relative_mm_To_Wide_twip_X(env.d(), env.S, mm), Relative_mm_To_twip_X(env.d(), env.S, mm)) << mm;
        EXPECT_EQ(Relative_mm_To_Wide_twip_Y(env.d(), env.S, mm), Relative_mm_To_twip_Y(env.d(), env.S, mm)) << mm;
        EXPECT_EQ(ABS_mm_To_Wide_twip(env.d(), mm), ABS_mm_To_twip(env.d(), env.S, mm)) << mm;
    }
    EXPECT_EQ(Relative_mm_To_Wide_twip_X(env.d(), env.S, 1.0f), 3.0);   // 2.5 away from zero
    EXPECT_EQ(Relative_mm_To_Wide_twip_X(env.d(), env.S, -1.5f), -3.0);  // -2.5 away from zero
    EXPECT_TRUE(env.Messages.Shown.empty());
}

// Past the range they go on where the bounded ones clip with a warning.
TEST_F(Units, WideConversionsGoOnPastTheRangeWithoutAWord) {
    env.Parent.Picture_Height = 26000;
    const std::pair<double, bool> x_cases[] = {{630.0, true}, {630.5, false}, {40000.0, false}, {-630.0, true},
                                               {-631.0, false}};
    for (auto [mm, within] : x_cases) {
        const double twips = Relative_mm_To_Wide_twip_X(env.d(), env.S, static_cast<float>(mm));
        EXPECT_EQ(twips, mm * 52) << mm;
        EXPECT_EQ(Within_twip_Range(twips), within) << mm;
    }
    EXPECT_EQ(Relative_mm_To_Wide_twip_Y(env.d(), env.S, 1400), 26000.0 - 72800.0);
    EXPECT_EQ(ABS_mm_To_Wide_twip(env.d(), 1000), 52000.0);
    // Far past single precision: not narrowed, so still finite.
    EXPECT_EQ(ABS_mm_To_Wide_twip(env.d(), 3.0e38f), 52.0 * static_cast<double>(3.0e38f));
    EXPECT_TRUE(Within_twip_Range(32767.0));
    EXPECT_TRUE(Within_twip_Range(-32768.0));
    EXPECT_FALSE(Within_twip_Range(32768.0));
    EXPECT_FALSE(Within_twip_Range(-32769.0));
    EXPECT_TRUE(env.Messages.Shown.empty());
}

}  // namespace
}  // namespace marvok
