/*
 * Turns one key-down into at most one focus move or toolbar command. ShortCutKey sorts by the
 * modifier state, then tries the three focus keys, then searches the action tables in turn. A
 * key's position within its table does double duty: it picks the button's bit in the toolbar mask
 * and is the index that Run_Action passes on. Key tables and sound settings come from the
 * Definition; the effects go out through the ports in Services, which are used here without a null
 * test and so must be set first.
 */
#include "common/shortcut_dispatcher.h"

#include <array>
#include <span>
#include <string>

#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"

namespace marvok {

namespace {

constexpr const char* Label = "Basic_Functions:ShortCutKey";

// An entry without a key never matches, whatever code comes in.
bool Matches(int16_t entry, int16_t key_code) {
    return entry != ShortCutKey_None && entry == key_code;
}

// Both switches must be on. WavePlay's result is dropped, so the key's action goes ahead whether
// or not the sound started.
void Button_Sound(Definition& d, Services& s) {
    if (s.Parent_Object->SoundOn && d.Button_Wave_SoundOn) WavePlay(d, s, d.Button_Wave_FileName, false);
}

enum class Action_Group { File, Undo, EditSelect, Edit, DeleteBack, Operation, Trace };

// Keys is a view of the array inside the Definition, not a copy, so a table must not outlive the
// Definition it was built from.
struct Action_Table {
    Action_Group Group;
    ToolBar_Group ToolBar;
    std::span<const int16_t> Keys;
};

// The action tables in the order they are searched.
std::array<Action_Table, 7> Action_Tables(const Definition& d) {
    return {{
        {Action_Group::File, ToolBar_Group::File, d.ShortCutKeyFile},
        {Action_Group::Undo, ToolBar_Group::Undo, d.ShortCutKeyUndo},
        {Action_Group::EditSelect, ToolBar_Group::EditSelect, d.ShortCutKeyEditSelect},
        {Action_Group::Edit, ToolBar_Group::Edit, d.ShortCutKeyEdit},
        {Action_Group::DeleteBack, ToolBar_Group::DeleteBack, d.ShortCutKeyDeleteBack},
        {Action_Group::Operation, ToolBar_Group::Operation, d.ShortCutKeyOperation},
        {Action_Group::Trace, ToolBar_Group::Trace, d.ShortCutKeyTrace},
    }};
}

// k is the zero-based position of the key in its table. DeleteBack ignores it: every key of that
// table runs the same command.
void Run_Action(Services& s, Action_Group group, int16_t k) {
    switch (group) {
    case Action_Group::File: s.Parent_Object->File_Operation(k); break;
    case Action_Group::Undo: s.Parent_Object->Undo(k); break;
    case Action_Group::EditSelect: s.Parent_Object->Change_Select_Data(k); break;
    case Action_Group::Edit: s.Numerical_Input->Set_ComboEdit_ListIndex(k); break;
    case Action_Group::DeleteBack: s.Parent_Object->Laser_Data_DeleteBack(); break;
    case Action_Group::Operation: s.Numerical_Input->Set_ComboOperation_ListIndex(k); break;
    case Action_Group::Trace: s.Parent_Object->Trace_Operation(k); break;
    }
}

}  // namespace

void ShortCutKey(Definition& d, Services& s, int16_t KeyCode, int16_t Shift) {
    // Every way out before the end of the search is an early exit.
    Trace_Scope trace(
        d, s, Label,
        [&] { return "KeyCode = " + std::to_string(KeyCode) + ", Shift = " + std::to_string(Shift); },
        "Exit Sub");
    EraseComment_of_StatusBar(d, s);

    // The state is compared as a whole, not bit by bit: Ctrl with Shift arrives as 2 + 1 = 3,
    // matches neither test and does nothing.
    if (Shift == Shift_Bit_Alt) {
        s.Parent_Object->Set_Focus();
        return;
    }
    if (Shift != Shift_Bit_Ctrl) return;

    if (Matches(d.ShortCutKeyFocus[0], KeyCode)) {
        Button_Sound(d, s);
        s.Parent_Object->Set_Focus();
        return;
    }
    if (Matches(d.ShortCutKeyFocus[1], KeyCode)) {
        Button_Sound(d, s);
        // With the item unchecked the key is not used up: control falls through, and an action
        // table holding the same code can still run.
        if (s.Parent_Object->Menu_Checked(Menu_Item::Display_Numerical_input)) {
            s.Numerical_Input->NumericalInputForm_SetFocus();
            return;
        }
    }
    if (Matches(d.ShortCutKeyFocus[2], KeyCode)) {
        if (!s.Numerical_Input->OperationOptionForm_Visible()) return;
        Button_Sound(d, s);
        if (s.Parent_Object->Menu_Checked(Menu_Item::Display_Operation_option)) {
            s.Numerical_Input->OperationOptionForm_SetFocus();
            return;
        }
    }

    for (const Action_Table& table : Action_Tables(d)) {
        for (size_t i = 0; i < table.Keys.size(); ++i) {
            if (!Matches(table.Keys[i], KeyCode)) continue;
            // The first table holding the key decides, even when its button
            // is disabled: later tables are not searched.
            const auto k = static_cast<int16_t>(i);
            // The enabled flags sit in the upper half of the mask: position 3 gives 1 << 3 = 8,
            // shifted to 0x80000. A position must therefore stay below 16.
            const int32_t enabled_bit = (int32_t{1} << k) << 16;
            if ((s.Parent_Object->ToolBar_Mask(table.ToolBar) & enabled_bit) == 0) return;
            Button_Sound(d, s);
            Run_Action(s, table.Group, k);
            return;  // written as "Exit Sub"
        }
    }
    // Reached only when no action table holds the key; it replaces the exit text given to the
    // trace above.
    trace.Exit("End Sub");
}

}  // namespace marvok
