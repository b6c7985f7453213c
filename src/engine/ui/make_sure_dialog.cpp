#include "engine/ui/make_sure_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStringList>

#include "common/ui/qt_form_window.h"

namespace marvok {

namespace {

namespace design = make_sure_design;

// Designed geometry in twips, relative to each control's container.
constexpr int Mark_Left = 240, Mark_Width = 195, Mark_Height = 255;
constexpr int Message_Left = 480, Message_Width = 7452;
constexpr int Frame_Left = 120, Frame_Top = 120, Frame_Width = 8052;
constexpr int Condition_Left = 120, Condition_Width = 7812;
// As tall as the buttons beside it: the box and its caption need a line of the font.
constexpr int Check_Left = 360, Check_Width = 2895, Check_Height = design::Button_Height;
constexpr int OK_Left = 5880, Cancel_Left = 7200, Button_Width = 975;

// The layout was designed for a small proportional Japanese dialog font:
// two lines fit each message label and the condition text one line. A
// proportional gothic is preferred where it is installed.
constexpr int Font_Pixel_Size = 12;
const QStringList Font_Families{QStringLiteral("IPAPGothic"), QStringLiteral("IPA Pゴシック")};

QString Display_Text(const std::string& text) {
    QString t = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QLabel* Make_Label(QWidget* parent, const QString& text, const QString& tooltip) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setToolTip(tooltip);
    return label;
}

}  // namespace

Make_Sure_Dialog::Make_Sure_Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("確認"));
    setModal(true);
    QFont f = font();
    f.setFamilies(Font_Families + f.families());
    f.setPixelSize(Font_Pixel_Size);
    setFont(f);

    frame_sure_message_ = new QGroupBox(this);
    frame_sure_message_->setToolTip(QStringLiteral("編集に伴う、前後の加工の終点･始点の処理方法"));

    target_ = Make_Pair(design::Target_Top, design::Target_Message_Height, "編集対象の確認");
    end_side_ = Make_Pair(design::End_Side_Top, design::Message_Height, "編集対象の加工の前の加工の終点の処理");
    start_side_ = Make_Pair(design::Start_Side_Top, design::Message_Height, "編集対象の加工の後の加工の始点の処理");
    general_ = Make_Pair(design::General_Top, design::Message_Height, "編集に伴う処理方法の確認");

    frameConditionChange_ = new QGroupBox(frame_sure_message_);
    frameConditionChange_->setToolTip(QStringLiteral("設定変更方法"));
    labConditionChange_ = Make_Label(
        frameConditionChange_,
        QStringLiteral("条件を変更するには[ｷｬﾝｾﾙ]ﾎﾞﾀﾝを押した後、[設定][編集(･･･)詳細設定]で変更してください。"),
        QStringLiteral("設定変更方法"));
    Set_Twip_Geometry(labConditionChange_, 120, 270, 6975, 255);

    CheckNotDisplay_ = new QCheckBox(QStringLiteral("今後、このﾒｯｾｰｼﾞは表示しない。"), this);
    CheckNotDisplay_->setToolTip(QStringLiteral("確認ﾒｯｾｰｼﾞの表示/非表示"));
    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setToolTip(QStringLiteral("編集を確定"));
    cmdOK_->setDefault(true);
    cmdCancel_ = new QPushButton(QStringLiteral("ｷｬﾝｾﾙ"), this);
    cmdCancel_->setToolTip(QStringLiteral("編集をｷｬﾝｾﾙ"));
    setTabOrder(cmdOK_, cmdCancel_);
    setTabOrder(cmdCancel_, CheckNotDisplay_);

    connect(cmdOK_, &QPushButton::clicked, this, [this] {
        choice_ = Make_Sure_Choice::OK;
        accept();
    });
    connect(cmdCancel_, &QPushButton::clicked, this, [this] {
        choice_ = Make_Sure_Choice::Cancel;
        reject();
    });

    Apply_Layout(Make_Sure_Layout{});
}

Make_Sure_Dialog::Pair Make_Sure_Dialog::Make_Pair(int top_twip, int message_height_twip, const char* tooltip) {
    Pair pair;
    const QString tip = QString::fromUtf8(tooltip);
    pair.Mark = Make_Label(frame_sure_message_, QStringLiteral("●"), tip);
    pair.Message = Make_Label(frame_sure_message_, QString(), tip);
    pair.Message->setWordWrap(true);
    pair.Message_Height_twip = message_height_twip;
    Set_Twip_Geometry(pair.Mark, Mark_Left, top_twip, Mark_Width, Mark_Height);
    Set_Twip_Geometry(pair.Message, Message_Left, top_twip, Message_Width, message_height_twip);
    return pair;
}

void Make_Sure_Dialog::Place_Pair(Pair& pair, const Make_Sure_Pair_Layout& layout) {
    Set_Twip_Geometry(pair.Mark, Mark_Left, layout.Top, Mark_Width, Mark_Height);
    Set_Twip_Geometry(pair.Message, Message_Left, layout.Top, Message_Width, pair.Message_Height_twip);
    pair.Message->setText(Display_Text(layout.Text));
    pair.Mark->setVisible(layout.Visible);
    pair.Message->setVisible(layout.Visible);
}

void Make_Sure_Dialog::Apply_Layout(const Make_Sure_Layout& layout) {
    frame_sure_message_->setTitle(Display_Text(layout.Frame_Caption));
    Set_Twip_Geometry(frame_sure_message_, Frame_Left, Frame_Top, Frame_Width, layout.Frame_Height);
    Place_Pair(target_, layout.Target);
    Place_Pair(end_side_, layout.End_Side);
    Place_Pair(start_side_, layout.Start_Side);
    Place_Pair(general_, layout.General);
    Set_Twip_Geometry(frameConditionChange_, Condition_Left, layout.Condition_Top, Condition_Width,
                      design::Condition_Frame_Height);
    frameConditionChange_->setVisible(layout.Condition_Visible);
    Set_Twip_Geometry(CheckNotDisplay_, Check_Left, layout.Buttons_Top, Check_Width, Check_Height);
    Set_Twip_Geometry(cmdOK_, OK_Left, layout.Buttons_Top, Button_Width, design::Button_Height);
    Set_Twip_Geometry(cmdCancel_, Cancel_Left, layout.Buttons_Top, Button_Width, design::Button_Height);
    setFixedSize(Layout_Pixels(design::Client_Width), Layout_Pixels(layout.Window_Height - Non_Client_Height_twip));
}

Make_Sure_Answer Make_Sure_Dialog::Answer() const { return {choice_, CheckNotDisplay_->isChecked()}; }

void Make_Sure_Dialog::keyPressEvent(QKeyEvent* event) {
    // No button answers Esc.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Make_Sure_Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cmdOK_->setFocus(Qt::OtherFocusReason);
}

}  // namespace marvok
