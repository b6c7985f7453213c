#include "engine/edits/undo_ring.h"

#include <algorithm>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "engine/reference_lines/basic_line_addition.h"

namespace marvok {

namespace {

int16_t Valid_Count(int16_t last_index, int max_index) {
    // The counters never leave their ranges; the clamp only keeps a broken
    // counter from reaching outside the fixed storage.
    return static_cast<int16_t>(std::clamp<int>(last_index + 1, 0, max_index + 1));
}

// Takes the present state into a slot: the header, records 0 to the counter
// and the used reference-line positions of each axis. Only what is valid is
// copied, so a small job costs little, and records that are copied into a
// slot reuse the storage of the texts they replace.
void Take_Snapshot(Definition& d, int16_t slot) {
    Undo_Snapshot_Header_Type& h = d.Undo_Snapshot_Header[slot];
    h.Origin_mm = d.Origin_mm;
    h.Laser_Data_Counter = d.Laser_Data_Counter;
    h.Laser_Data_Target_Point = d.Laser_Data_Target_Point;
    h.Laser_Data_Trace_Point = d.Laser_Data_Trace_Point;
    h.Laser_Data_Group_Counter = d.Laser_Data_Group_Counter;
    h.File_Name_Set_Flag = d.File_Name_Set_Flag;
    h.Saved_Flag = d.Saved_Flag;
    h.Selected_Flag = d.Selected_Flag;
    h.BasicLineX_Counter = d.BasicLineX_Counter;
    h.BasicLineY_Counter = d.BasicLineY_Counter;
    h.BasicLineX_Index = d.BasicLineX_Index;
    h.BasicLineY_Index = d.BasicLineY_Index;

    const int16_t records = Valid_Count(d.Laser_Data_Counter, Max_Laser_Data);
    std::copy_n(d.Laser_Data.begin(), records, d.Undo_Laser_Data[slot].begin());

    auto& lines = d.Undo_BasicLine_mm[slot];
    const int16_t x_lines = Valid_Count(d.BasicLineX_Counter, Max_BasicLine);
    for (int16_t k = 0; k < x_lines; ++k) lines[k].X = d.BasicLine_mm[k].X;
    const int16_t y_lines = Valid_Count(d.BasicLineY_Counter, Max_BasicLine);
    for (int16_t k = 0; k < y_lines; ++k) lines[k].Y = d.BasicLine_mm[k].Y;
}

// Undo_Enabled_Flag is off while a snapshot is being restored, so that the
// rebuilt reference lines write no snapshots, and on again afterwards on
// every way out.
class Undo_Suspended {
public:
    explicit Undo_Suspended(Definition& d) : d_(d) { d_.Undo_Enabled_Flag = false; }
    ~Undo_Suspended() { d_.Undo_Enabled_Flag = true; }
    Undo_Suspended(const Undo_Suspended&) = delete;
    Undo_Suspended& operator=(const Undo_Suspended&) = delete;

private:
    Definition& d_;
};

// Every edit ends in a snapshot, and an undo or redo puts one back: either
// may change or remove the step or line the tool tip names, so the tool tip
// goes until the pointer finds something again.
void Hide_Tool_Tip(Services& s) {
    if (s.Tool_Tip != nullptr && !s.Tool_Tip->ShowToolTip().empty()) s.Tool_Tip->Set_ShowToolTip("");
}

}  // namespace

void Write_Undo_Data_with_Point(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Write_Undo_Data_with_Point");
    if (!d.Undo_Enabled_Flag) {
        trace.Exit();
        return;
    }
    Take_Snapshot(d, d.Undo_Data_Alocation_Table[d.Undo_Data_Alocation_Table_Counter]);
}

void Write_Undo_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Write_Undo_Data");
    Hide_Tool_Tip(s);
    if (!d.Undo_Enabled_Flag) {
        trace.Exit();
        return;
    }
    auto& table = d.Undo_Data_Alocation_Table;
    int16_t& position = d.Undo_Data_Alocation_Table_Counter;
    d.Undo_Data_Alocation_Slot_No = table[position];
    if (position == Undo_Slot_Count) {
        // Full ring: the oldest snapshot is dropped.
        std::copy(table.begin() + 2, table.end(), table.begin() + 1);
    } else {
        ++position;
    }
    // The new snapshot takes the slot after the one it follows: the dropped
    // snapshot's slot with a full ring, the first discarded redo step's
    // slot after an undo.
    d.Undo_Data_Alocation_Slot_No =
        static_cast<int16_t>(d.Undo_Data_Alocation_Slot_No == Undo_Slot_Count ? 1 : d.Undo_Data_Alocation_Slot_No + 1);
    table[position] = d.Undo_Data_Alocation_Slot_No;
    Take_Snapshot(d, d.Undo_Data_Alocation_Slot_No);
    d.Undo_Data_Alocation_Table_Last_No = position;
    if (s.Parent_Object) s.Parent_Object->Set_ToolBar_Mask(ToolBar_Group::Undo, ToolBarUndo_Undo_Enabled);
}

void Initialize_Undo_Data(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Initialize_Undo_Data");
    d.Undo_Data_Alocation_Table_Counter = 0;
    d.Undo_Data_Alocation_Slot_No = 0;
    d.Undo_Data_Alocation_Table[0] = 0;
    Write_Undo_Data(d, s);
    if (s.Parent_Object) s.Parent_Object->Set_ToolBar_Mask(ToolBar_Group::Undo, 0);
}

void Undo(Definition& d, Services& s, int16_t Index) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Undo", [&] { return "Index = " + General_Number(Index); });
    if (Index != 0 && Index != 1) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Undo", 3), "", "Indexの設定");
        trace.Exit();
        return;
    }
    if (Index == 0 && d.Undo_Data_Alocation_Table_Counter <= 1) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Undo", 1), "",
                                  "Undo_alocation_tableの違法なｱｸｾｽ(Undo_Data_Alocation_Table_Counter < 1)");
        trace.Exit();
        return;
    }
    if (Index == 1 && d.Undo_Data_Alocation_Table_Counter >= d.Undo_Data_Alocation_Table_Last_No) {
        Programming_Error_Message(d, s, Checkpoint_Label("Operate_Laser_Data:Undo", 2), "",
                                  "Undo_alocation_tableの違法なｱｸｾｽ\r\n"
                                  "         (Undo_Data_Alocation_Table_Counter > Undo_Data_Alocation_Table_Last_No)");
        trace.Exit();
        return;
    }

    Undo_Suspended suspended(d);
    if (s.Data_Files) s.Data_Files->Wait_AutoBackUp();
    Hide_Tool_Tip(s);

    int16_t& position = d.Undo_Data_Alocation_Table_Counter;
    position = static_cast<int16_t>(Index == 0 ? position - 1 : position + 1);
    const int16_t slot = d.Undo_Data_Alocation_Table[position];
    const Undo_Snapshot_Header_Type h = d.Undo_Snapshot_Header[slot];

    d.Origin_mm = h.Origin_mm;
    d.Laser_Data_Counter = h.Laser_Data_Counter;
    d.Laser_Data_Target_Point = h.Laser_Data_Target_Point;
    d.Laser_Data_Trace_Point = h.Laser_Data_Trace_Point;
    d.Laser_Data_Group_Counter = h.Laser_Data_Group_Counter;
    d.File_Name_Set_Flag = h.File_Name_Set_Flag;
    d.Saved_Flag = h.Saved_Flag;
    d.Selected_Flag = h.Selected_Flag;
    // Each record brings its stored NC block: nothing is converted again.
    std::copy_n(d.Undo_Laser_Data[slot].begin(), Valid_Count(h.Laser_Data_Counter, Max_Laser_Data),
                d.Laser_Data.begin());

    Parent_Object_Type* parent = s.Parent_Object;
    if (parent) {
        parent->Display_ToolBar();
        int32_t mask = parent->ToolBar_Mask(ToolBar_Group::Undo);
        mask = position > 1 ? (mask | ToolBarUndo_Undo_Enabled) : (mask & ~ToolBarUndo_Undo_Enabled);
        mask = position < d.Undo_Data_Alocation_Table_Last_No ? (mask | ToolBarUndo_Redo_Enabled)
                                                               : (mask & ~ToolBarUndo_Redo_Enabled);
        parent->Set_ToolBar_Mask(ToolBar_Group::Undo, mask);
    }

    // The reference lines are rebuilt from nothing, with every list that
    // names them.
    if (parent) {
        parent->ComboBasicLine_Clear(Reference_Axis::X);
        parent->ComboBasicLine_Clear(Reference_Axis::Y);
    }
    d.BasicLineX_Counter = -1;
    d.BasicLineY_Counter = -1;
    if (s.Numerical_Input) {
        for (Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y})
            for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row)
                s.Numerical_Input->Reference_List_Clear(axis, row);
    }
    const auto& lines = d.Undo_BasicLine_mm[slot];
    for (int16_t k = 0; k < Valid_Count(h.BasicLineX_Counter, Max_BasicLine); ++k)
        Addition_BasicLine(d, s, Reference_Axis::X, lines[k].X);
    for (int16_t k = 0; k < Valid_Count(h.BasicLineY_Counter, Max_BasicLine); ++k)
        Addition_BasicLine(d, s, Reference_Axis::Y, lines[k].Y);
    if (parent) {
        parent->Set_ComboBasicLine_ListIndex(Reference_Axis::X, h.BasicLineX_Index);
        parent->Set_ComboBasicLine_ListIndex(Reference_Axis::Y, h.BasicLineY_Index);
    }

    if (s.Numerical_Input) s.Numerical_Input->CoordinatesSupport(d.Laser_Data_Target_Point, "");
    if (parent) parent->Set_BackUpTimer_Enabled(parent->AutoBackUp);
    if (s.Viewers) {
        if (d.NC_Data_Indication_Flag) s.Viewers->Make_NC_Data_Display();
        if (d.Program_Debug_Flag) s.Viewers->Debug_Laser_Data();
    }
}

}  // namespace marvok
