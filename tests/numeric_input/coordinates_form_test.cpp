/*
 * Checks what closing the coordinates palette does: it clears the menu check mark, hides the
 * window, and hands the focus on unless the main window is minimised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric_input/coordinates_form.h"
#include "support/fakes.h"

namespace marvok {
namespace {

// Records the calls as words in one list, so their order can be checked too.
struct Window : Tool_Window {
    void Set_Visible(bool visible) override { Calls.push_back(visible ? "shown" : "hidden"); }
    void Set_OnTop(bool on_top) override { Calls.push_back(on_top ? "top" : "bottom"); }
    std::vector<std::string> Calls;
};

TEST(Coordinates_Palette, ClosingHidesItAndLeavesTheFocusAloneWhileTheMainWindowIsMinimised) {
    testing::Test_Env env;
    Coordinates_Form_Texts texts;
    texts.Set_LaserPosition("  12.500", "-  3.000");
    Coordinates_Form form{env.d(), env.S, texts};
    Window window;
    env.Parent.Checked[Menu_Item::Display_Coordinates] = true;
    env.Parent.Main_State = Window_State::Minimized;
    form.Form_Unload(window);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Coordinates));
    // The palette is hidden before it gives up its place on top.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"hidden", "bottom"}));
    EXPECT_TRUE(env.Numerical_Input.Calls.empty());
    // Closing keeps the last position text.
    EXPECT_EQ(texts.XLaserPosition(), "  12.500");

    env.Parent.Main_State = Window_State::Normal;
    form.Form_Unload(window);
    // The list was empty before, so the second closing made exactly this one call.
    EXPECT_EQ(env.Numerical_Input.Calls, (std::vector<std::string>{"NumericalInputForm_SetAlwaysFocus"}));
}

}  // namespace
}  // namespace marvok
