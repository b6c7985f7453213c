/*
 * Checks the window that shows the edited job as NC code. The fixture sets up a job of three steps
 * and a viewer owned by a bare main window; the tests open the form through the menu handler,
 * change the job or the form, and read back text, flags, menu tick and position. The text is a
 * snapshot: a changed job appears after Make_NC_Data_Display. Whether closing discards the form
 * depends on SaveFormDisplayPosition, and a discarded form is deleted later, when its deferred
 * event is delivered.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QWidget>
#include <algorithm>

#include "../nc_test_env.h"
#include "engine/ui/nc_viewer_window.h"

namespace marvok {
namespace {

using testing::NC_Env;
using testing::Step;

// The main window is declared before the viewer that is given its address, so it is built first
// and destroyed after it.
struct Viewer : ::testing::Test {
    NC_Env env;
    Definition& d = env.d();
    QWidget main_window;
    NC_Viewer viewer{d, env.S, &main_window};

    // A move to (10, 10), a cut to (20, 10) and a move back to the origin. Steps count from 1, and
    // the cut's 500 comes out as F500 in its G01 line.
    Viewer() {
        main_window.resize(800, 600);
        d.Laser_Data[1] = Step(Op_Straight_Move, {0, 0}, {10, 10});
        d.Laser_Data[2] = Step(Op_Straight_Cut, {10, 10}, {20, 10}, Empty_Option, 500);
        d.Laser_Data[3] = Step(Op_Straight_Move, {20, 10}, {0, 0});
        d.Laser_Data_Counter = 3;
    }
    // Tests compare this count before and after an action, since opening the window may add calls
    // too.
    std::ptrdiff_t Focus_Calls() const {
        const auto& calls = env.Numerical_Input.Calls;
        return std::count(calls.begin(), calls.end(), "NumericalInputForm_SetAlwaysFocus");
    }
    // Lets a window given up on closing actually go.
    static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

TEST_F(Viewer, OpensModelessOwnedByTheMainWindowWithTheProgramText) {
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    NC_Data_Indication_Form* form = viewer.Form();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(d.NC_Data_Indication_Flag);
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Tools_DisplayNCData));
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->parentWidget(), &main_window);
    EXPECT_TRUE(form->windowFlags() & Qt::Tool);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("編集中のﾃﾞｰﾀのNCｺｰﾄﾞ"));
    EXPECT_TRUE(form->Text_Box()->isReadOnly());
    const std::string expected =
        "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;\r\nG00X10.Y10.;\r\nG22L9100\r\nG01X20.Y10.F500;\r\n"
        "G22L9101\r\nG00X0.Y0.;\r\nM75;\r\nM99;\r\nM67;\r\nM02;\r\n%;";
    EXPECT_EQ(form->NC_Text(), expected);
    // The text box gives its lines back with a bare line feed, so the carriage returns are taken
    // out before comparing.
    EXPECT_EQ(form->Text_Box()->toPlainText(), QString::fromStdString(expected).replace("\r\n", "\n"));
}

TEST_F(Viewer, AClickWhileOpenDoesNothingAndChangesAreShownOnRebuild) {
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    NC_Data_Indication_Form* form = viewer.Form();
    // Leaves the first move alone in the job, while the open window still shows the cut.
    d.Laser_Data_Counter = 1;
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    EXPECT_EQ(viewer.Form(), form);
    EXPECT_NE(form->NC_Text().find("G01X20.Y10.F500;"), std::string::npos);
    EXPECT_TRUE(viewer.Make_NC_Data_Display());
    EXPECT_EQ(form->NC_Text().find("G01X20.Y10.F500;"), std::string::npos);
    // The full text has 14 lines; steps 2 and 3 gave four of them, so 10 lines with 9 breaks
    // remain.
    EXPECT_EQ(form->Text_Box()->toPlainText().count('\n'), 9);
}

TEST_F(Viewer, AStepThatCannotBeConvertedIsReportedAndTheLinesBeforeItStay) {
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    // The last step fails, so the text ends with the cut's G22L9101, without the closing lines
    // from M75 on.
    d.Laser_Data[3].Operation = Op_Long_Hole;
    env.Expect_Programming_Error();
    env.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの形式");
    EXPECT_FALSE(viewer.Make_NC_Data_Display());
    NC_Data_Indication_Form* form = viewer.Form();
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("編集中のﾃﾞｰﾀのNCｺｰﾄﾞ"));
    EXPECT_EQ(form->NC_Text(),
              "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;\r\nG00X10.Y10.;\r\nG22L9100\r\nG01X20.Y10.F500;\r\nG22L9101");
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
}

TEST_F(Viewer, ClosingUnchecksTheMenuGivesTheFocusBackAndReleasesTheWindow) {
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    // Turns null when the form is deleted, which a plain pointer would not show.
    QPointer<NC_Data_Indication_Form> form = viewer.Form();
    const auto focus_before = Focus_Calls();
    form->move(40, 60);
    form->close();
    EXPECT_FALSE(d.NC_Data_Indication_Flag);
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Tools_DisplayNCData));
    EXPECT_GT(Focus_Calls(), focus_before);
    // Positions are kept in twips, 15 to a pixel. The form can still be asked for its place here
    // because its deletion waits for Settle.
    EXPECT_EQ(d.NC_Data_Indication_form_Position_Left, form->x() * 15);
    EXPECT_EQ(d.NC_Data_Indication_form_Position_Top, form->y() * 15);
    EXPECT_TRUE(viewer.Make_NC_Data_Display());  // closed: nothing to rebuild
    Settle();
    EXPECT_TRUE(form.isNull());
    // Opened again: a new window, centred again.
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    ASSERT_NE(viewer.Form(), nullptr);
    EXPECT_TRUE(d.NC_Data_Indication_Flag);
    EXPECT_FALSE(viewer.Form()->NC_Text().empty());
}

TEST_F(Viewer, WithKeptPositionsTheWindowReopensWhereItWasClosed) {
    env.Parent.SaveFormDisplayPosition = true;
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    QPointer<NC_Data_Indication_Form> form = viewer.Form();
    form->move(40, 60);
    // Read back rather than taken as (40, 60), since the window system may place the window a
    // little differently.
    const QPoint closed_at = form->pos();
    form->close();
    Settle();
    // Settle would have carried out a pending deletion, so the form was hidden and not discarded.
    ASSERT_FALSE(form.isNull());
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    EXPECT_EQ(viewer.Form(), form.data());
    EXPECT_EQ(form->pos(), closed_at);
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Viewer, ResizingInItsNormalStateGivesThePaletteTheFocus) {
    viewer.mnu_Tools_DisplayNCData_Item_Click();
    NC_Data_Indication_Form* form = viewer.Form();
    const auto before = Focus_Calls();
    form->resize(form->width() + 30, form->height() + 20);
    QApplication::processEvents();
    EXPECT_GT(Focus_Calls(), before);
    EXPECT_EQ(form->Text_Box()->width(), form->width());
}

}  // namespace
}  // namespace marvok
