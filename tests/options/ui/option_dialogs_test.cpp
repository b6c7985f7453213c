/*
 * Runs the option dialogs without a user. A test sets Runner, calls one of the Show_ methods, and
 * Runner is handed the built dialog, which it clicks, types into and checks before returning. The
 * dialogs read their settings from the fixture's fake environment and write to it on OK, so checks
 * placed after the Show_ call see what was stored. Runner must be set before the Show_ call it
 * serves. A widget counts as hidden until its window is shown, so checks on visibility need show()
 * first.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "options/ui/backup_setting_dialog.h"
#include "options/ui/edit_details_option_dialog.h"
#include "options/ui/marvok_setting_dialog.h"
#include "options/ui/qt_option_dialogs.h"
#include "options/ui/worksize_setting_dialog.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

// Types the text into the box as key presses.
void Type(QLineEdit* box, const QString& text) {
    // The events go straight to the box, so it needs no keyboard focus. Key 0 with a text makes
    // QLineEdit insert that text at the cursor; only a selection is replaced, so a caller that
    // wants the old text gone runs selectAll() first.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

// Members are built in the order they are declared, so env and main_window must stay above
// dialogs, which is given both when it is constructed and is destroyed before them.
class Option_Dialogs : public ::testing::Test {
protected:
    Option_Dialogs() : dialogs(env.d(), env.S, main_window.get()) {
        env.d().Button_Wave_FileName = Button_Wave;
        env.Parent.SoundOn = true;
        env.d().Button_Wave_SoundOn = true;
        env.Parent.AutoBackUp = true;
        env.Parent.AutoBackUpTime = 5;
    }
    // Runs one opening of the backup dialog, doing `act` to the window.
    void Backup(const std::function<void(BackUp_Setting_Dialog&)>& act) {
        // The lambda holds act by reference, so it is good only for the Show call below, and each
        // opening sets Runner again. A failed ASSERT_NE leaves just the lambda: act is skipped and
        // Backup carries on.
        dialogs.Runner = [&](Frame_Dialog& dialog) {
            auto* backup = dynamic_cast<BackUp_Setting_Dialog*>(&dialog);
            ASSERT_NE(backup, nullptr);
            opened_at = dialog.pos();
            act(*backup);
        };
        dialogs.Show_BackUp_Setting();
    }
    std::size_t Sounds() {
        const std::size_t n = env.Sound.Played.size();
        env.Sound.Played.clear();
        env.Sound.Playing = false;
        return n;
    }
    // Where the frame centres a dialog of that outer size on the fake's
    // screen of 19200 × 14400 twips.
    static QPoint Centred(const QWidget& dialog) {
        // At 15 twips to the pixel the screen is 1280 × 960 pixels. A window 300 pixels wide gives
        // w = 4500 and x = (19200 - 4500) / 2 / 15 = 490; one of 301 gives 489, as fractions are
        // dropped.
        const int w = dialog.frameGeometry().width() * 15, h = dialog.frameGeometry().height() * 15;
        return {(19200 - w) / 2 / 15, (14400 - h) / 2 / 15};
    }

    Test_Env env;
    std::unique_ptr<QWidget> main_window = std::make_unique<QWidget>();
    Qt_Option_Dialogs dialogs;
    QPoint opened_at;
};

TEST_F(Option_Dialogs, AMovedDialogReopensThereWhileKeptAndCentredOtherwise) {
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "kept" : "released");
        env.d().Dialog_Place(Dialog_Kind::BackUp_Setting) = {};
        env.Parent.SaveFormDisplayPosition = keep;
        QPoint centre;
        Backup([&](BackUp_Setting_Dialog& dialog) {
            centre = Centred(dialog);
            EXPECT_EQ(dialog.pos(), centre);  // a new run opens centred
            dialog.move(40, 30);
            dialog.cmdCancel()->click();
        });
        Backup([&](BackUp_Setting_Dialog& dialog) { dialog.cmdCancel()->click(); });
        // With keep set, the place the window had at Cancel is used again, so Cancel drops the
        // settings but not the position. Without it, the second opening falls back to the centre
        // worked out in the first.
        EXPECT_EQ(opened_at, keep ? QPoint(40, 30) : centre);
    }
}

TEST_F(Option_Dialogs, TheCloseBoxStoresNothingAndIsSilentCancelSoundsOnce) {
    Backup([&](BackUp_Setting_Dialog& dialog) {
        dialog.show();
        dialog.chkBackUp()->click();
        Type(dialog.text_BackUp_Time(), "7");
        // Throws away the sounds of the click and the typing, so the count taken afterwards is
        // that of closing alone.
        Sounds();
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_EQ(Sounds(), 0u);
    EXPECT_TRUE(env.Parent.AutoBackUp);
    EXPECT_EQ(env.Parent.AutoBackUpTime, 5);
    EXPECT_TRUE(env.Parent.Timer_Enabled);  // running again as the setting stands

    Backup([&](BackUp_Setting_Dialog& dialog) {
        dialog.chkBackUp()->click();
        Sounds();
        dialog.cmdCancel()->click();
    });
    EXPECT_EQ(Sounds(), 1u);
    EXPECT_TRUE(env.Parent.AutoBackUp);
}

TEST_F(Option_Dialogs, NoButtonSoundWithEitherSoundSwitchOff) {
    for (const bool global : {false, true}) {
        env.Parent.SoundOn = global;
        // The two passes are the mixed cases: global off with the button switch on, then the
        // reverse. Silence in both shows that a sound needs both switches. The buttons still work:
        // Up takes 5 to 6 and OK stores it.
        env.d().Button_Wave_SoundOn = !global;
        Backup([&](BackUp_Setting_Dialog& dialog) {
            dialog.UpDownBackUpMinute()->Up_Button()->click();
            dialog.cmdOK()->click();
        });
        EXPECT_EQ(Sounds(), 0u);
        EXPECT_EQ(env.Parent.AutoBackUpTime, 6);
        env.Parent.AutoBackUpTime = 5;
    }
}

TEST_F(Option_Dialogs, ARefusedBackupOKKeepsTheDialogOpenOnTheBox) {
    bool still_open = false;
    Backup([&](BackUp_Setting_Dialog& dialog) {
        dialog.show();
        dialog.text_BackUp_Time()->selectAll();
        Type(dialog.text_BackUp_Time(), "abc");
        env.Messages.Expect("数値設定 ｴﾗｰ");
        dialog.cmdOK()->click();
        // Read before Cancel closes the window. A result of 0 proves little alone, as a rejected
        // dialog has it too; being visible as well shows that OK did not close it.
        still_open = dialog.isVisible() && dialog.result() == 0;
        EXPECT_EQ(dialog.focusWidget(), dialog.text_BackUp_Time());
        EXPECT_EQ(dialog.text_BackUp_Time()->text(), "abc");
        dialog.cmdCancel()->click();
    });
    EXPECT_TRUE(still_open);
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_TRUE(env.Parent.AutoBackUp);
}

TEST_F(Option_Dialogs, TheBackupWindowShowsTheModelAsItChanges) {
    // The stored 45 is shown as 30 on opening, and Down then counts from the shown value, giving
    // 29 and not 44.
    env.Parent.AutoBackUpTime = 45;
    Backup([&](BackUp_Setting_Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "入力ﾃﾞｰﾀ自動ﾊﾞｯｸｱｯﾌﾟ設定");
        EXPECT_EQ(dialog.text_BackUp_Time()->text(), "30");
        EXPECT_EQ(dialog.cmdFixed(), nullptr);
        dialog.UpDownBackUpMinute()->Down_Button()->click();
        EXPECT_EQ(dialog.text_BackUp_Time()->text(), "29");
        dialog.chkBackUp()->click();
        EXPECT_FALSE(dialog.text_BackUp_Time()->isEnabled());
        EXPECT_FALSE(dialog.UpDownBackUpMinute()->Up_Button()->isEnabled());
        dialog.chkBackUp()->click();
        dialog.text_BackUp_Time()->selectAll();
        Type(dialog.text_BackUp_Time(), "-5");
        EXPECT_EQ(dialog.text_BackUp_Time()->text(), "0");
        dialog.cmdCancel()->click();
    });
}

TEST_F(Option_Dialogs, TheWorkSizeWindowFollowsItsSlider) {
    env.d().Min_WorkSize_mm = 25.0f;
    env.d().Max_WorkSize_mm = 400.0f;
    env.d().WorkSize_mm = 300.0f;
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<WorkSize_Setting_Dialog&>(frame);
        EXPECT_EQ(dialog.sliderWorkSize()->maximum(), 400);
        EXPECT_EQ(dialog.sliderWorkSize()->value(), 300);
        EXPECT_EQ(dialog.labWorkSize_Value()->text(), "300");
        dialog.sliderWorkSize()->setValue(123);
        EXPECT_EQ(dialog.labWorkSize_Value()->text(), "123");
        dialog.cmdFixed()->click();
        EXPECT_EQ(dialog.sliderWorkSize()->value(), 400);
        dialog.cmdOK()->click();
    };
    dialogs.Show_WorkSize_Setting();
    EXPECT_EQ(env.d().WorkSize_mm, 400.0f);
    EXPECT_TRUE(env.d().Setting_Changed_Flag);

    // Least and greatest size are now both 400, which leaves nothing to choose, so the slider is
    // hidden and OK and cmdFixed are disabled.
    env.d().Min_WorkSize_mm = 400.0f;
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<WorkSize_Setting_Dialog&>(frame);
        dialog.show();
        EXPECT_FALSE(dialog.sliderWorkSize()->isVisible());
        EXPECT_FALSE(dialog.cmdOK()->isEnabled());
        EXPECT_FALSE(dialog.cmdFixed()->isEnabled());
        dialog.cmdCancel()->click();
    };
    dialogs.Show_WorkSize_Setting();
    // The first opening left this flag true, so the check also shows that a cancelled opening ends
    // with it false rather than leaving it alone.
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

TEST_F(Option_Dialogs, TheEditAdjustmentWindowOpensOnTheMenusTabAndCopiesWhileTicked) {
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Edit_Details_Option_Dialog&>(frame);
        EXPECT_EQ(dialog.windowTitle(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  編集詳細設定");
        ASSERT_NE(dialog.Tabs(), nullptr);
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 3);
        EXPECT_EQ(dialog.Tabs()->tabText(3), "編集(挿入)･入力設定");
        // Insert's stored codes: 1, 1 and group 0.
        EXPECT_TRUE(dialog.optEditEndPointAdjust().Button(3 * 3 + 1)->isChecked());
        // The buttons are numbered 3 * row + code, so 3 * 3 + 1 above is code 1 of row 3, and this
        // is code 0 of row 2.
        EXPECT_TRUE(dialog.optEditGroup().Button(2 * 3 + 0)->isChecked());
        // While this box is ticked, a choice in one row is copied to the others. The click on row
        // 3 below therefore checks button 6 for k = 2 and leaves button 7 unchecked.
        dialog.CheckAllEditAdjust()->click();
        dialog.optEditStartPointAdjust().Button(3 * 3 + 0)->click();
        for (int k = 0; k < 5; ++k) {
            EXPECT_TRUE(dialog.optEditStartPointAdjust().Button(3 * k + 0)->isChecked()) << k;
            EXPECT_FALSE(dialog.optEditStartPointAdjust().Button(3 * k + 1)->isChecked()) << k;
        }
        // Clicking a selected button leaves it selected.
        dialog.optEditStartPointAdjust().Button(3 * 3 + 0)->click();
        EXPECT_TRUE(dialog.optEditStartPointAdjust().Button(3 * 3 + 0)->isChecked());
        EXPECT_FALSE(dialog.frameEditStartPointAdjust(0)->isEnabled());
        dialog.cmdOK()->click();
    };
    dialogs.Show_Edit_Details_Option(3);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(env.d().EditStartPointAdjust_code[static_cast<std::size_t>(k)], 0) << k;
    EXPECT_EQ(env.d().EditGroup_code[3], 0);
}

// Both tabs of the behaviour dialog fill their frame: the short column of
// the first is spread down to the frame's foot, the long one of the second
// keeps its close rows.
TEST_F(Option_Dialogs, TheBehaviourTabsFillTheirFrames) {
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Marvok_Setting_Dialog&>(frame);
        const auto frame_of = [](QWidget* box) { return box->parentWidget(); };
        QCheckBox* first = dialog.Basic_Check(0);
        QCheckBox* last = dialog.Basic_Check(Marvok_Setting_Model::Basic_Row_Count - 1);
        EXPECT_EQ(first->y(), 16);  // 240 twips
        // For a frame 400 pixels high the last box must end between 360 and 400: low enough to
        // show that the rows are spread, yet not past the frame's foot.
        EXPECT_GE(last->geometry().bottom(), frame_of(last)->height() * 9 / 10);
        EXPECT_LE(last->geometry().bottom(), frame_of(last)->height());
        QCheckBox* reg_last = dialog.Reg_Check(Marvok_Setting_Model::Reg_Row_Count - 1);
        EXPECT_EQ(dialog.Reg_Check(1)->y() - dialog.Reg_Check(0)->y(), 16);  // 240 twips
        EXPECT_LE(reg_last->geometry().bottom(), frame_of(reg_last)->height());
        dialog.cmdCancel()->click();
    };
    dialogs.Show_Marvok_Setting();
}

TEST_F(Option_Dialogs, TheBehaviourWindowLocksTheLargestSizeAndEmptiesHintsOnOK) {
    // With the counter at 2 the row for the largest size opens disabled. The hint row opens
    // ticked, so the single click below turns hints off, and OK then also empties the text already
    // in Comment_Text.
    env.d().Laser_Data_Counter = 2;
    env.Parent.ShowHint_Support = true;
    env.Parent.Comment_Text = "hint";
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<Marvok_Setting_Dialog&>(frame);
        EXPECT_EQ(dialog.windowTitle(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  基本動作設定");
        EXPECT_EQ(dialog.Tabs()->currentIndex(), 0);
        EXPECT_FALSE(dialog.Basic_Check(Marvok_Setting_Model::Row_Max_WorkSize_2000mm)->isEnabled());
        EXPECT_EQ(dialog.Basic_Check(Marvok_Setting_Model::Row_ShowHint)->text(), "ﾋﾝﾄを表示する。");
        dialog.Basic_Check(Marvok_Setting_Model::Row_ShowHint)->click();
        dialog.Tabs()->setCurrentIndex(1);
        EXPECT_TRUE(dialog.lab_Marvok_Setting()->text().contains("このﾀﾌﾞの設定は[基本動作]ﾀﾌﾞで"));
        EXPECT_EQ(dialog.Reg_Check(0)->font().family(), "IPAGothic");
        dialog.cmdOK()->click();
    };
    dialogs.Show_Marvok_Setting();
    EXPECT_FALSE(env.Parent.ShowHint_Support);
    EXPECT_EQ(env.Parent.Comment_Text, "");
}

}  // namespace
}  // namespace marvok
