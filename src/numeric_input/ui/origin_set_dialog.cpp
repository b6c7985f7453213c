/*
 * Builds the window for setting the machining origin and keeps its controls in step with the
 * model. Text typed in a box goes straight to the model, while a click on an option button runs
 * the model's click method and then Show_Model, which copies texts, selections, caption and
 * enabled state back to the controls. An inner page holds the controls; the dialog around it
 * places the page, sets the tab order and turns Enter into a focus move while the model asks for
 * it.
 */
#include "numeric_input/ui/origin_set_dialog.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "common/ui/focus_helpers.h"

namespace marvok {

namespace {

const QString Values_Tip = QStringLiteral("変位/座標を設定");
const QString Method_Tip = QStringLiteral("加工原点の設定方法");
const QString Data_Tip = QStringLiteral("既に入力済みのﾃﾞｰﾀの処理");

// The parent takes ownership of the frame. The name is read as Latin-1, so Japanese text belongs
// in the caption or the tip, not there.
QGroupBox* Frame(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setToolTip(tip);
    return frame;
}

}  // namespace

// The page's members are public because the dialog reaches into them for its event filter, its tab
// order and its accessors.
class Origin_Set_Dialog::Page : public Settings_Page_Widget {
public:
    Page(Origin_Set_Form_Model& model, QWidget* parent)
        : Settings_Page_Widget(parent),
          model_(model),
          method_frame_(Frame(this, "frameDisplacementCoordinatesSet", Method_Tip, Method_Tip)),
          values_frame_(Frame(this, "frameDisplacementCoordinates", QStringLiteral("変位/座標[㎜]"), Values_Tip)),
          data_frame_(Frame(this, "frameMoveSet", QStringLiteral("加工原点の移動にともなう、既に入力済みのﾃﾞｰﾀの処理"),
                            Data_Tip)),
          x_(new QLineEdit(values_frame_)),
          y_(new QLineEdit(values_frame_)),
          x_label_(new QLabel(QStringLiteral("X"), values_frame_)),
          y_label_(new QLabel(QStringLiteral("Y"), values_frame_)),
          method_(new Option_Button_Array(this)),
          move_(new Option_Button_Array(this)) {
        // Each frame is 6360 wide at 120, which leaves 120 free at the right of the 6600 wide
        // page. The frames end at 1020, 1875 and 2880, within the page's height of 3000.
        Frame_Dialog::Place(method_frame_, 120, 120, 6360, 900);
        // The index given to Add is the one Clicked reports and Show_Model compares with the
        // model: 0 is a displacement from the current origin, 1 a coordinate from the table's
        // lower left corner.
        Frame_Dialog::Place(
            method_->Add(0, QStringLiteral("現在の加工原点からの変位で設定する。"), Method_Tip, method_frame_), 240,
            300, 6000, 255);
        Frame_Dialog::Place(method_->Add(1, QStringLiteral("加工台の左下端からの絶対値(座標)で設定する。"),
                                         Method_Tip, method_frame_),
                            240, 570, 6000, 255);

        Frame_Dialog::Place(values_frame_, 120, 1140, 6360, 735);
        // Starting from the box's own font keeps its size and style; just the families change,
        // with a generic fixed-pitch one as the last resort.
        QFont fixed = x_->font();
        fixed.setFamilies({QStringLiteral("IPAGothic"), QStringLiteral("IPAゴシック"), QStringLiteral("monospace")});
        for (QLineEdit* box : {x_, y_}) {
            box->setFont(fixed);
            box->setToolTip(Values_Tip);
        }
        x_->setObjectName(QStringLiteral("XDisplacementCoordinates"));
        y_->setObjectName(QStringLiteral("YDisplacementCoordinates"));
        x_label_->setObjectName(QStringLiteral("labXDisplacementCoordinates"));
        y_label_->setObjectName(QStringLiteral("labYDisplacementCoordinates"));
        x_label_->setToolTip(Values_Tip);
        y_label_->setToolTip(Values_Tip);
        Frame_Dialog::Place(x_label_, 360, 345, 240, 255);
        Frame_Dialog::Place(x_, 660, 300, 2100, 330);
        Frame_Dialog::Place(y_label_, 3240, 345, 240, 255);
        Frame_Dialog::Place(y_, 3540, 300, 2100, 330);

        Frame_Dialog::Place(data_frame_, 120, 1980, 6360, 900);
        Frame_Dialog::Place(
            move_->Add(0, QStringLiteral("入力済みのﾃﾞｰﾀを、加工原点と共に移動させる。"), Data_Tip, data_frame_), 240,
            300, 6000, 255);
        Frame_Dialog::Place(
            move_->Add(1, QStringLiteral("加工原点のみ移動し、入力済みのﾃﾞｰﾀは移動しない。"), Data_Tip, data_frame_),
            240, 570, 6000, 255);

        // textEdited fires for the operator's typing and not for setText, so text written by
        // Show_Model does not come back to the model as an edit.
        connect(x_, &QLineEdit::textEdited, this, [this](const QString& text) {
            model_.Set_XDisplacementCoordinates(text.toStdString());
        });
        connect(y_, &QLineEdit::textEdited, this, [this](const QString& text) {
            model_.Set_YDisplacementCoordinates(text.toStdString());
        });
        // Show_Model after the click brings the caption and the data frame's enabled state up to
        // date along with the selection.
        connect(method_, &Option_Button_Array::Clicked, this, [this](int index) {
            model_.optDisplacementCoordinates_Click(static_cast<int16_t>(index));
            Show_Model();
        });
        connect(move_, &Option_Button_Array::Clicked, this, [this](int index) {
            model_.optMove_Click(static_cast<int16_t>(index));
            Show_Model();
        });
    }

    void Show_Model() override {
        for (auto [box, text] : {std::pair{x_, &model_.XDisplacementCoordinates()},
                                 std::pair{y_, &model_.YDisplacementCoordinates()}}) {
            const QString shown = QString::fromStdString(*text);
            // Setting the same text again would still move the cursor to the end and drop the
            // selection and undo history, so an unchanged box is left alone.
            if (box->text() == shown) continue;
            // The blocker lasts for one pass of the loop and keeps the box from signalling a
            // change that came from the model.
            const QSignalBlocker blocker(box);
            box->setText(shown);
        }
        // Both buttons are set on each pass, so the old choice is cleared as the new one is shown.
        // A model value other than 0 or 1 leaves neither selected.
        for (int k = 0; k < 2; ++k) {
            method_->Show_Selected(k, model_.optDisplacementCoordinates() == k);
            move_->Show_Selected(k, model_.optMove() == k);
        }
        data_frame_->setEnabled(model_.frameMoveSet_Enabled());
        values_frame_->setTitle(QString::fromStdString(model_.frameDisplacementCoordinates_Caption()));
    }

    // A refused value leaves the focus where it is.
    void Focus_Control(int) override {}

    Origin_Set_Form_Model& model_;
    // Members are initialised in this order, whatever the constructor's list says. The frames must
    // stay ahead of the boxes and labels, which take values_frame_ as their parent.
    QGroupBox* method_frame_;
    QGroupBox* values_frame_;
    QGroupBox* data_frame_;
    QLineEdit* x_;
    QLineEdit* y_;
    QLabel* x_label_;
    QLabel* y_label_;
    Option_Button_Array* method_;
    Option_Button_Array* move_;
};

// page_ is declared before model_ and so is built first; it must be given the parameter, since the
// member reference is not bound yet.
Origin_Set_Dialog::Origin_Set_Dialog(Definition& d, Services& s, Origin_Set_Form_Model& model, QWidget* main_window)
    : Settings_Dialog_Window(d, s, model, main_window), page_(new Page(model, this)), model_(model) {
    Set_Single_Page(page_);
    Set_Client_Size(6600, 3540);
    Place(page_, 0, 0, 6600, 3000);
    Place_Buttons(-1, 4200, 5400, 3060);
    // The dialog has no default button: Enter presses only a button that
    // has the focus.
    cmdOK()->setDefault(false);
    cmdOK()->setAutoDefault(true);
    cmdCancel()->setAutoDefault(true);
    // The filter also sits on OK and Cancel, so while Enter moves the focus it does not press
    // them. The option buttons are not watched.
    for (QWidget* w : std::initializer_list<QWidget*>{page_->x_, page_->y_, cmdOK(), cmdCancel()})
        w->installEventFilter(this);
    // Top to bottom: the method, the values, the data, then the buttons.
    const std::initializer_list<QWidget*> order{page_->method_->Button(0), page_->method_->Button(1), page_->x_,
                                                page_->y_,                 page_->move_->Button(0),   page_->move_->Button(1),
                                                cmdOK(),                   cmdCancel()};
    QWidget* previous = nullptr;
    for (QWidget* w : order) {
        // Each call puts one widget directly after another, so the pairs have to be linked from
        // first to last for the whole chain to hold.
        if (previous != nullptr) setTabOrder(previous, w);
        previous = w;
    }
}

bool Origin_Set_Dialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && key->modifiers() == Qt::NoModifier && model_.Return_Key_Moves_Focus()) {
            // The cast relies on the filter being installed on widgets, as the constructor does.
            Send_Tab(static_cast<QWidget*>(watched));
            // Returning true ends the key press here; otherwise the box or button would also act
            // on the Enter that has just moved the focus.
            return true;
        }
    }
    return Settings_Dialog_Window::eventFilter(watched, event);
}

QLineEdit* Origin_Set_Dialog::XDisplacementCoordinates() const { return page_->x_; }
QLineEdit* Origin_Set_Dialog::YDisplacementCoordinates() const { return page_->y_; }
Option_Button_Array& Origin_Set_Dialog::optMove() const { return *page_->move_; }
Option_Button_Array& Origin_Set_Dialog::optDisplacementCoordinates() const { return *page_->method_; }
QGroupBox* Origin_Set_Dialog::frameMoveSet() const { return page_->data_frame_; }
QGroupBox* Origin_Set_Dialog::frameDisplacementCoordinates() const { return page_->values_frame_; }
QGroupBox* Origin_Set_Dialog::frameDisplacementCoordinatesSet() const { return page_->method_frame_; }

}  // namespace marvok
