/*
 * Asks each question with a model and dialog that live for one call, and returns the answer read
 * from the model after the runner comes back.
 */
#include "numeric_input/ui/qt_basic_line_questions.h"

#include "numeric_input/ui/basic_line_question_dialogs.h"

namespace marvok {

std::string Qt_Basic_Line_Move_Question::Ask(const std::string& question) {
    Make_Sure_BasicLine_Edit_Model model(d_, s_);
    // Declared after the model it refers to, so it is destroyed first.
    Make_Sure_BasicLine_Edit_Dialog dialog(d_, s_, model);
    dialog.Form_Load();
    dialog.Set_Question(question);
    Run_Dialog(Runner, dialog);
    return model.Answer();
}

std::string Qt_Basic_Line_Addition_Edit_Question::Ask(const std::string& x_y, int16_t basic_line_list_index) {
    BasicLine_AdditionEdit_Model model(d_, s_);
    BasicLine_AdditionEdit_Dialog dialog(d_, s_, model, main_window_);
    dialog.Form_Load();
    dialog.Form_Set(x_y, basic_line_list_index);
    Run_Dialog(Runner, dialog);
    // Copied before Form_Unload, so unloading cannot alter the result.
    const std::string answer = model.Button_Status();
    model.Form_Unload(dialog.Form());
    return answer;
}

}  // namespace marvok
