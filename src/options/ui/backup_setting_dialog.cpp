/*
 * Puts the automatic backup settings on screen as a single page over a model that holds the
 * values. A user action goes from a widget's signal to a method of the model, and Show_Model then
 * copies the model's state back, so the widgets show what the model kept rather than what was
 * typed. The dialog itself only creates the page, lays it out and gives access to its widgets.
 */
#include "options/ui/backup_setting_dialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>

#include "common/ui/focus_helpers.h"

namespace marvok {

class BackUp_Setting_Dialog::Page : public Settings_Page_Widget {
public:
    Page(BackUp_Setting_Model& model, QWidget* parent)
        : Settings_Page_Widget(parent),
          model_(model),
          chkBackUp_(new QCheckBox(QStringLiteral("入力ﾃﾞｰﾀの自動ﾊﾞｯｸｱｯﾌﾟを行う"), this)),
          up_down_(new Up_Down_Box(this)),
          labBackUpMinute_(new QLabel(QStringLiteral("分ごとに行う"), this)) {
        chkBackUp_->setObjectName(QStringLiteral("chkBackUp"));
        chkBackUp_->setToolTip(QStringLiteral("自動ﾊﾞｯｸｱｯﾌﾟを行う"));
        up_down_->Text_Box()->setObjectName(QStringLiteral("text_BackUp_Time"));
        up_down_->setObjectName(QStringLiteral("UpDownBackUpMinute"));
        up_down_->Set_Tool_Tips(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ間隔"), QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ間隔"));
        labBackUpMinute_->setToolTip(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟ間隔"));
        Frame_Dialog::Place(chkBackUp_, 240, 240, 3900, 300);
        Frame_Dialog::Place(up_down_, 480, 660, 900, 315);
        Frame_Dialog::Place(labBackUpMinute_, 1500, 690, 1800, 255);

        // clicked comes from the user's action and not from setChecked, so refreshing the tick
        // does not call the model again.
        connect(chkBackUp_, &QCheckBox::clicked, this, [this](bool ticked) {
            model_.Set_chkBackUp(ticked);
            Show_Model();
        });
        connect(up_down_, &Up_Down_Box::Text_Edited, this, [this](const QString& text) {
            model_.Set_text_BackUp_Time(text.toStdString());
            Show_Model();
        });
        connect(up_down_, &Up_Down_Box::Up_Clicked, this, [this] {
            model_.UpDownBackUpMinute_UpClick();
            Show_Model();
        });
        connect(up_down_, &Up_Down_Box::Down_Clicked, this, [this] {
            model_.UpDownBackUpMinute_DownClick();
            Show_Model();
        });
    }

    void Show_Model() override {
        {
            // setChecked emits toggled when the state changes; the inner scope ends the silence
            // right after it.
            const QSignalBlocker blocker(chkBackUp_);
            chkBackUp_->setChecked(model_.chkBackUp());
        }
        up_down_->Show_Text(QString::fromStdString(model_.text_BackUp_Time()));
        up_down_->Text_Box()->setEnabled(model_.text_BackUp_Time_Enabled());
        up_down_->Set_Arrows_Enabled(model_.UpDownBackUpMinute_Enabled());
    }

    void Focus_Control(int control) override {
        if (control == BackUp_Setting_Model::text_BackUp_Time_Control) {
            Focus_Faulty_Box(up_down_->Text_Box());
            // With the whole text selected, typing replaces the old value at once.
            up_down_->Text_Box()->selectAll();
        } else {
            // A control number other than the interval box's leads to the tick.
            Focus_Faulty_Box(chkBackUp_);
        }
    }

    BackUp_Setting_Model& model_;
    QCheckBox* chkBackUp_;
    Up_Down_Box* up_down_;
    QLabel* labBackUpMinute_;
};

BackUp_Setting_Dialog::BackUp_Setting_Dialog(Definition& d, Services& s, BackUp_Setting_Model& model,
                                             QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), page_(new Page(model, this)) {
    Set_Single_Page(page_);
    // The page takes 1080 of the height of 1620, which leaves 540 below it for the buttons.
    Set_Client_Size(4440, 1620);
    Place(page_, 0, 0, 4440, 1080);
    Place_Buttons(-1, 1920, 3240, 1140);
}

// These accessors need the complete Page class, which the header only declares, so they are
// defined below it.
QCheckBox* BackUp_Setting_Dialog::chkBackUp() const { return page_->chkBackUp_; }
QLineEdit* BackUp_Setting_Dialog::text_BackUp_Time() const { return page_->up_down_->Text_Box(); }
Up_Down_Box* BackUp_Setting_Dialog::UpDownBackUpMinute() const { return page_->up_down_; }
QLabel* BackUp_Setting_Dialog::labBackUpMinute() const { return page_->labBackUpMinute_; }

}  // namespace marvok
