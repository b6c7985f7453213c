// The drawing view in the running program: the mode button, the view's
// white picture with its dimensions, and the way back to the design mode,
// also after an exit cancelled in the view.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>

#include <cstdlib>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>

#include "common/ui/image_surface.h"
#include "common/geometry/work_area_units.h"
#include "main_window/work_area/draft_drawing.h"
#include "main_window/toolbars/toolbar_catalogue.h"
#include "main_window/ui/customise_dialog.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

// The program started up to its main window.
struct Started_Program : testing::Running_Program {
    // Starting in the constructor means a test can use the window at once, after checking that it
    // is not null.
    Started_Program() { Start(); }
};

// What the design mode shows and the drawing view replaces.
struct Design_State {
    float WorkSize_mm, GridRate;
    Coordinates_Type Origin_mm;
    int16_t Edit_Kind, Line_X, Line_Y, Trace_Point;
    std::array<int32_t, 8> Masks;
    // Compares member by member, floats exactly and without tolerance, so the design has to come
    // back with the very values it had and not with recalculated ones close to them.
    bool operator==(const Design_State&) const = default;
};

// Takes a copy of the state from three places: the job's definition, the numeric input palette and
// the main window. Called before the view opens and again after it closes, so that one comparison
// covers everything.
Design_State Design_Of(Started_Program& p) {
    Design_State s{p.d().WorkSize_mm, p.d().GridRate, p.d().Origin_mm,
                   p.App->S().Numerical_Input->ComboEdit_ListIndex(),
                   p.Window->ComboBasicLine_ListIndex(Reference_Axis::X),
                   p.Window->ComboBasicLine_ListIndex(Reference_Axis::Y), p.d().Laser_Data_Trace_Point, {}};
    for (std::size_t i = 0; i < 8; ++i) s.Masks[i] = p.Window->ToolBar_Mask(All_Mask_Groups[i]);
    return s;
}

// Makes a small job with known extents: one cut from the origin to (100, 50) and one to (100, 0),
// with reference lines at 0 and 100 in X and at 0 and 50 in Y. Expect_Dimensions_Drawn relies on
// this job giving exactly two dimensions.
void Two_Cuts_With_Lines(Definition& d) {
    // Steps and reference lines are stored from index 1, so the counter is also the index of the
    // last one.
    for (int16_t i : {int16_t{1}, int16_t{2}}) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        // Clears whatever the slot held, so fields not set below have their defaults.
        step = Laser_Data_Type{};
        step.Operation = Op_Straight_Cut;
        step.Start_mm = {0, 0};
        step.End_mm = i == 1 ? Coordinates_Type{100, 50} : Coordinates_Type{100, 0};
    }
    d.Laser_Data_Counter = 2;
    d.Laser_Data_Trace_Point = 1;
    d.BasicLineX_Counter = 2;
    d.BasicLine_mm[1].X = 0;
    d.BasicLine_mm[2].X = 100;
    d.BasicLineY_Counter = 2;
    d.BasicLine_mm[1].Y = 0;
    d.BasicLine_mm[2].Y = 50;
}

// The job as the design mode shows it: the commands it allows, redrawn.
void Show_Job(Marvok& w) {
    w.Display_ToolBar();
    w.Form_Resize();
}

// Black pixels inside a rectangle of twips.
int Black_Pixels(const QImage& image, double left, double top, double width, double height) {
    // Both edges are included after truncating to whole pixels, and pixels outside the image are
    // skipped, so a rectangle may hang over the border. The mask drops the alpha byte, leaving
    // only the colour to compare.
    int black = 0;
    for (int y = static_cast<int>(top / Twips_Per_Pixel); y <= static_cast<int>((top + height) / Twips_Per_Pixel); ++y)
        for (int x = static_cast<int>(left / Twips_Per_Pixel); x <= static_cast<int>((left + width) / Twips_Per_Pixel);
             ++x)
            if (image.valid(x, y) && (image.pixel(x, y) & 0xFFFFFF) == 0) ++black;
    return black;
}

// The dimensions the view shows now are on the picture: each line's middle
// and some of each text are black.
void Expect_Dimensions_Drawn(Started_Program& p) {
    Image_Surface& picture = p.Window->picPicture();
    // The dimensions are worked out again with the picture's own text measure, so the positions
    // tested match the font that drew them.
    const auto dims = Draft_Dimensions(p.d(), p.App->S(), p.Window->Window_Commands_Object().Chain(),
                                       [&picture](const std::string& text) { return picture.Text_Extent(text); });
    ASSERT_EQ(dims.size(), 2u);
    const QImage& image = picture.Image();
    for (const Draft_Dimension& dim : dims) {
        const Draft_Stroke& line = dim.Strokes[0];
        // Strokes[0] is taken as the dimension line. A box two pixels wide around its middle
        // covers 3 by 3 pixels, since both edges count, which allows for a pixel of rounding.
        const double x = (line.X1 + line.X2) / 2, y = (line.Y1 + line.Y2) / 2;
        EXPECT_GT(Black_Pixels(image, x - Twips_Per_Pixel, y - Twips_Per_Pixel, 2 * Twips_Per_Pixel,
                               2 * Twips_Per_Pixel),
                  0)
            << dim.Text;
        const Text_Extent_twip extent = picture.Text_Extent(dim.Text);
        EXPECT_GT(Black_Pixels(image, dim.Text_Left, dim.Text_Top, extent.Width, extent.Height), 3) << dim.Text;
    }
}

TEST(Drawing_View, TheModeButtonShowsTheViewAndPressedAgainPutsTheDesignBack) {
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    Two_Cuts_With_Lines(p.d());
    Show_Job(w);
    p.Click("mnu_GridRate_C_Item(1)");
    const Design_State design = Design_Of(p);
    // The rate must differ from the view's 1.0, or the checks for the change and for its return
    // would prove nothing.
    ASSERT_EQ(design.GridRate, 0.5f);

    QAction* mode = w.Toolbar_Action("Mode_Design_Draft");
    ASSERT_NE(mode, nullptr);
    mode->trigger();
    EXPECT_FALSE(w.ToolBarModeDesign());
    EXPECT_EQ(p.d().GridRate, 1.0f);
    for (ToolBar_Group g : All_Mask_Groups) EXPECT_EQ(w.ToolBar_Mask(g), 0);
    for (Palette_Form f : {Palette_Form::Numerical_Input, Palette_Form::Operation_Option, Palette_Form::Coordinates,
                           Palette_Form::Operation_Arrangements}) {
        QWidget* palette = p.App->Palettes().Palette_Widget(f);
        // A palette may have no widget at all, which counts as hidden too.
        EXPECT_TRUE(palette == nullptr || !palette->isVisible());
    }
    const QImage& image = w.picPicture().Image();
    // A pixel by the corner, away from the drawing, shows the background colour.
    EXPECT_EQ(image.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    Expect_Dimensions_Drawn(p);

    mode->trigger();
    EXPECT_TRUE(w.ToolBarModeDesign());
    EXPECT_EQ(Design_Of(p), design);
    EXPECT_TRUE(p.Messages.All_Expected_Shown());
}

TEST(Drawing_View, AnExitCancelledInTheViewKeepsTheViewAndTheDesignComesBackWhole) {
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    Two_Cuts_With_Lines(p.d());
    Show_Job(w);
    p.Click("mnu_GridRate_C_Item(2)");
    // Marks the job as unsaved, so that leaving the program asks first and the question can be
    // cancelled.
    p.d().Saved_Flag = false;
    const Design_State design = Design_Of(p);

    p.Click("mnu_Mode_Draft");
    ASSERT_FALSE(w.ToolBarModeDesign());
    // The view's own size and origin are noted after the switch, as the cancelled exit has to
    // leave these in place and not the design's.
    const float view_size = p.d().WorkSize_mm;
    const Coordinates_Type view_origin = p.d().Origin_mm;

    // The answer is queued before the click, because the question comes up while the click is
    // being handled.
    p.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::Cancel);
    p.Click("mnu_File_End_Item");
    EXPECT_TRUE(p.Messages.All_Expected_Shown());
    EXPECT_FALSE(w.ToolBarModeDesign());
    EXPECT_EQ(p.d().WorkSize_mm, view_size);
    EXPECT_EQ(p.d().Origin_mm, view_origin);
    EXPECT_EQ(p.d().GridRate, 1.0f);
    Expect_Dimensions_Drawn(p);

    p.Click("mnu_Mode_Design");
    EXPECT_TRUE(w.ToolBarModeDesign());
    EXPECT_EQ(Design_Of(p), design);
}

TEST(Drawing_View, StrokesOfTheDimensionColourComeOutBlackOnTheImage) {
    Image_Surface surface;
    surface.Resize_twip(1500, 1500, 0xFFFFFF);
    surface.Set_DrawMode(Draw_Mode::Blackness);
    surface.Line(150, 750, 1350, 750, Draft_Dimension_Colour);
    // The line lies at 750 twips and is read at pixel 50, so 15 twips make a pixel; its ends at
    // 150 and 1350 put column 50 in its middle.
    EXPECT_EQ(surface.Image().pixel(50, 50) & 0xFFFFFF, 0u);
    // Back to the plain pen, so the text below is drawn in the colour passed to it.
    surface.Set_DrawMode(Draw_Mode::Copy_Pen);
    surface.Print_Text(150, 150, "12.5", Colour_Black);
    const Text_Extent_twip extent = surface.Text_Extent("12.5");
    EXPECT_GT(extent.Width, 0);
    EXPECT_GT(extent.Height, 0);
    EXPECT_GT(Black_Pixels(surface.Image(), 150, 150, extent.Width, extent.Height), 3);
}

TEST(Toolbar_Customise_Window, HiddenMovedAndResetButtonsReachTheToolbar) {
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    const std::vector<std::string> before = w.Commands().State().Arrangement();
    // The runner acts on the dialog in place of a user, so the test does not wait for input. The
    // cast is unchecked and relies on this command passing a Customise_Dialog.
    w.Set_Customise_Runner([](QDialog& dialog) {
        auto& c = static_cast<Customise_Dialog&>(dialog);
        c.List()->item(0)->setCheckState(Qt::Unchecked);  // File_New off the toolbar
        // An unchecked entry stays in the list, so File_Open is still row 1. Moving it down gives
        // File_New (hidden), File_OverWrite, File_Open, and the toolbar then begins with
        // File_OverWrite.
        c.List()->setCurrentRow(1);
        c.Down_Button()->click();  // File_Open after File_OverWrite
        return true;
    });
    w.Window_Commands_Object().popupmnu_Toolbar_Customize_Item_Click();
    const std::vector<std::string>& after = w.Commands().State().Arrangement();
    ASSERT_GE(after.size(), 3u);
    EXPECT_EQ(after[0], "File_OverWrite");
    EXPECT_EQ(after[1], "File_Open");
    // A hidden button has no tool button, so the lookup gives null until the reset brings it back.
    EXPECT_EQ(w.Toolbar_Tool_Button("File_New"), nullptr);

    w.Set_Customise_Runner([](QDialog& dialog) {
        static_cast<Customise_Dialog&>(dialog).Reset_Button()->click();
        return true;
    });
    w.Window_Commands_Object().popupmnu_Toolbar_Customize_Item_Click();
    EXPECT_EQ(w.Commands().State().Arrangement(), Catalogue_Arrangement());
    EXPECT_NE(w.Toolbar_Tool_Button("File_New"), nullptr);
    (void)before;
}

// Pictures of the drawing view and the customise dialog for a person to look
// at: run with MARVOK_SCREENSHOT_DIR set, on a real display.
TEST(Drawing_View, DISABLED_Screenshots) {
    const char* dir = std::getenv("MARVOK_SCREENSHOT_DIR");
    // Running disabled tests is not enough by itself: without a folder the test is skipped before
    // the program starts.
    if (dir == nullptr) GTEST_SKIP();
    Started_Program p;
    ASSERT_NE(p.Window, nullptr);
    Marvok& w = *p.Window;
    Two_Cuts_With_Lines(p.d());
    Show_Job(w);
    p.Click("mnu_Mode_Draft");
    // Lets pending paint events run, so the picture shows the view and not the window before the
    // switch.
    QApplication::processEvents();
    w.grab().save(QString::fromUtf8(dir) + QStringLiteral("/drawing_view.png"));
    p.Click("mnu_Mode_Design");
    w.Set_Customise_Runner([dir](QDialog& dialog) {
        // Shown without its own event loop, so the runner can go on to take the picture and
        // return.
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(QString::fromUtf8(dir) + QStringLiteral("/customise_dialog.png"));
        return false;
    });
    w.Window_Commands_Object().popupmnu_Toolbar_Customize_Item_Click();
}

}  // namespace
}  // namespace marvok
