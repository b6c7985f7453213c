// The sound files dialog's window, laid out in twips: the list of the
// eleven events with their ticks, and below it the sound frame with the file
// box, "参照" and the wave preview (position label, slider, the note that no
// file could be opened, and the play, pause and stop toolbar); "既定値", OK
// and "ｷｬﾝｾﾙ" at the bottom.
#pragma once

#include <QListWidget>

#include "options/soundfile_select.h"
#include "options/ui/settings_dialog_window.h"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;
class QTimer;
class QToolBar;

namespace marvok {

// The list of events. A press on a row's tick box changes only the tick:
// the selection stays where it is, and follows a click elsewhere on a row or
// the keys.
class Sound_Event_List : public QListWidget {
public:
    using QListWidget::QListWidget;
    // Where the tick box of the row is drawn, in the viewport's coordinates;
    // empty for a row that does not exist.
    QRect Tick_Rect(int row) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The row under a left button press on its tick box, else -1.
    int On_Tick(const QMouseEvent& event) const;
    int pressed_tick_ = -1;
};

class SoundFile_Select_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    SoundFile_Select_Dialog(Definition& d, Services& s, SoundFile_Select_Model& model, QWidget* main_window);

    QLabel* labSound() const { return labSound_; }
    Sound_Event_List* ListViewSound() const { return list_; }
    QGroupBox* frameSoundFileName() const { return frame_; }
    QLineEdit* textSoundFileName() const { return text_; }
    QPushButton* cmdFile() const { return cmdFile_; }
    QLabel* labWavePosition() const { return position_; }
    QSlider* SliderSoundFile() const { return slider_; }
    QLabel* labFileNotExist() const { return not_exist_; }
    QToolBar* ToolbarSoundFile() const { return toolbar_; }
    // The toolbar's button of Sound_Preview::Wave_Play, Wave_Pause or Wave_Stop.
    QAction* Toolbar_Button(int index) const;
    QTimer* TimerSoundFile() const { return timer_; }

    // One tick of the preview's timer (the timer calls it every 100 ms while
    // a file plays).
    void TimerSoundFile_Timer();

protected:
    void Show_Dialog_Model() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Page;
    void Slider_Click();
    void Show_List_Selection();

    SoundFile_Select_Model& model_;
    Page* page_;
    QLabel* labSound_;
    Sound_Event_List* list_;
    QGroupBox* frame_;
    QLabel* labSoundFileName_;
    QLineEdit* text_;
    QPushButton* cmdFile_;
    QLabel* position_;
    QSlider* slider_;
    QLabel* not_exist_;
    QToolBar* toolbar_;
    QAction* buttons_[Sound_Preview::Button_Count];
    QTimer* timer_;
    QPalette list_palette_;
};

}  // namespace marvok
