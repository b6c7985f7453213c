#include "numeric_input/make_sure_basic_line_edit.h"

#include "common/logs/management_log.h"

namespace marvok {

namespace {

constexpr Dialog_Kind Kind = Dialog_Kind::Make_Sure_BasicLine_Edit;

// The handlers' trace labels, in the order of Move_Answer_Buttons.
constexpr std::array<const char*, 4> Click_Labels{
    "Make_Sure_BasicLine_Edit:cmdMove_Click", "Make_Sure_BasicLine_Edit:cmdAllMove_Click",
    "Make_Sure_BasicLine_Edit:cmdNoMove_Click", "Make_Sure_BasicLine_Edit:cmdAllNoMove_Click"};

}  // namespace

void Make_Sure_BasicLine_Edit_Model::Form_Load(Dialog_Form& form) {
    Dialog_Frame_Load(d_, s_, Kind, form);
    Trace_Scope trace(d_, s_, Dialog_Label(Kind, "Form_Load"));
    closed_ = false;
    Dialog_Question_Sound(d_, s_);
    d_.Make_Sure_BasicLine_Edit_Return_code.clear();
}

void Make_Sure_BasicLine_Edit_Model::Answer_Click(int index, Dialog_Form& form) {
    if (closed_ || index < 0 || index >= static_cast<int>(Move_Answer_Buttons.size())) return;
    const auto k = static_cast<std::size_t>(index);
    Trace_Scope trace(d_, s_, Click_Labels[k]);
    d_.Make_Sure_BasicLine_Edit_Return_code = Move_Answer_Buttons[k].Answer;
    closed_ = true;
    Trace_Scope unload(d_, s_, Dialog_Label(Kind, "Form_Unload"));
    Dialog_Frame_Unload(d_, s_, Kind, form);
}

}  // namespace marvok
