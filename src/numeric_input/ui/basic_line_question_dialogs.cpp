/*
 * Lays out two question windows at fixed coordinates and wires each button to a model held by
 * reference, so the models must outlive the windows. A click first reaches the model; the window
 * then asks the model whether it is closed or hidden and calls Finish only if so, which leaves the
 * model to decide if a press ends the showing. Finish gets Accepted whichever button was pressed,
 * cancel included, so the answer has to be read from the model and not from the dialog result.
 */
#include "numeric_input/ui/basic_line_question_dialogs.h"

#include <QLabel>
#include <QPushButton>

namespace marvok {

namespace {

QLabel* Question_Label(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, const char* tool_tip) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(QString::fromUtf8(tool_tip));
    // Neither question has a default button; Enter presses the button that
    // has the focus.
    button->setAutoDefault(true);
    return button;
}

}  // namespace

// Only CR LF pairs are shortened: "A", CR, LF, "B" is four characters and becomes three. A lone CR
// or LF stays as it is.
QString Question_Label_Text(const std::string& text) {
    QString shown = QString::fromStdString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// ---- The move question --------------------------------------------------------

Make_Sure_BasicLine_Edit_Dialog::Make_Sure_BasicLine_Edit_Dialog(Definition& d, Services& s,
                                                                 Make_Sure_BasicLine_Edit_Model& model)
    : Frame_Dialog(d, s, Dialog_Kind::Make_Sure_BasicLine_Edit, nullptr),
      model_(model),
      label_(Question_Label(this, "lab_Make_Sure_BasicLine_Edit")) {
    constexpr int Client_Width = 7680;
    constexpr int Button_Width = 1680;
    constexpr int Button_Gap = 160;
    constexpr int Buttons_Top = 2280;
    Set_Client_Size(Client_Width, 2880);
    Place(label_, 240, 180, 7200, 1980);
    for (std::size_t k = 0; k < Move_Answer_Buttons.size(); ++k) {
        const Move_Answer_Button& row = Move_Answer_Buttons[k];
        buttons_[k] = Button(this, row.Name, QString::fromUtf8(row.Caption), row.Tool_Tip);
        // The step is 1680 + 160 = 1840, so four buttons start at 240, 2080, 3920 and 5760. The
        // last one ends at 7440, which leaves the same 240 margin on the right of the 7680 wide
        // client area.
        Place(buttons_[k], 240 + static_cast<int>(k) * (Button_Width + Button_Gap), Buttons_Top, Button_Width, 375);
        // k is captured by value because the loop has long ended when a click comes. It is also
        // the answer number the model receives, so reordering Move_Answer_Buttons changes what
        // each press means to the model.
        connect(buttons_[k], &QPushButton::clicked, this, [this, k] {
            model_.Answer_Click(static_cast<int>(k), Form());
            if (model_.Closed()) Finish(QDialog::Accepted);
        });
    }
}

void Make_Sure_BasicLine_Edit_Dialog::Form_Load() {
    // Has Qt settle the style, font and palette of the window and its children now, before the
    // model gets the form, and not at the first show.
    ensurePolished();
    model_.Form_Load(Form());
}

void Make_Sure_BasicLine_Edit_Dialog::Set_Question(const std::string& question) {
    // The model keeps the question with its CR LF line ends; only the label gets the converted
    // text.
    model_.Set_Question(question);
    label_->setText(Question_Label_Text(question));
}

// ---- The add-or-change question ----------------------------------------------------

BasicLine_AdditionEdit_Dialog::BasicLine_AdditionEdit_Dialog(Definition& d, Services& s,
                                                             BasicLine_AdditionEdit_Model& model, QWidget* main_window)
    : Frame_Dialog(d, s, Dialog_Kind::BasicLine_AdditionEdit, main_window),
      model_(model),
      label_(Question_Label(this, "labBasicLineAdditionEdit")),
      addition_(Button(this, "cmdAddition", QStringLiteral("Addition"), "新たな補助線として追加")),
      edit_(Button(this, "cmdEdit", QStringLiteral("Edit"), "補助線の座標を変更")),
      cancel_(Button(this, "cmdCancel", QStringLiteral("ｷｬﾝｾﾙ"), "補助線の追加･変更をｷｬﾝｾﾙ")) {
    Set_Client_Size(7080, 2760);
    Place(label_, 240, 180, 6600, 1920);
    // Each button is 1215 wide with a gap of 120: 2955 + 1215 = 4170, and the next starts at 4290.
    // The last ends at 6840, level with the right edge of the label.
    Place(addition_, 2955, 2220, 1215, 375);
    Place(edit_, 4290, 2220, 1215, 375);
    Place(cancel_, 5625, 2220, 1215, 375);
    connect(addition_, &QPushButton::clicked, this, [this] {
        model_.cmdAddition_Click();
        Answered();
    });
    connect(edit_, &QPushButton::clicked, this, [this] {
        model_.cmdEdit_Click();
        Answered();
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        model_.cmdCancel_Click();
        Answered();
    });
}

void BasicLine_AdditionEdit_Dialog::Form_Load() {
    ensurePolished();
    model_.Form_Load(Form());
}

void BasicLine_AdditionEdit_Dialog::Form_Set(const std::string& x_y, int16_t basic_line_list_index) {
    model_.Form_Set(x_y, basic_line_list_index);
    Show_Model();
}

// Copies the texts and the state of the Edit button from the model. The captions given in the
// constructor last only until this runs, so a change in the model needs another call to be seen.
void BasicLine_AdditionEdit_Dialog::Show_Model() {
    label_->setText(Question_Label_Text(model_.labBasicLineAdditionEdit()));
    addition_->setText(QString::fromStdString(model_.cmdAddition_Caption()));
    edit_->setText(QString::fromStdString(model_.cmdEdit_Caption()));
    edit_->setEnabled(model_.cmdEdit_Enabled());
}

// Call it after the model's click handler, since it reads the state that handler leaves behind.
void BasicLine_AdditionEdit_Dialog::Answered() {
    // A button hides the window, which ends the caller's modal showing; the
    // caller unloads it.
    if (model_.Hidden()) Finish(QDialog::Accepted);
}

}  // namespace marvok
