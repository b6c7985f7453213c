// The insert edit: builds the steps that the numerical input palette and the
// option palette describe, puts them directly after Laser_Data_Target_Point
// and joins them to the steps before and after them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/step_insertion.h"

namespace marvok {

// details_BeforeEndStart_mode joins the step before the new steps
// (Compensate_End_Adjust), details_AfterEndStart_mode the step after them
// (Compensate_Start_Adjust). True when the steps were inserted and joined,
// when the operator declined the confirmation (nothing changed), and when a
// straight move or cut was refused for equal start and end (with its own
// message; nothing changed). False when the insertion stopped part-way or
// never began: the job is then as it was (the group number a slot takes
// before its input is checked stays used), except that a slot whose defining
// arc was stored stays, incomplete, with Dialog_Result_Flag True so that it
// is marked and kept for undo like any edit. Dialog_Result_Flag becomes True
// at the normal end and after a declined confirmation. Steps that would
// break a parameter entry (see Find_Parameter_Entry_Break) are given back
// once stored, with the message: True, Dialog_Result_Flag left as it was.
//
// A modify passes what its new steps replace: see Replaced_Block. An insert
// whose caller has already followed the course of the job to the target
// passes what it learned there (Seams), so that the course is not followed
// again.
struct Replaced_Block {
    // Points the job already holds: the new steps' points are held to the
    // work area, except where the step they follow ends and on these (the
    // points of the steps replaced).
    Held_Points Points;
    // The typed block of the one step replaced, when the job holds it as a
    // feed made with the beam off (see Dark_Feed_Block): typed code that
    // takes its place with only other coordinates is made with the beam off
    // too.
    std::optional<std::string> Dark_Feed;
    // What the reader knew of where the tool stands at the seams of the
    // steps replaced, before they were taken away: the new steps are joined
    // to their neighbours at those seams. For an insert, which replaces
    // nothing, what Tool_Known_About_Insert gives after the target, taken
    // while the job is as the insert finds it.
    std::optional<Seam_Tool_Knowledge> Seams;
    // The caller judges the parameter entries itself once its edit is
    // complete (see Find_Parameter_Entry_Break); the insert leaves them to it.
    bool Entries_Judged_By_Caller = false;
};
bool Insert_one_Laser_Data(Definition& d, Services& s, int16_t details_BeforeEndStart_mode,
                           int16_t details_AfterEndStart_mode, const Replaced_Block& replaced = {});

}  // namespace marvok
