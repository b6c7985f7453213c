/*
 * Checks that Edit_Codes_Hold keeps the three codes of one edit kind at 1 while it lives and that
 * the earlier values come back afterwards. They may come back at the end of the outermost scope,
 * through an exception or through Release_Edit_Codes_Holds. The fixture starts from 2, 0, 0, so a
 * restored code always differs from a held one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/edit_codes_hold.h"

namespace marvok {
namespace {

struct Edit_Codes : ::testing::Test {
    std::unique_ptr<Definition> state = std::make_unique<Definition>();
    Definition& d = *state;
    void SetUp() override {
        d.EditEndPointAdjust_code[Edit_Modify] = 2;
        d.EditStartPointAdjust_code[Edit_Modify] = 0;
        d.EditGroup_code[Edit_Modify] = 0;
    }
    void Expect_Codes(int16_t end, int16_t start, int16_t group) {
        EXPECT_EQ(d.EditEndPointAdjust_code[Edit_Modify], end);
        EXPECT_EQ(d.EditStartPointAdjust_code[Edit_Modify], start);
        EXPECT_EQ(d.EditGroup_code[Edit_Modify], group);
    }
};

TEST_F(Edit_Codes, AreOneWhileHeldAndBackAfterNestedHolds) {
    {
        Edit_Codes_Hold outer(d, Edit_Modify);
        Expect_Codes(1, 1, 1);
        {
            Edit_Codes_Hold inner(d, Edit_Modify);
            Expect_Codes(1, 1, 1);
        }
        Expect_Codes(1, 1, 1);
        EXPECT_EQ(d.EditGroup_code[Edit_Insert], 0);  // other kinds untouched
    }
    Expect_Codes(2, 0, 0);
    EXPECT_EQ(d.Edit_Codes_Hold_Depth, 0);
}

TEST_F(Edit_Codes, TheEndOfTheProgramGetsTheOperatorsCodesWhileHoldsAreInForce) {
    Edit_Codes_Hold outer(d, Edit_Modify);
    Edit_Codes_Hold inner(d, Edit_Modify);
    // Both holds are still alive here, so the release has to reach past the outer hold's 1, 1, 1
    // to the values from before it.
    Release_Edit_Codes_Holds(d);
    Expect_Codes(2, 0, 0);
}

TEST_F(Edit_Codes, AnExceptionPassingThroughGivesThemBack) {
    EXPECT_THROW(
        {
            Edit_Codes_Hold hold(d, Edit_Modify);
            throw std::runtime_error("program ended");
        },
        std::runtime_error);
    Expect_Codes(2, 0, 0);
}

}  // namespace
}  // namespace marvok
