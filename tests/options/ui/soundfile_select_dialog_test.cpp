/*
 * Tests the sound file dialog on the real widgets, with a fake sound device whose length and
 * position the tests set by hand. Run opens the dialog through Qt_Option_Dialogs and passes it to
 * the test's lambda. Selecting a row shows that event's file and loads the preview, and text typed
 * in the box goes to the selected event in the model. The settings are written on OK, so those
 * checks follow Run. The preview's timer handler is called directly after a new position is set,
 * which keeps the tests from waiting on real time.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <memory>

#include "common/sound/wave_sound.h"
#include "options/settings_dialog_frame.h"
#include "options/ui/qt_option_dialogs.h"
#include "options/ui/soundfile_select_dialog.h"
#include "support/fakes.h"

namespace marvok {
namespace {

using testing::Test_Env;

const std::string Media = std::string(MARVOK_TEST_SHARE_DIR) + "/Media";

// Sends the key with no text and straight to the widget, so it suits moves such as Down and Right
// and needs no focus. Characters go through Type instead.
void Key(QWidget* widget, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

void Type(QLineEdit* box, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
}

// Starts with sounds on and with the same existing file, Chimes.wav, for all the events, so a name
// that differs later can only come from the test itself. dialogs must stay the last member, as its
// constructor takes env and main_window.
class Sound_Dialog : public ::testing::Test {
protected:
    Sound_Dialog() : dialogs(env.d(), env.S, main_window.get()) {
        env.Parent.SoundOn = true;
        env.Sound.Ends_At_Once = true;
        env.d().WaveFile_Path = Media;
        // Every event on a file of ours other than its default; the end sound off.
        for (int e = 0; e < SoundFile_Select_Model::Event_Count; ++e) {
            const Sound_Event_Row& row = SoundFile_Select_Model::Events()[static_cast<std::size_t>(e)];
            env.d().*row.SoundOn = e != 1;
            env.d().*row.FileName = Media + "/Chimes.wav";
        }
    }
    // Runs one opening of the dialog through the port, doing `act` to it.
    void Run(const std::function<void(SoundFile_Select_Dialog&)>& act) {
        dialogs.Runner = [&](Frame_Dialog& frame) {
            auto* dialog = dynamic_cast<SoundFile_Select_Dialog*>(&frame);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        };
        dialogs.Show_SoundFile_Select();
    }
    static SoundFile_Select_Model& Model(SoundFile_Select_Dialog& dialog) {
        // The cast is not checked at run time. It holds because Run has already made sure that
        // this is a SoundFile_Select_Dialog, whose model is of this type.
        return static_cast<SoundFile_Select_Model&>(dialog.Model());
    }
    int Seeks() const {
        // Counts the seek commands written to the trace log, so a test has to call env.Trace_On()
        // first. The count covers the whole log and is never reset; compare it with one taken
        // earlier.
        return static_cast<int>(std::count_if(env.Trace_Log.Lines.begin(), env.Trace_Log.Lines.end(),
                                              [](const std::string& line) {
                                                  return line.find("cmd = seek wavefile to ") != std::string::npos;
                                              }));
    }

    Test_Env env;
    std::unique_ptr<QWidget> main_window = std::make_unique<QWidget>();
    Qt_Option_Dialogs dialogs;
};

TEST_F(Sound_Dialog, OpensWithTheListTickedAndThePreviewEmpty) {
    env.d().Select_Wave_SoundOn = false;
    Run([&](SoundFile_Select_Dialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｻｳﾝﾄﾞの指定");
        EXPECT_EQ(dialog.size(), QSize(496, 442));
        QListWidget* list = dialog.ListViewSound();
        ASSERT_EQ(list->count(), 11);
        EXPECT_EQ(list->item(2)->text(), "ﾎﾞﾀﾝ");
        EXPECT_EQ(list->item(3)->checkState(), Qt::Unchecked);
        EXPECT_EQ(list->item(4)->checkState(), Qt::Checked);
        EXPECT_EQ(list->currentRow(), 0);
        // The selection does not show while the list lacks the focus.
        const auto hidden = [list] {
            // The dialog hides the selection by giving the highlight the colour of the background.
            // The palette is fetched anew on each call because it changes as the list gains and
            // loses the focus.
            const QPalette p = list->palette();
            return p.color(QPalette::Active, QPalette::Highlight) == p.color(QPalette::Active, QPalette::Base);
        };
        EXPECT_TRUE(hidden());
        EXPECT_FALSE(dialog.cmdFile()->isEnabled());
        EXPECT_EQ(dialog.textSoundFileName()->text(), "");
        dialog.show();
        // hasFocus() is true only in the active window, so the window is activated and the pending
        // events are handled before the list is given the focus.
        dialog.activateWindow();
        QApplication::processEvents();
        list->setFocus();
        ASSERT_TRUE(list->hasFocus());
        EXPECT_FALSE(hidden());
        dialog.cmdCancel()->setFocus();
        EXPECT_TRUE(hidden());
        EXPECT_FALSE(dialog.SliderSoundFile()->isVisible());
        EXPECT_FALSE(dialog.labFileNotExist()->isVisible());
        EXPECT_FALSE(dialog.labWavePosition()->isVisible());
        for (int b = 0; b < Sound_Preview::Button_Count; ++b) {
            QAction* button = dialog.Toolbar_Button(b);
            EXPECT_FALSE(button->isEnabled()) << b;
            const QPixmap image = button->icon().pixmap(16, 16);
            EXPECT_FALSE(image.isNull()) << b;
        }
        EXPECT_EQ(dialog.Toolbar_Button(Sound_Preview::Wave_Stop)->toolTip(), "停止＆巻き戻し");
        EXPECT_EQ(dialog.cmdFixed()->toolTip(), "全てのｻｳﾝﾄﾞをﾃﾞﾌｫﾙﾄに戻す");
        dialog.cmdCancel()->click();
    });
}

TEST_F(Sound_Dialog, AClickShowsTheFileAndTheSelectionFromThenOn) {
    env.Sound.Length_ms = 3400;
    Run([&](SoundFile_Select_Dialog& dialog) {
        dialog.show();
        dialog.ListViewSound()->setCurrentRow(5);
        EXPECT_EQ(dialog.textSoundFileName()->text(), QString::fromStdString(Media + "/Chimes.wav"));
        EXPECT_TRUE(dialog.cmdFile()->isEnabled());
        dialog.textSoundFileName()->setFocus();
        const QPalette p = dialog.ListViewSound()->palette();
        EXPECT_NE(p.color(QPalette::Active, QPalette::Highlight), p.color(QPalette::Active, QPalette::Base));
        EXPECT_TRUE(dialog.SliderSoundFile()->isVisible());
        EXPECT_EQ(dialog.SliderSoundFile()->maximum(), 3400);
        EXPECT_EQ(dialog.labWavePosition()->text(), "0.00 / 3.40 s");
        EXPECT_TRUE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isEnabled());
        // A file that is not there: the note in the slider's place.
        dialog.textSoundFileName()->selectAll();
        // The first character replaces the selected path and the rest follow it. The name reaches
        // the model as it is typed, without OK, while the stored setting outside the dialog keeps
        // its value after Cancel.
        Type(dialog.textSoundFileName(), "/none.wav");
        EXPECT_FALSE(dialog.SliderSoundFile()->isVisible());
        EXPECT_TRUE(dialog.labFileNotExist()->isVisible());
        EXPECT_EQ(Model(dialog).Sound_FileName(5), "/none.wav");
        dialog.cmdCancel()->click();
    });
    EXPECT_EQ(env.d().Delete_Wave_FileName, Media + "/Chimes.wav");
}

TEST_F(Sound_Dialog, KeysMovingTheSelectionCountAsClicksSoNoFileCrossesToAnotherEvent) {
    Run([&](SoundFile_Select_Dialog& dialog) {
        dialog.show();
        QListWidget* list = dialog.ListViewSound();
        list->setCurrentRow(3);
        // Down moves the row without a mouse click. If the model stayed at event 3, the name typed
        // below would be stored there instead of at event 4, which the later checks on 3, 4 and 7
        // would catch.
        Key(list, Qt::Key_Down);
        ASSERT_EQ(list->currentRow(), 4);
        EXPECT_EQ(Model(dialog).Sound_Index(), 4);
        dialog.textSoundFileName()->selectAll();
        Type(dialog.textSoundFileName(), "/typed.wav");
        // A tick in between shows the selected event's file again.
        list->item(9)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(Model(dialog).Item_Checked(9));
        EXPECT_EQ(dialog.textSoundFileName()->text(), "/typed.wav");
        list->setCurrentRow(7);
        EXPECT_EQ(Model(dialog).Sound_FileName(3), Media + "/Chimes.wav");
        EXPECT_EQ(Model(dialog).Sound_FileName(4), "/typed.wav");
        EXPECT_EQ(Model(dialog).Sound_FileName(7), Media + "/Chimes.wav");
        // A click on the current row changes nothing.
        emit list->itemClicked(list->item(7));
        EXPECT_EQ(Model(dialog).Sound_FileName(4), "/typed.wav");
        dialog.cmdCancel()->click();
    });
}

TEST_F(Sound_Dialog, ThePreviewPlaysPausesAndStopsFromItsToolbar) {
    env.Sound.Length_ms = 2500;
    Run([&](SoundFile_Select_Dialog& dialog) {
        dialog.show();
        dialog.ListViewSound()->setCurrentRow(0);
        // The list opens with row 0 already current, so setCurrentRow(0) changes nothing and sends
        // no signal. The click signal is what makes the dialog show event 0 and enable Play.
        emit dialog.ListViewSound()->itemClicked(dialog.ListViewSound()->item(0));
        ASSERT_TRUE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isEnabled());
        dialog.Toolbar_Button(Sound_Preview::Wave_Play)->trigger();
        EXPECT_TRUE(env.Sound.Media_Playing);
        EXPECT_TRUE(dialog.TimerSoundFile()->isActive());
        EXPECT_EQ(dialog.TimerSoundFile()->interval(), 100);
        EXPECT_TRUE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isChecked());
        EXPECT_FALSE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isEnabled());
        env.Sound.Position_ms = 1250;
        // Stands for one tick of the 100 ms timer: it reads the position just set and moves the
        // slider and the label, 1250 ms showing as 1.25 s.
        dialog.TimerSoundFile_Timer();
        EXPECT_EQ(dialog.SliderSoundFile()->value(), 1250);
        EXPECT_EQ(dialog.labWavePosition()->text(), "1.25 / 2.50 s");
        dialog.Toolbar_Button(Sound_Preview::Wave_Pause)->trigger();
        EXPECT_FALSE(dialog.TimerSoundFile()->isActive());
        EXPECT_FALSE(dialog.Toolbar_Button(Sound_Preview::Wave_Pause)->isChecked());
        EXPECT_TRUE(dialog.Toolbar_Button(Sound_Preview::Wave_Stop)->isEnabled());
        dialog.Toolbar_Button(Sound_Preview::Wave_Play)->trigger();
        // Play after Pause goes on from 1250 and does not start again at 0.
        EXPECT_EQ(env.Sound.Position_ms, 1250);
        env.Sound.Position_ms = 2500;
        // At 2500 the position has reached the length, so this tick ends the playback: the timer
        // stops, the slider goes back to 0 and Play can be pressed again.
        dialog.TimerSoundFile_Timer();
        EXPECT_FALSE(dialog.TimerSoundFile()->isActive());
        EXPECT_EQ(dialog.SliderSoundFile()->value(), 0);
        EXPECT_TRUE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isEnabled());
        EXPECT_FALSE(dialog.Toolbar_Button(Sound_Preview::Wave_Play)->isChecked());
        dialog.cmdOK()->click();
    });
    EXPECT_FALSE(env.Sound.Media_Is_Open());
}

TEST_F(Sound_Dialog, KeysAndReleasesOnTheSliderSeekTheTimersMovesNever) {
    env.Trace_On();
    env.Sound.Length_ms = 40000;
    Run([&](SoundFile_Select_Dialog& dialog) {
        dialog.show();
        // Going to row 1 first makes the return to row 0 a real change of row, so no click signal
        // is needed here.
        dialog.ListViewSound()->setCurrentRow(1);
        dialog.ListViewSound()->setCurrentRow(0);
        QSlider* slider = dialog.SliderSoundFile();
        ASSERT_EQ(slider->maximum(), 32767);
        // 40000 ms is more than the slider's top of 32767, so positions are scaled by 32767 /
        // 40000 = 0.819175. The steps follow from the top: 32767 / 100 gives 327 with the fraction
        // dropped, and a page is five of these, 1635.
        EXPECT_EQ(slider->singleStep(), 327);
        EXPECT_EQ(slider->pageStep(), 1635);
        Key(slider, Qt::Key_Right);
        EXPECT_EQ(slider->value(), 327);
        EXPECT_EQ(env.Sound.Position_ms, 399);  // 327 / (32767 / 40000)
        dialog.Toolbar_Button(Sound_Preview::Wave_Play)->trigger();
        const int seeks = Seeks();
        env.Sound.Position_ms = 20001;
        dialog.TimerSoundFile_Timer();
        // 20001 * 0.819175 is 16384.3, shown as 16384. The move comes from the timer, so it must
        // not seek, or playback would be set back to a rounded position at each tick.
        EXPECT_EQ(slider->value(), 16384);
        EXPECT_EQ(Seeks(), seeks);
        // A drag counts once, where it is released.
        slider->setSliderDown(true);
        // While the slider is held down its moves do not seek. Letting go sends one seek, to 8192
        // / 0.819175 = 10000 ms, and the timer runs on because playback is not stopped.
        slider->setSliderPosition(8192);
        EXPECT_EQ(Seeks(), seeks);
        slider->setSliderDown(false);
        EXPECT_EQ(Seeks(), seeks + 1);
        EXPECT_EQ(env.Sound.Position_ms, 10000);
        EXPECT_TRUE(dialog.TimerSoundFile()->isActive());
        dialog.cmdCancel()->click();
    });
}

TEST_F(Sound_Dialog, OKShowsEachReportedEventBeforeItsBox) {
    env.d().Move_Wave_FileName = "/none/move.wav";
    env.d().Question_Wave_FileName = "/none/question.wav";
    // Takes the place of the fake message port and notes, at the moment a box appears, which row
    // and file name the dialog shows. Looking after OK would be too late, as a later report has by
    // then changed the row.
    struct Box_Watch : Message_Box_Port {
        Message_Answer Show(const Message_Box_Request&) override {
            if (dialog != nullptr)
                Seen.push_back({dialog->ListViewSound()->currentRow(), dialog->textSoundFileName()->text().toStdString()});
            return Message_Answer::OK;
        }
        SoundFile_Select_Dialog* dialog = nullptr;
        std::vector<std::pair<int, std::string>> Seen;
    } watch;
    env.S.Messages = &watch;
    bool closed = false;
    Run([&](SoundFile_Select_Dialog& dialog) {
        watch.dialog = &dialog;
        dialog.show();
        dialog.cmdOK()->click();
        closed = !dialog.isVisible();
    });
    EXPECT_TRUE(closed);
    // The two missing files are reported in list order, 6 and then 10. OK still closes the dialog,
    // and the sounds of both events are switched off.
    EXPECT_EQ(watch.Seen, (std::vector<std::pair<int, std::string>>{{6, "/none/move.wav"}, {10, "/none/question.wav"}}));
    EXPECT_FALSE(env.d().Move_Wave_SoundOn);
    EXPECT_FALSE(env.d().Question_Wave_SoundOn);
}

// Through the menu command's port, on the real dialog, with the main window
// a fake: "既定値" and OK write the default sounds, all of which exist, and
// the next Button sound is the default Button file.
TEST_F(Sound_Dialog, DefaultsThenOKThroughThePortMakeTheNextButtonSoundTheDefaultOne) {
    Option_Dialogs_Port& port = dialogs;
    dialogs.Runner = [&](Frame_Dialog& frame) {
        auto& dialog = dynamic_cast<SoundFile_Select_Dialog&>(frame);
        dialog.show();
        dialog.cmdFixed()->click();
        dialog.cmdOK()->click();
    };
    port.Show_SoundFile_Select();
    EXPECT_TRUE(env.Messages.Shown.empty());
    EXPECT_EQ(env.d().Button_Wave_FileName, Media + "/Office97/Tbarctrl.wav");
    // The default for the end sound is the media folder with no file name after it. Even so, OK
    // shows no message box.
    EXPECT_EQ(env.d().Marvok_End_WaveFile_Name, Media + "/");
    EXPECT_FALSE(env.d().Marvok_Start_Wave_SoundOn);
    EXPECT_TRUE(env.d().Complete_Wave_SoundOn);
    env.Sound.Played.clear();
    Dialog_Button_Sound(env.d(), env.S);
    EXPECT_EQ(env.Sound.Played, std::vector<std::string>{Media + "/Office97/Tbarctrl.wav"});
}

// A picture of the dialog for a person to look at: saved when the
// environment names a folder.
TEST_F(Sound_Dialog, Picture) {
    env.Sound.Length_ms = 3400;
    Run([&](SoundFile_Select_Dialog& dialog) {
        dialog.show();
        dialog.ListViewSound()->setCurrentRow(2);
        dialog.Toolbar_Button(Sound_Preview::Wave_Play)->trigger();
        env.Sound.Position_ms = 1250;
        dialog.TimerSoundFile_Timer();
        const QImage image = dialog.grab().toImage();
        EXPECT_FALSE(image.isNull());
        // The grab is checked on every run; files are written only when the variable is set. The
        // second picture, with the missing-file note, is made only in that case.
        const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            image.save(QString::fromLocal8Bit(folder) + "/soundfile_select_playing.png");
            dialog.textSoundFileName()->selectAll();
            Type(dialog.textSoundFileName(), "/none.wav");
            dialog.grab().save(QString::fromLocal8Bit(folder) + "/soundfile_select_missing.png");
        }
        dialog.cmdCancel()->click();
    });
}

}  // namespace
}  // namespace marvok
