// Undo and redo: a ring of sixteen full snapshots of the job (records,
// counters, origin, document flags, reference lines and the chosen line of
// each axis). Every step back or forward restores a whole snapshot.
#pragma once

#include <cstdint>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Bits of the Undo toolbar group mask: button 0 Undo, button 1 Redo.
inline constexpr int32_t ToolBarUndo_Undo_Enabled = 0x10000;
inline constexpr int32_t ToolBarUndo_Redo_Enabled = 0x20000;

// Empties the ring and takes the first snapshot of the present state;
// neither undo nor redo is enabled afterwards. For a new or freshly read job.
void Initialize_Undo_Data(Definition& d, Services& s);

// Appends a snapshot of the present state as a new undo step and drops every
// redo step. Does nothing while Undo_Enabled_Flag is False.
void Write_Undo_Data(Definition& d, Services& s);

// Overwrites the snapshot at the current position (selection and trace
// changes), without a new undo step.
void Write_Undo_Data_with_Point(Definition& d, Services& s);

// Index 0 undoes, 1 redoes: restores the neighbouring snapshot and rebuilds
// the reference-line lists of the main window and the palette. The caller
// redraws the work area afterwards (Form_Resize).
void Undo(Definition& d, Services& s, int16_t Index);

// The ring as the selection and the trace commands reach it.
class Undo_Ring_Snapshot : public Undo_Snapshot_Port {
public:
    Undo_Ring_Snapshot(Definition& d, Services& s) : d_(d), s_(s) {}
    void Write_Undo_Data_with_Point() override { marvok::Write_Undo_Data_with_Point(d_, s_); }

private:
    Definition& d_;
    Services& s_;
};

}  // namespace marvok
