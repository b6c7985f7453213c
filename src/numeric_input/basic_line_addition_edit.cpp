#include "numeric_input/basic_line_addition_edit.h"

#include "common/ports/basic_line_addition_edit_question.h"
#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok {

namespace {

constexpr Dialog_Kind Kind = Dialog_Kind::BasicLine_AdditionEdit;
constexpr const char* Origin_Line_Name = "加工原点";

}  // namespace

std::string BasicLine_AdditionEdit_Text(const std::string& line_name, const std::string& addition_caption,
                                        const std::string& edit_caption) {
    const std::string& n = line_name;
    const std::string& a = addition_caption;
    const std::string& e = edit_caption;
    const char* crlf = "\r\n";
    std::string text = n + "として設定されている値と異なる数値が入力されています。" + crlf + crlf;
    text += a + "または" + e + "ﾎﾞﾀﾝを押して" + "中心線" + "/" + "補助線" + "の座標を登録してください。" + crlf + crlf;
    text += a + "ﾎﾞﾀﾝを押すと、新たな" + "補助線" + "として追加されます。" + crlf;
    if (n != Origin_Line_Name) text += e + "ﾎﾞﾀﾝを押すと、" + "中心線" + "/" + "補助線" + "の座標が変更されます。" + crlf;
    text += "ｷｬﾝｾﾙﾎﾞﾀﾝを押すと、" + n + "として設定されている値に戻します。";
    return text;
}

void BasicLine_AdditionEdit_Model::Form_Load(Dialog_Form& form) {
    Dialog_Frame_Load(d_, s_, Kind, form);
    Trace_Scope trace(d_, s_, Dialog_Label(Kind, "Form_Load"));
    hidden_ = false;
    button_status_.clear();
    Dialog_Question_Sound(d_, s_);
}

void BasicLine_AdditionEdit_Model::Form_Set(const std::string& x_y, int16_t basic_line_list_index) {
    Trace_Scope trace(d_, s_, "BasicLine_AdditionEdit:Form_Set", [&] {
        return "x_y = " + x_y + ", basic_line_list_index = " + General_Number(basic_line_list_index);
    });
    addition_caption_ = BasicLine_Operation_Name[0];
    edit_caption_ = BasicLine_Operation_Name[1];
    edit_enabled_ = basic_line_list_index != 0;
    if (x_y != "X" && x_y != "Y") {
        Programming_Error_Message(d_, s_, Checkpoint_Label("BasicLine_AdditionEdit:Form_Set", 1), "", "x_yの値");
        return trace.Exit();
    }
    // The combo boxes list every line under its own name, so the chosen
    // index gives the box's text.
    label_ = BasicLine_AdditionEdit_Text(BasicLine_Name(basic_line_list_index), addition_caption_, edit_caption_);
}

void BasicLine_AdditionEdit_Model::Answer(const char* label, const char* status) {
    if (hidden_) return;
    Trace_Scope trace(d_, s_, label);
    Dialog_Button_Sound(d_, s_);
    Set_Button_Status(status);
    hidden_ = true;
}

void BasicLine_AdditionEdit_Model::cmdAddition_Click() { Answer("BasicLine_AdditionEdit:cmdAddition_Click", "Addition"); }

void BasicLine_AdditionEdit_Model::cmdEdit_Click() {
    if (edit_enabled_) Answer("BasicLine_AdditionEdit:cmdEdit_Click", "Edit");
}

void BasicLine_AdditionEdit_Model::cmdCancel_Click() { Answer("BasicLine_AdditionEdit:cmdCancel_Click", "Cansel"); }

void BasicLine_AdditionEdit_Model::Form_Unload(Dialog_Form& form) {
    Trace_Scope trace(d_, s_, Dialog_Label(Kind, "Form_Unload"));
    Dialog_Frame_Unload(d_, s_, Kind, form);
}

}  // namespace marvok
