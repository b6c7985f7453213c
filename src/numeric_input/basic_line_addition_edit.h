// The add-or-change question of the side panel's reference-line entry
// ("中心線/補助線の追加･変更の確認"): the operator typed a position that
// differs from the chosen line's; is it a new auxiliary line, the chosen
// line's new position, or neither? The model only asks: Button_Status holds
// the answer, and the side panel carries it out.
#pragma once

#include <cstdint>
#include <string>

#include "options/settings_dialog_frame.h"

namespace marvok {

// The question's text for the chosen line's name (its combo box's text) and
// the button captions A ("追加") and E ("変更"). The sentence on changing the
// line is left out for the processing origin, which cannot be changed.
// Lines end in CR LF.
std::string BasicLine_AdditionEdit_Text(const std::string& line_name, const std::string& addition_caption,
                                        const std::string& edit_caption);

class BasicLine_AdditionEdit_Model {
public:
    BasicLine_AdditionEdit_Model(Definition& d, Services& s) : d_(d), s_(s) {}

    // The frame's loading, no answer yet, then the Question sound.
    void Form_Load(Dialog_Form& form);
    // Prepares the question for axis x_y ("X" or "Y") and the index of the
    // line chosen in that axis's combo box (0 = the processing origin). Any
    // other axis is a programming error, and the label keeps its text.
    void Form_Set(const std::string& x_y, int16_t basic_line_list_index);

    // The answer: "", "Addition", "Edit" or "Cansel".
    const std::string& Button_Status() const { return button_status_; }
    void Set_Button_Status(const std::string& buttonstatuskey) { button_status_ = buttonstatuskey; }

    // The buttons: the Button sound, the answer, and the dialog hides (the
    // caller unloads it). A disabled "変更" does nothing.
    void cmdAddition_Click();
    void cmdEdit_Click();
    void cmdCancel_Click();
    // Unloading: the place is remembered, the instance released unless kept.
    void Form_Unload(Dialog_Form& form);

    // ---- Controls -----------------------------------------------------------
    const std::string& labBasicLineAdditionEdit() const { return label_; }
    const std::string& cmdAddition_Caption() const { return addition_caption_; }
    const std::string& cmdEdit_Caption() const { return edit_caption_; }
    bool cmdEdit_Enabled() const { return edit_enabled_; }
    // A button has answered: the caller's modal showing ends.
    bool Hidden() const { return hidden_; }

private:
    void Answer(const char* label, const char* status);

    Definition& d_;
    Services& s_;
    std::string button_status_;
    std::string label_;
    std::string addition_caption_ = "Addition";
    std::string edit_caption_ = "Edit";
    bool edit_enabled_ = true;
    bool hidden_ = false;
};

}  // namespace marvok
