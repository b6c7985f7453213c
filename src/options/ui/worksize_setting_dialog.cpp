/*
 * Shows a slider, its value and a message on a single settings page. A move of the slider goes to
 * the model, and the page then fills its controls again from the model, so the number and the
 * message are the model's own and not worked out here. The dialog around it sets the window's
 * size, places the page and the buttons and gives access to the page's controls.
 */
#include "options/ui/worksize_setting_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

namespace marvok {

class WorkSize_Setting_Dialog::Page : public Settings_Page_Widget {
public:
    Page(WorkSize_Setting_Model& model, QWidget* parent)
        : Settings_Page_Widget(parent),
          model_(model),
          slider_(new QSlider(Qt::Horizontal, this)),
          value_(new QLabel(this)),
          mm_(new QLabel(QStringLiteral("[mm]"), this)),
          message_(new QLabel(this)) {
        slider_->setObjectName(QStringLiteral("sliderWorkSize"));
        slider_->setTickPosition(QSlider::TicksBelow);
        value_->setObjectName(QStringLiteral("labWorkSize_Value"));
        value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mm_->setObjectName(QStringLiteral("labWorkSize_Setting_mm"));
        message_->setObjectName(QStringLiteral("labWorkSize_Setting1"));
        message_->setWordWrap(true);
        message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Frame_Dialog::Place(message_, 240, 120, 4920, 480);
        Frame_Dialog::Place(slider_, 240, 660, 3720, 480);
        Frame_Dialog::Place(value_, 4020, 720, 600, 255);
        Frame_Dialog::Place(mm_, 4680, 720, 600, 255);
        // Dragging, keys and wheel all arrive here, a drag with each new value, since a QSlider
        // tracks its handle by default.
        connect(slider_, &QSlider::valueChanged, this, [this](int value) {
            model_.sliderWorkSize_Scroll(value);
            // The page's own Show_Model, not the window's: the states of the buttons are not read
            // again on a move.
            Show_Model();
        });
    }

    void Show_Model() override {
        const WorkSize_Setting_Model::Slider& s = model_.sliderWorkSize();
        {
            // New limits can shift the slider's value; unblocked, that would reach the model as a
            // choice of the operator.
            const QSignalBlocker blocker(slider_);
            slider_->setMaximum(s.Max);
            slider_->setMinimum(s.Min);
            slider_->setTickInterval(s.TickFrequency);
            slider_->setSingleStep(s.SmallChange);
            slider_->setPageStep(s.LargeChange);
            // Last, because the value is limited to the range in force: a fresh QSlider runs from
            // 0 to 99, so 150 set before the limits would become 99.
            slider_->setValue(s.Value);
        }
        slider_->setVisible(s.Visible);
        value_->setText(QString::fromStdString(model_.labWorkSize_Value()));
        message_->setText(QString::fromStdString(model_.labWorkSize_Setting1()));
    }

    WorkSize_Setting_Model& model_;
    QSlider* slider_;
    QLabel* value_;
    QLabel* mm_;
    QLabel* message_;
};

WorkSize_Setting_Dialog::WorkSize_Setting_Dialog(Definition& d, Services& s, WorkSize_Setting_Model& model,
                                                 QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), page_(new Page(model, this)) {
    Set_Single_Page(page_);
    Set_Client_Size(5400, 1980);
    // The page takes the upper 1260 of the 1980 twips; the buttons, 315 high from 1500, end at
    // 1815, inside the window.
    Place(page_, 0, 0, 5400, 1260);
    Place_Buttons(1800, 3000, 4200, 1500);
    if (cmdFixed() != nullptr) cmdFixed()->setToolTip(QStringLiteral("設定を規定値にする"));
}

QSlider* WorkSize_Setting_Dialog::sliderWorkSize() const { return page_->slider_; }
QLabel* WorkSize_Setting_Dialog::labWorkSize_Value() const { return page_->value_; }
QLabel* WorkSize_Setting_Dialog::labWorkSize_Setting_mm() const { return page_->mm_; }
QLabel* WorkSize_Setting_Dialog::labWorkSize_Setting1() const { return page_->message_; }

}  // namespace marvok
