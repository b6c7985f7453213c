/*
 * Checks the hint that names a command's Ctrl key, first as bare text and then as it reaches the
 * main window's comment line with its picture.
 */
#include <gtest/gtest.h>

#include "common/definition.h"
#include "main_window/commands/shortcut_hint.h"
#include "support/fakes.h"

namespace marvok {
namespace {

TEST(Shortcut_Hint, NamesTheKeyOrNothing) {
    EXPECT_EQ(Shortcut_Hint_Text("開く", 'O'), "(開く) Ctrl+Oでも操作できます");
    EXPECT_EQ(Shortcut_Hint_Text("元に戻す", 'U'), "(元に戻す) Ctrl+Uでも操作できます");
    // None of these values gives a key, so the text is empty rather than a bracketed name without
    // one.
    for (int16_t none : {int16_t{ShortCutKey_None}, int16_t{0}, int16_t{-1}, int16_t{200}})
        EXPECT_EQ(Shortcut_Hint_Text("x", none), "") << none;
}

TEST(Shortcut_Hint, ACommandWithoutAShortcutLeavesTheBarAsItIs) {
    testing::Test_Env env;
    env.Parent.ShowHint_Support = true;
    env.Parent.Comment_Text = "before";
    Show_Shortcut_Hint(*env.D, env.S, "直線移動", ShortCutKey_None);
    EXPECT_EQ(env.Parent.Comment_Text, "before");
    Show_Shortcut_Hint(*env.D, env.S, "再生", 'K');
    EXPECT_EQ(env.Parent.Comment_Text, "(再生) Ctrl+Kでも操作できます");
    EXPECT_EQ(env.Parent.Comment_Picture, "Hint");
}

}  // namespace
}  // namespace marvok
