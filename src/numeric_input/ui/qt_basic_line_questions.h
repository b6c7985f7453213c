// The two reference-line questions behind the ports that ask them: the
// engine's move question and the side panel's add-or-change question. Each
// question builds its model and window anew, loads them on the dialog frame
// and runs the window modally through the one dialog runner.
#pragma once

#include "common/ports/basic_line_addition_edit_question.h"
#include "common/ports/basic_line_move_question.h"
#include "common/definition.h"
#include "common/ports/services.h"
#include "options/ui/frame_dialog.h"

class QWidget;

namespace marvok {

class Qt_Basic_Line_Move_Question : public Basic_Line_Move_Question_Port {
public:
    Qt_Basic_Line_Move_Question(Definition& d, Services& s) : d_(d), s_(s) {}
    std::string Ask(const std::string& question) override;

    // Runs each question; exec() unless a test drives it another way.
    Dialog_Runner Runner;

private:
    Definition& d_;
    Services& s_;
};

class Qt_Basic_Line_Addition_Edit_Question : public Basic_Line_Addition_Edit_Question_Port {
public:
    Qt_Basic_Line_Addition_Edit_Question(Definition& d, Services& s, QWidget* main_window = nullptr)
        : d_(d), s_(s), main_window_(main_window) {}
    void Set_Main_Window(QWidget* main_window) { main_window_ = main_window; }
    std::string Ask(const std::string& x_y, int16_t basic_line_list_index) override;

    Dialog_Runner Runner;

private:
    Definition& d_;
    Services& s_;
    QWidget* main_window_;
};

}  // namespace marvok
