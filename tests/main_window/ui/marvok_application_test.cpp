#include <gtest/gtest.h>

#include <QAction>
#include <QMenuBar>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

#include "common/ui/keyed_status_bar.h"
#include "main_window/ui/marvok_application.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/splash_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "platform/qt_instance_lock.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

using testing::Program_Ended;

TEST(Marvok_Application, FromTheSplashToTheWindowAndBackOutThroughFileExit) {
    testing::Running_Program env;
    // The application's own file chooser and edit confirmation: this start
    // checks that every port has its window side.
    env.Ports.File_Chooser = nullptr;
    env.App.reset();
    env.App = std::make_unique<Marvok_Application>(env.Ports);
    Marvok_Application& app = *env.App;
    app.Start();
    Splash_Window* splash = app.Splash();
    ASSERT_NE(splash, nullptr);
    // A first start: nothing stored to read, so the timer waits only a moment.
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->SplashTimer().interval(), 10);
    EXPECT_TRUE(app.Lock().Locked());
    splash->SplashTimer().stop();

    splash->Form().SplashTimer_Timer();
    Marvok* window = app.Main_Window();
    ASSERT_NE(window, nullptr);
    const Definition& d = app.D();
    EXPECT_TRUE(d.Marvok_Initialized_Flag);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  [新規作成] 金属加工"));
    EXPECT_TRUE(env.Messages.Shown.empty());
    // Every question and dialog the logic may reach has its window side.
    const Services& s = app.S();
    EXPECT_EQ(s.Parent_Object, window);
    EXPECT_NE(s.Basic_Line_Move_Question, nullptr);
    EXPECT_NE(s.Basic_Line_Addition_Edit_Question, nullptr);
    EXPECT_NE(s.Option_Dialogs, nullptr);
    EXPECT_NE(s.Make_Sure, nullptr);
    EXPECT_NE(s.File_Chooser, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(app.Splash(), nullptr);

    // The palettes, shown as their Display items are checked, owned by the window.
    Marvok_Palettes& palettes = app.Palettes();
    QWidget* numerical = palettes.Palette_Widget(Palette_Form::Numerical_Input);
    ASSERT_NE(numerical, nullptr);
    EXPECT_TRUE(numerical->isVisible());
    EXPECT_EQ(numerical->parentWidget(), window);
    EXPECT_EQ(numerical->windowTitle(), QString::fromUtf8("数値入力"));
    EXPECT_TRUE(palettes.Palette_Widget(Palette_Form::Operation_Option)->isVisible());
    EXPECT_FALSE(palettes.Palette_Widget(Palette_Form::Coordinates)->isVisible());
    EXPECT_FALSE(palettes.Palette_Widget(Palette_Form::Operation_Arrangements)->isVisible());
    EXPECT_EQ(palettes.Palette_Widget(Palette_Form::Coordinates)->windowTitle(), QString::fromUtf8("座標"));
    // The numerical input palette is set to insert a straight cut.
    const Numerical_Input_Form& palette = palettes.Numerical_Input();
    EXPECT_EQ(palette.ComboEdit_ListIndex(), 3);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), 1);
    EXPECT_EQ(palette.DisplayFrames(), 0x34100003);
    EXPECT_EQ(palette.Reference_List(Reference_Axis::X, NifEnd_Index), (std::vector<std::string>{"加工原点", "中心線"}));
    EXPECT_FALSE(palettes.Arrangements_Text(Arrangements_Kind::Edit, 4).empty());

    // The empty job on the work area: the centre lines cross at the processing origin.
    const QImage& image = window->picPicture().Image();
    EXPECT_EQ(window->Picture_Width_twip(), 26000);
    const int x = static_cast<int>(d.Origin_mm.X * d.Twip_per_mm / Twips_Per_Pixel + 0.5);
    const int y = image.height() - 1 - static_cast<int>(d.Origin_mm.Y * d.Twip_per_mm / Twips_Per_Pixel + 0.5);
    // Over the grid, whose colours the centre lines differ from.
    for (Colour_Value colour : {d.GraphBackColor, d.GridColor1, d.GridColor5, d.GridColor10}) {
        EXPECT_NE(image.pixel(x, 5), Image_Surface::Rgb_Of(colour));
        EXPECT_NE(image.pixel(image.width() - 5, y), Image_Surface::Rgb_Of(colour));
    }
    EXPECT_EQ(image.pixel(x + 1, 5), Image_Surface::Rgb_Of(d.GraphBackColor));
    EXPECT_EQ(window->MarvokStatusBar()->Panel_Picture_Key("XMouse_mm"), "Mouse");

    // Closing the window: File > Exit, the settings written, the lock given back.
    try {
        window->Close_Request();
        FAIL() << "the program did not end";
    } catch (const Program_Ended& e) {
        EXPECT_EQ(e.Exit_Code, 0);
    }
    EXPECT_FALSE(app.Lock().Locked());
    QSettings store(env.File("Marvok.ini"), QSettings::IniFormat);
    EXPECT_EQ(store.value("Startup/Marvok_Terminate_Value").toString(), "0");
    EXPECT_EQ(store.value("Startup/Revision").toString(), "156");
    EXPECT_EQ(store.value("Startup/Initial_Reg_Get").toString(), "True");
    EXPECT_FALSE(QFileInfo::exists(env.File("Log/MarvokManagement.log")));
}

TEST(Marvok_Application, MenuItemsKeepTheirCheckUntilTheirCommandSetsIt) {
    testing::Running_Program env;
    env.Start();
    Marvok* window = env.Window;
    ASSERT_NE(window, nullptr);

    // The material chosen again: the toggle is taken back and the command
    // checks it once more (and marks the job changed).
    QAction* metal = window->Menu_Action("mnu_Process_Metal_Item");
    ASSERT_NE(metal, nullptr);
    ASSERT_TRUE(metal->isChecked());
    metal->trigger();
    EXPECT_TRUE(metal->isChecked());
    EXPECT_FALSE(window->Menu_Action("mnu_Process_Plastic_Item")->isChecked());
    EXPECT_FALSE(env.App->D().Saved_Flag);
    env.App->D().Saved_Flag = true;
    // The trace log's item: its command switches the trace and sets the check.
    QAction* trace = window->Menu_Action("mnu_Tools_WriteManagementLogFile_Item");
    ASSERT_FALSE(trace->isChecked());
    trace->trigger();
    EXPECT_TRUE(trace->isChecked());
    EXPECT_TRUE(env.App->D().ManagementLogFile);
    // The menu bar's menus, in order.
    QStringList menus;
    for (QAction* a : window->Menu_Bar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({"ﾌｧｲﾙ(&F)", "モード(&M)", "表示(&V)", "縮小率(&G)", "加工領域(&W)", "編集(&E)",
                                  "加工(&P)", "設定(&O)", "ﾄﾚｰｽ(&R)", "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"}));
    EXPECT_THROW(window->Close_Request(), Program_Ended);
}

}  // namespace
}  // namespace marvok
