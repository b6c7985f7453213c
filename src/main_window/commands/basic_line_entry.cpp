/*
 * Turns a position typed into one of the two reference-line boxes into a line added, moved or
 * deleted. TextBasicLine_LostFocus, reached by leaving the box or by Enter on a changed text,
 * compares the text with the chosen line and asks the operator when they differ. The answers to
 * add or move and the toolbar buttons all end in BasicLine_Process, which checks the value, has
 * the engine change the line and refreshes the displays. BasicLine_Edit_Flag, shared by both axes,
 * keeps a second question from starting while one is being handled.
 */
#include "main_window/commands/basic_line_entry.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/reference_lines/basic_line_deletion.h"
#include "engine/reference_lines/basic_line_move.h"
#include "main_window/toolbars/marvok_commands.h"
#include "main_window/commands/side_panel_model.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

namespace {

const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

constexpr int16_t Key_Backspace = 8;
constexpr int16_t Key_Enter = 13;
constexpr int16_t Key_Esc = 27;

}  // namespace

std::string Basic_Line_Entry::Operation_Key(Reference_Axis axis, int i) const {
    const auto& names =
        axis == Reference_Axis::X ? commands_.Names().BasicLineX_Operation_Name : commands_.Names().BasicLineY_Operation_Name;
    const std::string& k = names[static_cast<std::size_t>(i)];
    // An empty name falls back to the toolbar catalogue, where the operations stand at the odd
    // places: i = 0, 1 and 2 take entries 1, 3 and 5.
    return k.empty() ? BasicLineToolbar_Catalogue(axis)[static_cast<std::size_t>(2 * i + 1)].Key : k;
}

std::string Basic_Line_Entry::Chosen_Line_Text(Reference_Axis axis) const {
    const int16_t index = s_.Parent_Object->ComboBasicLine_ListIndex(axis);
    // The clamp keeps a negative index, or one above Max_BasicLine, from reading outside the
    // array. The result then belongs to another line, so callers first test that the index is not
    // negative.
    const Coordinates_Type& line = d_.BasicLine_mm[static_cast<std::size_t>(std::clamp<int>(index, 0, Max_BasicLine))];
    return BasicLine_Text(axis == Reference_Axis::X ? line.X : line.Y);
}

void Basic_Line_Entry::TextBasicLine_GotFocus(Reference_Axis axis) {
    if (s_.Parent_Object == nullptr) return;
    // One text serves both axes, so it must be taken afresh each time a box gets the focus; Esc
    // puts it back.
    focus_value_ = s_.Parent_Object->TextBasicLine_Text(axis);
    host_.Select_All(axis);
}

int16_t Basic_Line_Entry::TextBasicLine_KeyPress(Reference_Axis axis, int16_t KeyAscii) {
    Parent_Object_Type* parent = s_.Parent_Object;
    if (parent == nullptr) return KeyAscii;
    if (KeyAscii == Key_Enter && parent->MoveFocus_by_ReturnKey_Support) {
        // A changed position is settled before the focus moves on. With no chosen line, or with
        // the text unchanged, only the Tab is sent. Texts are compared, not numbers, so the same
        // number written differently counts as a change.
        if (parent->ComboBasicLine_ListIndex(axis) >= 0 &&
            Cut_Space(parent->TextBasicLine_Text(axis)) != Chosen_Line_Text(axis))
            TextBasicLine_LostFocus(axis);
        host_.Send_Tab();
        return 0;
    }
    if (KeyAscii == Key_Esc && parent->UndoValue_by_EscKey_Support) {
        parent->Set_TextBasicLine_Text(axis, focus_value_);
        // With the mark taken back, the next accepted key replaces the restored text again.
        cleared_[Slot(axis)] = false;
        return 0;
    }
    // Leaving before the test below lets Backspace shorten the shown value instead of emptying the
    // box, and the mark stays as it was.
    if (KeyAscii == Key_Backspace) return KeyAscii;
    // With 100 shown, and 2 and 5 both accepted by Check_Key, typing them leaves 25: the 2 empties
    // the box and sets the mark, the 5 finds it set and is simply added.
    if (Check_Key(KeyAscii) && !cleared_[Slot(axis)]) {
        parent->Set_TextBasicLine_Text(axis, "");
        cleared_[Slot(axis)] = true;
    }
    return KeyAscii;
}

void Basic_Line_Entry::TextBasicLine_LostFocus(Reference_Axis axis) {
    Parent_Object_Type* parent = s_.Parent_Object;
    if (parent == nullptr) return;
    Trace_Scope trace(d_, s_, axis == Reference_Axis::X ? "Marvok:TextBasicLineX_LostFocus" : "Marvok:TextBasicLineY_LostFocus");
    // The question and the focus calls below can make a box lose the focus again; such a nested
    // call finds the flag set and skips the question.
    if (!d_.BasicLine_Edit_Flag) {
        d_.BasicLine_Edit_Flag = true;
        // The destructor clears the flag on every way out of this block, an exception included;
        // left set, it would suppress all later questions.
        struct Release {
            bool& flag;
            ~Release() { flag = false; }
        } release{d_.BasicLine_Edit_Flag};
        const int16_t chosen = parent->ComboBasicLine_ListIndex(axis);
        if (chosen >= 0 && Cut_Space(parent->TextBasicLine_Text(axis)) != Chosen_Line_Text(axis)) {
            // The operator adds the typed position as a new line, moves the
            // chosen line there, or takes the text back; without an answer the
            // box keeps the text and the focus.
            const std::string answer = s_.Basic_Line_Addition_Edit_Question
                                           ? s_.Basic_Line_Addition_Edit_Question->Ask(Axis_Text(axis), chosen)
                                           : std::string();
            // The answers are compared letter for letter with what the question returns. Any other
            // text, the empty one included, falls to the last branch, where the typed text stays.
            if (answer == "Addition") {
                BasicLine_Process(axis, Operation_Key(axis, 0));
            } else if (answer == "Edit") {
                BasicLine_Process(axis, Operation_Key(axis, 1));
            } else if (answer == "Cansel") {
                parent->Set_TextBasicLine_Text(axis, Chosen_Line_Text(axis));
                host_.Focus_Box(axis);
            } else {
                host_.Focus_Box(axis);
            }
        }
    }
    cleared_[Slot(axis)] = false;
    host_.Select_Start(axis);
}

bool Basic_Line_Entry::BasicLine_Process(Reference_Axis axis, const std::string& button_key) {
    Parent_Object_Type* parent = s_.Parent_Object;
    if (parent == nullptr) return false;
    const bool x = axis == Reference_Axis::X;
    Trace_Scope trace(d_, s_, x ? "Marvok:BasicLineX_Process" : "Marvok:BasicLineY_Process",
                      [&] { return "Button_Key = " + button_key; }, "End Function");
    const auto checked_value = [&](float& value) {
        std::string text = parent->TextBasicLine_Text(axis);
        // A code other than 0 means a refused value: it is reported, the box gets the focus back,
        // and the caller leaves before any line is changed.
        const int16_t code = Cut_Space_Check_Value(text);
        if (code != 0) {
            Numerical_Error_Message(d_, s_, std::string("数値入力の基準線") + (x ? "(X座標)" : "(Y座標)"), code);
            host_.Focus_Box(axis);
            return false;
        }
        value = static_cast<float>(Checked_Text_Value(text));
        return true;
    };

    if (button_key == Operation_Key(axis, 0)) {
        float value = 0;
        if (!checked_value(value)) return false;
        Addition_BasicLine(d_, s_, axis, value);
        // The counter is read after the addition, so the list's choice follows the new count.
        parent->Set_ComboBasicLine_ListIndex(axis, x ? d_.BasicLineX_Counter : d_.BasicLineY_Counter);
    } else if (button_key == Operation_Key(axis, 1)) {
        float value = 0;
        if (!checked_value(value)) return false;
        Edit_BasicLine(d_, s_, axis, parent->ComboBasicLine_ListIndex(axis), value);
        commands_.State().Set_Pressed(Control_Kind::Button, Operation_Key(axis, 1), false);
        // The list's click handling is run directly, so the panel follows the moved line without a
        // new choice by the operator.
        panel_.ComboBasicLine_Click(axis);
    } else if (button_key == Operation_Key(axis, 2)) {
        Delete_BasicLine(d_, s_, axis);
        commands_.State().Set_Pressed(Control_Kind::Button, Operation_Key(axis, 2), false);
    } else {
        Programming_Error_Message(d_, s_,
                                  Checkpoint_Label(x ? "Marvok:BasicLineX_Process" : "Marvok:BasicLineY_Process", 1), "",
                                  "Button_Keyの設定");
        return false;
    }
    host_.Select_All(axis);
    // A job without laser data is not marked as unsaved by a change of its reference lines.
    if (d_.Laser_Data_Counter > 0) d_.Saved_Flag = false;
    if (s_.Viewers) {
        if (d_.NC_Data_Indication_Flag) s_.Viewers->Make_NC_Data_Display();
        if (d_.Program_Debug_Flag) s_.Viewers->Debug_Laser_Data_Sub();
    }
    return true;
}

void Basic_Line_Entry::BasicLineToolbar_ButtonClick(Reference_Axis axis, const std::string& button_key) {
    // The window's general sound switch and the button sound's own switch must both be on.
    if (s_.Parent_Object && s_.Parent_Object->SoundOn && d_.Button_Wave_SoundOn)
        WavePlay(d_, s_, d_.Button_Wave_FileName, false);
    BasicLine_Process(axis, button_key);
}

}  // namespace marvok
