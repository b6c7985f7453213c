// Typing a reference line's position in the side panel: the box's keys (the
// first accepted key replaces the shown value, Esc restores it, Enter
// handles the value and moves on), the add, change and delete commands of
// the two reference-line toolbars, and the question that a typed position
// leads to when the box is left: a new line there, or the chosen line moved.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/parent_object.h"
#include "common/ports/services.h"

namespace marvok {

class Marvok_Commands;
class Side_Panel_Model;

// What the entry asks of the window's boxes.
class Basic_Line_Box_Host {
public:
    virtual ~Basic_Line_Box_Host() = default;
    // Gives the axis's box the focus.
    virtual void Focus_Box(Reference_Axis axis) = 0;
    // Selects the box's whole text, or puts the cursor at its start.
    virtual void Select_All(Reference_Axis axis) = 0;
    virtual void Select_Start(Reference_Axis axis) = 0;
    // Moves the focus on, as the Tab key does.
    virtual void Send_Tab() = 0;
};

class Basic_Line_Entry {
public:
    Basic_Line_Entry(Definition& d, Services& s, Marvok_Commands& commands, Side_Panel_Model& panel,
                     Basic_Line_Box_Host& host)
        : d_(d), s_(s), commands_(commands), panel_(panel), host_(host) {}

    // ---- The boxes' keys ------------------------------------------------------------
    void TextBasicLine_GotFocus(Reference_Axis axis);
    // A character key: the key to let through (0 swallows it). The text may
    // already have been emptied, restored or handled.
    int16_t TextBasicLine_KeyPress(Reference_Axis axis, int16_t KeyAscii);
    // The box lost the focus to another control of the program: a changed
    // position asks whether to add a line or move the chosen one.
    void TextBasicLine_LostFocus(Reference_Axis axis);

    // ---- The commands ---------------------------------------------------------------------
    // BasicLineX_Process / BasicLineY_Process by button key: True when the
    // command was carried out, False for a refused value or an unknown key.
    bool BasicLine_Process(Reference_Axis axis, const std::string& button_key);
    // A reference-line toolbar's button: its sound, then the command.
    void BasicLineToolbar_ButtonClick(Reference_Axis axis, const std::string& button_key);

    // The toolbar's keys: add, change, delete ("BasicLine_Addition_X" ...).
    std::string Operation_Key(Reference_Axis axis, int i) const;
    bool Cleared(Reference_Axis axis) const { return cleared_[Slot(axis)]; }

private:
    static std::size_t Slot(Reference_Axis axis) { return axis == Reference_Axis::X ? 0 : 1; }
    std::string Chosen_Line_Text(Reference_Axis axis) const;

    Definition& d_;
    Services& s_;
    Marvok_Commands& commands_;
    Side_Panel_Model& panel_;
    Basic_Line_Box_Host& host_;
    // Whether the first accepted key has emptied the box since it last lost the focus.
    std::array<bool, 2> cleared_{false, false};
    // The text a box had when it last got the focus (only one box has it).
    std::string focus_value_;
};

}  // namespace marvok
