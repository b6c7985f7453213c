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

}  // namespace
}  // namespace marvok
