/*
 * Checks the list behind the customise dialog without opening a window. A model is built from an
 * arrangement, its entries are moved, hidden or reset by index, and Arrangement gives back the
 * keys still shown, in order.
 */
#include <gtest/gtest.h>

#include "main_window/toolbars/command_state.h"
#include "main_window/toolbars/toolbar_catalogue.h"
#include "main_window/toolbars/toolbar_customise.h"

namespace marvok {
namespace {

TEST(Toolbar_Customise, ListsTheToolbarThenEveryButtonItLacksHidden) {
    Toolbar_Customise_Model model({"File_Open", "|", "No_Such_Button", "File_Open", "File_New"});
    const auto& e = model.Entries();
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], (Customise_Entry{"File_Open", true}));
    EXPECT_EQ(e[1], (Customise_Entry{"|", true}));
    EXPECT_EQ(e[2], (Customise_Entry{"File_New", true}));
    EXPECT_EQ(e[3], (Customise_Entry{"File_OverWrite", false}));
    // Every button once, whatever the layout text held.
    EXPECT_EQ(e.size(), 2u + 37u - 1u);
    EXPECT_EQ(Toolbar_Customise_Model::Entry_Text(e[0]), "開く");
    EXPECT_EQ(Toolbar_Customise_Model::Entry_Text(e[1]), "区切り");
    EXPECT_EQ(model.Arrangement(), (std::vector<std::string>{"File_Open", "|", "File_New"}));
}

TEST(Toolbar_Customise, MovesStopAtTheEndsAndResetGivesTheProgramsToolbar) {
    Toolbar_Customise_Model model(Catalogue_Arrangement());
    EXPECT_EQ(model.Move_Up(0), 0u);
    const std::size_t last = model.Entries().size() - 1;
    EXPECT_EQ(model.Move_Down(last), last);
    // A move returns the entry's new index, so File_New is now at 1 and is the one hidden next.
    EXPECT_EQ(model.Move_Down(0), 1u);
    EXPECT_EQ(model.Entries()[1].Key, "File_New");
    model.Set_Shown(1, false);
    // An index past the end changes nothing.
    model.Set_Shown(999, false);
    EXPECT_EQ(model.Arrangement().front(), "File_Open");
    model.Reset();
    EXPECT_EQ(model.Arrangement(), Catalogue_Arrangement());
}

}  // namespace
}  // namespace marvok
