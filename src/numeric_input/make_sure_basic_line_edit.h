// The question asked for each group of steps measured from a reference line
// that the operator moves: does the group move with the line?
// ("中心線/補助線の移動"). It has four answer buttons and nothing else closes
// it: no close box, no Esc. It has no owner window; it is only raised, and it
// plays the Question sound when it loads. Its buttons are silent.
#pragma once

#include <array>
#include <string>

#include "options/settings_dialog_frame.h"

namespace marvok {

struct Move_Answer_Button {
    const char* Name;      // the control
    const char* Caption;
    const char* Tool_Tip;
    const char* Answer;    // the word left in Make_Sure_BasicLine_Edit_Return_code
};

// cmdMove, cmdAllMove, cmdNoMove, cmdAllNoMove, left to right.
inline constexpr std::array<Move_Answer_Button, 4> Move_Answer_Buttons{{
    {"cmdMove", "移動する", "補助線と共に移動する", "Move"},
    {"cmdAllMove", "全て移動する", "補助線と共に全て移動する", "AllMove"},
    {"cmdNoMove", "移動しない", "補助線と共に移動しない", "NoMove"},
    {"cmdAllNoMove", "全て移動しない", "補助線と共に全て移動しない", "AllNoMove"},
}};

class Make_Sure_BasicLine_Edit_Model {
public:
    Make_Sure_BasicLine_Edit_Model(Definition& d, Services& s) : d_(d), s_(s) {}

    // The frame's loading (raised, no owner, the remembered place), the
    // Question sound, and no answer yet.
    void Form_Load(Dialog_Form& form);
    // lab_Make_Sure_BasicLine_Edit: the question the engine writes.
    void Set_Question(const std::string& question) { question_ = question; }
    const std::string& Question() const { return question_; }
    // Button `index` of Move_Answer_Buttons: its word becomes the answer and
    // the window unloads. A second press after that does nothing.
    void Answer_Click(int index, Dialog_Form& form);
    // The word of the button pressed, or "" before one.
    const std::string& Answer() const { return d_.Make_Sure_BasicLine_Edit_Return_code; }
    bool Closed() const { return closed_; }

private:
    Definition& d_;
    Services& s_;
    std::string question_;
    bool closed_ = false;
};

}  // namespace marvok
