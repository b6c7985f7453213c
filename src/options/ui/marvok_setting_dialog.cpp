#include "options/ui/marvok_setting_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabWidget>

#include <algorithm>

#include "options/ui/dialog_widgets.h"

namespace marvok {

namespace {

constexpr int Client_Width = 9480, Client_Height = 11685;
constexpr int Row_Height = 240;
constexpr int Frame_Height = 8775, First_Row_Top = 240;

// The step from one check box to the next: the given one, or more when
// that leaves the lower part of the frame empty, so that a short column
// fills its frame as a long one does.
int Row_Step(int step, std::size_t rows) {
    if (rows < 2) return step;
    const int filling = (Frame_Height - 2 * First_Row_Top - Row_Height) / static_cast<int>(rows - 1);
    return std::max(step, filling);
}

QString Display_Text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

// One tab: a frame holding a column of check boxes at Left 120, the first at
// Top 240 and each at least `step` twips below the one before, spread down
// to the frame's foot.
class Marvok_Setting_Dialog::Page : public Settings_Page_Widget {
public:
    Page(Marvok_Setting_Dialog& dialog, const std::vector<Check_Box_Row>& rows, int step, const char* frame_name,
         std::vector<QCheckBox*>& boxes, bool basic)
        : dialog_(dialog), basic_(basic), boxes_(boxes) {
        auto* frame = new QGroupBox(this);
        frame->setObjectName(QString::fromUtf8(frame_name));
        Frame_Dialog::Place(frame, 60, 60, 9015, Frame_Height);
        const int row_step = Row_Step(step, rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            QCheckBox* box = Make_Check_Box(rows[i], frame);
            Frame_Dialog::Place(box, 120, First_Row_Top + row_step * static_cast<int>(i), 8775, Row_Height);
            const int row = static_cast<int>(i);
            connect(box, &QCheckBox::clicked, this, [this, row](bool ticked) {
                if (basic_) dialog_.model_.Set_Basic_Value(row, ticked);
                else dialog_.model_.Set_Reg_Value(row, ticked);
                dialog_.Show_Model();
            });
            boxes_.push_back(box);
        }
    }

    void Show_Model() override {
        const Marvok_Setting_Model& m = dialog_.model_;
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const int row = static_cast<int>(i);
            const QSignalBlocker blocker(boxes_[i]);
            boxes_[i]->setChecked(basic_ ? m.Basic_Value(row) : m.Reg_Value(row));
            if (basic_) boxes_[i]->setEnabled(m.Basic_Enabled(row));
        }
    }

private:
    Marvok_Setting_Dialog& dialog_;
    bool basic_;
    std::vector<QCheckBox*>& boxes_;
};

Marvok_Setting_Dialog::Marvok_Setting_Dialog(Definition& d, Services& s, Marvok_Setting_Model& model,
                                             QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), model_(model) {
    Set_Client_Size(Client_Width, Client_Height);

    auto* message = new QGroupBox(this);
    message->setObjectName(QStringLiteral("frame_Marvok_Setting_Message"));
    Place(message, 120, 120, 9255, 1455);
    auto* icon = new QLabel(message);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Place(icon, 120, 240, 480, 480);
    label_ = new QLabel(message);
    label_->setObjectName(QStringLiteral("lab_Marvok_Setting"));
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(true);
    Place(label_, 720, 195, 8415, 1170);

    QTabWidget* tabs = Make_Tabs(120, 1800, 9285, 9285);
    tabs->setObjectName(QStringLiteral("tab_Marvok_Setting"));
    Add_Tab(new Page(*this, Marvok_Setting_Model::Basic_Rows(), 300, "frame_Marvok_BasicSetting", basic_, true),
            QStringLiteral("基本動作"));
    auto* reg_page = new Page(*this, Marvok_Setting_Model::Reg_Rows(), 240, "Frame1", reg_, false);
    // The menu paths line up only in a fixed-pitch font.
    QFont fixed = reg_page->font();
    fixed.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), QStringLiteral("monospace")});
    fixed.setStyleHint(QFont::Monospace);
    for (QCheckBox* box : reg_) box->setFont(fixed);
    Add_Tab(reg_page, QStringLiteral("起動時のﾚｼﾞｽﾄﾘ読み込み項目"));

    Place_Buttons(5760, 7080, 8400, 11235);
}

void Marvok_Setting_Dialog::Show_Dialog_Model() { label_->setText(Display_Text(model_.lab_Marvok_Setting())); }

}  // namespace marvok
