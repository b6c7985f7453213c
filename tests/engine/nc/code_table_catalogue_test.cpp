/*
 * Pins the built-in G and M word tables by position, because other state refers to their entries
 * by index and a row moved or inserted would shift those references. The first two tests read the
 * constant tables directly. The last two run the functions that copy them into a Definition, one
 * setting the role indexes and the other the word lists, after planting wrong values that must be
 * overwritten.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/nc/code_table_catalogue.h"
#include "support/fakes.h"

namespace marvok {
namespace {

TEST(Code_Table_Catalogue, HoldsTheBuiltInWordsInTheTablesOwnOrder) {
    // Sizes are asserted first, since the checks below index up to 60 and 37 and would read past a
    // shorter table.
    ASSERT_EQ(Default_GCord_Table.size(), 61u);
    ASSERT_EQ(Default_MCord_Table.size(), 38u);
    EXPECT_STREQ(Default_GCord_Table[0].Word, "G00");
    EXPECT_STREQ(Default_GCord_Table[6].Word, "G09");
    EXPECT_STREQ(Default_GCord_Table[44].Word, "G71");
    EXPECT_STREQ(Default_GCord_Table[47].Word, "G92");
    // The branch macros stand before the arithmetic ones.
    EXPECT_STREQ(Default_GCord_Table[48].Word, "G200");
    EXPECT_STREQ(Default_GCord_Table[50].Word, "G202");
    EXPECT_STREQ(Default_GCord_Table[51].Word, "G101");
    EXPECT_STREQ(Default_GCord_Table[60].Word, "G110");
    EXPECT_STREQ(Default_MCord_Table[3].Word, "M30");
    EXPECT_STREQ(Default_MCord_Table[27].Word, "M86");
    EXPECT_STREQ(Default_MCord_Table[37].Word, "M99");
    // The last index exists both as a number and as text; std::to_string adds no padding, so the
    // text may carry no leading zeros or blanks.
    EXPECT_EQ(std::to_string(Default_GCord_Table_Last_Index), Default_GCord_Table_Last_No);
    EXPECT_EQ(std::to_string(Default_MCord_Table_Last_Index), Default_MCord_Table_Last_No);
}

TEST(Code_Table_Catalogue, CaptionsKeepTheirMarksAndBlanks) {
    // EXPECT_STREQ compares bytes, so a half-width letter turned full-width, or a lost blank,
    // fails.
    EXPECT_STREQ(Default_GCord_Table[1].Caption, "直線補間");
    EXPECT_STREQ(Default_GCord_Table[16].Caption, "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ呼出し/図形回転/ﾕｰｻﾞﾏｸﾛ (*)");
    EXPECT_STREQ(Default_GCord_Table[17].Caption, "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ復帰　/図形回転/ﾕｰｻﾞﾏｸﾛ (*)");  // full-width blank
    EXPECT_STREQ(Default_GCord_Table[33].Caption, "ﾜｰｸ座標系ｵﾌｾｯﾄ(基本機械座標系選択)(*)");
    EXPECT_STREQ(Default_GCord_Table[44].Caption, "ﾒﾄﾘｯｸ");
    EXPECT_STREQ(Default_GCord_Table[45].Caption, "絶対値指令 (+)");
    EXPECT_STREQ(Default_MCord_Table[19].Caption, "倣いｾﾝｻ  ｱｯﾌﾟ (*)");  // two blanks
    EXPECT_STREQ(Default_MCord_Table[28].Caption, "ﾋﾞｰﾑ 切 (+)");
    for (const auto& e : Default_GCord_Table) EXPECT_EQ(e.Word[0], 'G') << e.Word;
    for (const auto& e : Default_MCord_Table) EXPECT_EQ(e.Word[0], 'M') << e.Word;
}

TEST(Code_Table_Catalogue, RoleIndexesPointAtTheirEntriesAndAgreeWithTheStateDefaults) {
    auto d = std::make_unique<Definition>();
    const auto fresh = std::make_unique<Definition>();  // large: never on the stack
    // A fresh Definition already holds the right G01 index, so without these impossible values a
    // call that set nothing would still pass.
    d->G01_Index = -5;
    d->Agroup_Gcode_Default_Index = -5;
    Set_Code_Role_Indexes(*d);
    const std::pair<const char*, int16_t> roles[] = {
        {"G00_Index", d->G00_Index}, {"G01_Index", d->G01_Index}, {"G02_Index", d->G02_Index},
        {"G03_Index", d->G03_Index}, {"G09_Index", d->G09_Index}, {"G12_Index", d->G12_Index},
        {"G13_Index", d->G13_Index}, {"G22_Index", d->G22_Index}, {"G40_Index", d->G40_Index},
        {"G41_Index", d->G41_Index}, {"G42_Index", d->G42_Index}, {"G90_Index", d->G90_Index},
        {"G91_Index", d->G91_Index}, {"G92_Index", d->G92_Index}};
    int with_role = 0;
    for (const auto& e : Default_GCord_Table) with_role += e.Role != nullptr;
    // Equals the number of rows in roles, so a role added to the table needs a row there too.
    EXPECT_EQ(with_role, 14);
    for (const auto& [name, index] : roles) {
        // Must stop the test here: a negative index cast to size_t would become a huge subscript.
        ASSERT_GE(index, 0) << name;
        EXPECT_STREQ(Default_GCord_Table[static_cast<std::size_t>(index)].Role, name);
        // The word is the role's own name without "_Index".
        EXPECT_EQ(std::string(Default_GCord_Table[static_cast<std::size_t>(index)].Word), std::string(name, 3));
    }
    EXPECT_EQ(d->M86_Index, 27);
    EXPECT_EQ(d->M87_Index, 28);
    EXPECT_EQ(d->Agroup_Gcode_Default_Index, d->G01_Index);
    EXPECT_EQ(d->Absolute_Value_Mode_Default_Index, 45);
    EXPECT_EQ(d->G01_Index, fresh->G01_Index);
    EXPECT_EQ(d->G92_Index, fresh->G92_Index);
}

TEST(Code_Table_Catalogue, LoadingFillsTheUsedEntriesAndEmptiesTheRest) {
    auto d = std::make_unique<Definition>();
    // Slot 100 lies past the last G entry, 60, and must come back empty; M slot 1 lies inside the
    // used range and must get its built-in word back.
    d->GCord_Table[100] = "G999";
    d->MCord_Table[1] = "changed";
    Load_Default_Code_Tables(*d);
    for (std::size_t i = 0; i <= 60; ++i) EXPECT_EQ(d->GCord_Table[i], Default_GCord_Table[i].Word);
    for (std::size_t i = 0; i <= 37; ++i) EXPECT_EQ(d->MCord_Table[i], Default_MCord_Table[i].Word);
    for (std::size_t i = 61; i <= 128; ++i) EXPECT_TRUE(d->GCord_Table[i].empty()) << i;
    for (std::size_t i = 38; i <= 128; ++i) EXPECT_TRUE(d->MCord_Table[i].empty()) << i;
}

}  // namespace
}  // namespace marvok
