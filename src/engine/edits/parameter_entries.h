// Parameter entries under an edit. Between a G10 with L50 or L52 and the G11
// that ends it, every line is data: a parameter's number (its N) and value
// (see In_Parameter_Entry_After). The program builder writes such lines as
// they stand and puts none of its own among them, and the reader keeps them
// whole. An edit that changes the record list must leave every entry as it
// found it in three ways:
//   - no step of the editor's own stands inside an entry: its block would be
//     read as a parameter's number and value (a joining move put between two
//     lines of an entry, a cut inserted after its G10);
//   - the steps after the edited region stand inside an entry exactly when
//     they did: a G11 taken away would pull them into the entry, a G10 taken
//     away would leave its lines to run as blocks;
//   - no entry is left open at the job's end, where the builder writes its
//     own lines after the job's (and the program saved could not be read),
//     unless it was open there before. An entry is typed in from its G11
//     on: the G11, then the G10 before it, then the parameters between.
// This is the one rule every edit keeps: delete, move, modify, insert and
// file insert ask it of the steps they are about to store or have stored.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/edits/step_region_backup.h"

namespace marvok {

// An entry the edit would break: the step whose G10 begins it, numbered as
// the job stands before the edit (a step the edit brings in: where it would
// stand), that step's block, and what would become of the entry.
struct Parameter_Entry_Break {
    int16_t Step_No = 0;
    std::string Code;
    std::string Reason;
};

// Where the steps around a region not yet stored stand: the end of the
// step before it and the start of the job's step after it. A seam between
// them and the region that does not meet is closed by a joining move.
struct Region_Seams {
    Coordinates_Type Before_End;
    std::optional<Coordinates_Type> After_Start;  // nothing when no step follows
};

// The job's steps `first` onwards, the region `replaced` (the records it
// held before the edit, in order) taking the place of `replacing` (the
// records it holds, or is to hold, after it); the steps before `first`
// are the job's own, and `steps_follow` tells whether any of the job's
// steps come after the region. For a region still to be stored, `seams`
// tells where its joining moves will go. Nothing when every entry stays
// whole.
std::optional<Parameter_Entry_Break> Find_Parameter_Entry_Break(const Definition& d, int16_t first,
                                                                std::span<const Laser_Data_Type> replaced,
                                                                std::span<const Laser_Data_Type> replacing,
                                                                bool steps_follow,
                                                                const std::optional<Region_Seams>& seams = {});

// The same for an edit that has changed the record list within the region
// `backup` holds: the region as the edit left it against the one held.
std::optional<Parameter_Entry_Break> Find_Parameter_Entry_Break(const Definition& d,
                                                                const Step_Region_Backup& backup);

// Tells the operator of the break, naming the entry's G10.
void Report_Parameter_Entry_Break(Definition& d, Services& s, const Parameter_Entry_Break& fault);

// An edit that changed the record list within `backup`'s region and broke
// an entry gives the job back as the backup holds it, and the operator is
// told. True when it was refused so.
bool Give_Back_Broken_Parameter_Entry(Definition& d, Services& s, const Step_Region_Backup& backup);

}  // namespace marvok
