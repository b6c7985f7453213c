/*
 * Shows the edit adjustment choices on one page per edit kind and sends each click to the model.
 * The pages share the dialog's option arrays, each using its own range of indexes, so one
 * connection per array serves all tabs. A click passes the array index to a model method, and the
 * dialog then shows the model again, which corrects the buttons Qt toggled by itself. The arrays
 * must exist before the pages, because each page's constructor fills them and also stores its
 * frames in the dialog.
 */
#include "options/ui/edit_details_option_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace marvok {

namespace {

// Width of the option captions inside their frames, in twips.
constexpr int Caption_Width = 8400;
// A button's index is its kind times the number of codes, plus the code. For kind 2, the end-point
// and start-point buttons are 6 to 8, and the range buttons are 4 and 5.
constexpr int Codes_Per_Point = 3;
constexpr int Codes_Per_Group = 2;

QString Text(const std::string& text) { return QString::fromStdString(text); }

QGroupBox* Make_Frame(const QString& caption, const QString& tool_tip, QWidget* parent) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setToolTip(tool_tip);
    // The layout installs itself on the frame, which then owns it. Later code adds children
    // through the frame's layout(), which would be null without this line.
    new QVBoxLayout(frame);
    return frame;
}

}  // namespace

// One tab: a page of one edit kind. Its widgets show the model's choices of
// that kind; the option arrays are the dialog's, shared by the five pages.
class Edit_Details_Option_Dialog::Page : public Settings_Page_Widget {
public:
    Page(Edit_Details_Option_Dialog& dialog, int kind) : dialog_(dialog), kind_(kind) {
        const Edit_Kind_Captions& c = Edit_Kind_Caption(kind);
        auto* layout = new QVBoxLayout(this);
        QGroupBox* whole = Make_Frame(QString::fromUtf8(c.Frame), QString::fromUtf8(c.Frame_Tool_Tip), this);
        whole->setObjectName(QStringLiteral("frameEditDatails%1").arg(kind));
        layout->addWidget(whole);

        QGroupBox* group = Make_Frame(QString::fromUtf8(c.Group_Frame), QString::fromUtf8(c.Group_Tool_Tip), whole);
        group->setObjectName(QStringLiteral("frameEditGroup%1").arg(kind));
        Add_Option(*dialog.group_, Codes_Per_Group * kind, QString::fromUtf8(c.Group_Single),
                   QString::fromUtf8(c.Group_Tool_Tip), group);
        Add_Option(*dialog.group_, Codes_Per_Group * kind + 1, QString::fromUtf8(c.Group_Whole),
                   QString::fromUtf8(c.Group_Tool_Tip), group);
        whole->layout()->addWidget(group);

        const QString end_tip = QStringLiteral("終点の処理");
        // Code -1 asks for the caption of the frame itself; codes 0 to 2 give those of its
        // options.
        QGroupBox* end = Make_Frame(Text(Joining_Caption(Joining_Side::End_Point, kind, -1)), end_tip, whole);
        end->setObjectName(QStringLiteral("frameEditEndPointAdjust%1").arg(kind));
        for (int n = 0; n < Codes_Per_Point; ++n)
            Add_Option(*dialog.end_, Codes_Per_Point * kind + n, Text(Joining_Caption(Joining_Side::End_Point, kind, n)),
                       end_tip, end);
        whole->layout()->addWidget(end);
        dialog.end_frames_[static_cast<std::size_t>(kind)] = end;

        const QString start_tip = QStringLiteral("始点の処理");
        QGroupBox* start = Make_Frame(Text(Joining_Caption(Joining_Side::Start_Point, kind, -1)), start_tip, whole);
        start->setObjectName(QStringLiteral("frameEditStartPointAdjust%1").arg(kind));
        for (int n = 0; n < Codes_Per_Point; ++n)
            Add_Option(*dialog.start_, Codes_Per_Point * kind + n,
                       Text(Joining_Caption(Joining_Side::Start_Point, kind, n)), start_tip, start);
        whole->layout()->addWidget(start);
        dialog.start_frames_[static_cast<std::size_t>(kind)] = start;

        // Only kind 0 has this extra frame, so its two buttons use the plain indexes 0 and 1 with
        // no kind offset.
        if (kind == 0) {
            const QString tip = QStringLiteral("始点･終点の処理");
            QGroupBox* adjust = Make_Frame(QStringLiteral("削除後の始点と終点の処理"), tip, whole);
            adjust->setObjectName(QStringLiteral("frameEditDeleteAdjust"));
            Add_Option(*dialog.delete_, 0, QStringLiteral("削除した加工の前の加工の終点を処理の対象とする。"), tip,
                       adjust);
            Add_Option(*dialog.delete_, 1, QStringLiteral("削除した加工の後の加工の始点を処理の対象とする。"), tip,
                       adjust);
            whole->layout()->addWidget(adjust);
        }
        // The cast holds because Make_Frame gives every frame a QVBoxLayout. The stretch takes the
        // spare height, keeping the frames together at the top on pages with less content.
        static_cast<QVBoxLayout*>(whole->layout())->addStretch(1);
    }

    void Show_Model() override {
        const Edit_Details_Option_Model& m = dialog_.model_;
        for (int n = 0; n < Codes_Per_Point; ++n) {
            // Each button is set, not just the chosen one, so stale ticks are cleared. With kind 2
            // and end-point code 1, button 7 is ticked and 6 and 8 are cleared; a code outside 0
            // to 2 would leave all three clear.
            dialog_.end_->Show_Selected(Codes_Per_Point * kind_ + n, m.End_Point_Code(kind_) == n);
            dialog_.start_->Show_Selected(Codes_Per_Point * kind_ + n, m.Start_Point_Code(kind_) == n);
        }
        for (int n = 0; n < Codes_Per_Group; ++n)
            dialog_.group_->Show_Selected(Codes_Per_Group * kind_ + n, m.Group_Code(kind_) == n);
        // The remaining state belongs to the kind 0 page alone, including whether its end-point
        // and start-point frames are enabled.
        if (kind_ != 0) return;
        for (int n = 0; n < Codes_Per_Group; ++n) dialog_.delete_->Show_Selected(n, m.Delete_Adjust_Code() == n);
        dialog_.end_frames_[0]->setEnabled(m.frameEditEndPointAdjust_Delete_Enabled());
        dialog_.start_frames_[0]->setEnabled(m.frameEditStartPointAdjust_Delete_Enabled());
    }

private:
    static void Add_Option(Option_Button_Array& array, int index, const QString& caption, const QString& tool_tip,
                           QGroupBox* frame) {
        // A radio button does not wrap its caption, so the line breaks are put in before the
        // button is made.
        const QString wrapped = Wrapped_Caption(caption, frame->font(), Layout_Pixels(Caption_Width));
        frame->layout()->addWidget(array.Add(index, wrapped, tool_tip, frame));
    }

    Edit_Details_Option_Dialog& dialog_;
    int kind_;
};

Edit_Details_Option_Dialog::Edit_Details_Option_Dialog(Definition& d, Services& s, Edit_Details_Option_Model& model,
                                                       QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window),
      model_(model),
      end_(new Option_Button_Array(this)),
      start_(new Option_Button_Array(this)),
      group_(new Option_Button_Array(this)),
      delete_(new Option_Button_Array(this)) {
    cmdOK()->setToolTip(QStringLiteral("設定を適応"));
    cmdFixed()->setToolTip(QStringLiteral("現在のﾀﾌﾞの設定を規定値にする"));
    QTabWidget* tabs = Make_Tabs(0, 0, 0, 0);
    tabs->setObjectName(QStringLiteral("tabEditDetails"));
    // Pages are added in kind order, and each registers its buttons in the shared arrays as it is
    // built.
    for (int k = 0; k < Edit_Kind_Count; ++k)
        Add_Tab(new Page(*this, k), QString::fromUtf8(Edit_Kind_Caption(k).Tab));

    check_all_ = new QCheckBox(QStringLiteral("全ての編集に、この設定を適応する。"), this);
    check_all_->setObjectName(QStringLiteral("CheckAllEditAdjust"));
    check_all_->setToolTip(QStringLiteral("全てのﾀﾌﾞの編集にこのﾀﾌﾞの設定を適応する"));
    // The clicked signal comes from the user's action and not from setChecked, so showing the
    // model cannot call back into this handler.
    connect(check_all_, &QCheckBox::clicked, this, [this](bool ticked) {
        model_.Set_CheckAllEditAdjust(ticked);
        Show_Model();
    });
    Connect(end_, &Edit_Details_Option_Model::Select_optEditEndPointAdjust);
    Connect(start_, &Edit_Details_Option_Model::Select_optEditStartPointAdjust);
    Connect(group_, &Edit_Details_Option_Model::Select_optEditGroup);
    Connect(delete_, &Edit_Details_Option_Model::Select_optEditDeleteAdjust);

    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(tabs);
    layout->addWidget(check_all_);
    layout->addLayout(Button_Row());
}

// The member pointer is captured by value, so it outlives this call. The model receives the array
// index unchanged, with the kind still encoded in it: end-point index 7 means kind 2, code 1.
void Edit_Details_Option_Dialog::Connect(Option_Button_Array* array,
                                         void (Edit_Details_Option_Model::*select)(int)) {
    connect(array, &Option_Button_Array::Clicked, this, [this, select](int index) {
        (model_.*select)(index);
        Show_Model();
    });
}

void Edit_Details_Option_Dialog::Show_Dialog_Model() {
    // The check box is created after the tabs and is null until then, so this must not run while
    // the pages are being added.
    const QSignalBlocker blocker(check_all_);
    check_all_->setChecked(model_.CheckAllEditAdjust());
}

}  // namespace marvok
