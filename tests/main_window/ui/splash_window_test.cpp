/*
 * Runs the splash window and the load warning dialog through their widgets and handlers, without
 * waiting on real time. The splash test follows the start-up order: initialise, S key, progress,
 * then the timer that hands over to the main window. The dialog test checks what a click leaves in
 * the shared data and in the settings.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "main_window/ui/load_warning_dialog.h"
#include "main_window/ui/splash_window.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

TEST(Splash_Window, ShowsItsModelAndPassesTheSKeyOn) {
    Test_Env env;
    for (const auto& [key, value] : std::vector<std::pair<std::string, std::string>>{
             {"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}}) {
        env.Settings.Set_Startup(key, value);
    }
    Splash_Window splash(env.d(), env.S);
    bool main_window_shown = false;
    // Stands in for building the main window and only records that the splash asked for it.
    splash.Set_Main_Window_Factory([&] { main_window_shown = true; });
    splash.Form().Form_Initialize();
    // The revision is padded to four digits, so 156 shows as 0156.
    EXPECT_EQ(splash.lab_Version()->text(), "0.361.0156");
    EXPECT_EQ(splash.labSplashProcess()->text(), QString::fromUtf8("ﾌﾟﾛｸﾞﾗﾑの読み込み"));
    EXPECT_FALSE(splash.lab_Reg_Get_Skip()->isHidden());
    EXPECT_TRUE(splash.SplashTimer().isActive());
    EXPECT_EQ(splash.SplashTimer().interval(), 1000);

    // sendEvent delivers the key at once, so its effect can be checked on the next line.
    QKeyEvent s_key(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
    QCoreApplication::sendEvent(&splash, &s_key);
    EXPECT_FALSE(env.d().Initial_Reg_Get);
    EXPECT_EQ(splash.lab_Reg_Get_Skip()->text(), QString::fromUtf8("ﾚｼﾞｽﾄﾘよりの値の読み込みをｽｷｯﾌﾟ"));

    splash.Form().Set_SplashProgressBar("初期化中", "40");
    EXPECT_EQ(splash.SplashProgressBar()->value(), 40);
    // Called directly instead of waiting out the 1000 ms interval; one tick stops the timer and
    // runs the factory.
    splash.Form().SplashTimer_Timer();
    EXPECT_FALSE(splash.SplashTimer().isActive());
    EXPECT_TRUE(splash.lab_Reg_Get_Skip()->isHidden());
    EXPECT_TRUE(main_window_shown);
}

TEST(Load_Warning_Dialog, StartingKeepsTheCheckForTheEndOfTheRun) {
    Test_Env env;
    Marvok_Load_Warning warning(env.d(), env.S);
    Load_Warning_Dialog dialog(warning);
    dialog.check_Marvok_Load_Warning()->setChecked(true);
    dialog.cmd_Load()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(env.d().Marvok_Load_Warning_Value, 1);
    // The tick is held in the shared data only; accepting the dialog writes nothing to the
    // settings.
    EXPECT_TRUE(env.Settings.Writes.empty());
}

}  // namespace
}  // namespace marvok
