// The windows of the two reference-line questions, on the dialog frame: the
// move question (four answer buttons, no close box, no owner) and the
// add-or-change question (three buttons and a close box). Each passes the
// operator's press to its model and ends its modal showing.
#pragma once

#include <array>

#include "numeric_input/basic_line_addition_edit.h"
#include "numeric_input/make_sure_basic_line_edit.h"
#include "options/ui/frame_dialog.h"

class QLabel;
class QPushButton;

namespace marvok {

class Make_Sure_BasicLine_Edit_Dialog : public Frame_Dialog {
    Q_OBJECT

public:
    Make_Sure_BasicLine_Edit_Dialog(Definition& d, Services& s, Make_Sure_BasicLine_Edit_Model& model);

    // The frame's loading and the model's.
    void Form_Load();
    // The question as the engine writes it (lines end in CR LF).
    void Set_Question(const std::string& question);

    QLabel* lab_Make_Sure_BasicLine_Edit() const { return label_; }
    // In the order of Move_Answer_Buttons: cmdMove, cmdAllMove, cmdNoMove, cmdAllNoMove.
    QPushButton* Answer_Button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

private:
    Make_Sure_BasicLine_Edit_Model& model_;
    QLabel* label_;
    std::array<QPushButton*, Move_Answer_Buttons.size()> buttons_{};
};

class BasicLine_AdditionEdit_Dialog : public Frame_Dialog {
    Q_OBJECT

public:
    BasicLine_AdditionEdit_Dialog(Definition& d, Services& s, BasicLine_AdditionEdit_Model& model,
                                  QWidget* main_window);

    void Form_Load();
    // The model's Form_Set, then the controls show it.
    void Form_Set(const std::string& x_y, int16_t basic_line_list_index);

    QLabel* labBasicLineAdditionEdit() const { return label_; }
    QPushButton* cmdAddition() const { return addition_; }
    QPushButton* cmdEdit() const { return edit_; }
    QPushButton* cmdCancel() const { return cancel_; }

private:
    void Show_Model();
    void Answered();

    BasicLine_AdditionEdit_Model& model_;
    QLabel* label_;
    QPushButton* addition_;
    QPushButton* edit_;
    QPushButton* cancel_;
};

// The label text of a question: CR LF line ends as the label shows them.
QString Question_Label_Text(const std::string& text);

}  // namespace marvok
