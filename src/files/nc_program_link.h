// The engine's NC program builder, block reader and beam codes as the file
// procedures use them; kept in one place so that the procedures depend on
// the engine only here.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_called_programs.h"
#include "engine/nc/nc_jump_targets.h"

namespace marvok {

struct NC_Program_For_Save {
    bool Converted = false;  // False: a step could not be converted (the operator has been told which)
    std::string Text;        // the NC program, lines joined by CR LF
};

// Builds the NC program of the whole job, as the NC viewer shows it, and
// reports a step that cannot be converted.
NC_Program_For_Save Make_NC_Program_For_Save(Definition& d, Services& s);

// Works out the beam-on and beam-off codes anew from the beam settings and
// the material.
void Renew_Beam_Codes(Definition& d, Services& s);

// Reads the blocks of one NC program in order, carrying the modal state from
// block to block; the first block starts at (0, 0) with the default motion
// code and mode. The lines of a program that the program's own calls name,
// written before the program that runs, are read as lines no run reaches
// in the order they stand (see Called_Programs): typed code with no path,
// kept as written, changing nothing the reading knows.
class NC_Block_Reading {
public:
    // `program` is the whole program's text, whose calls tell which of its
    // programs run only where called, and `landed_on` the numbers its jumps
    // and calls name (see Call_Body_Beams::Of_Text); both must outlive the
    // reading.
    NC_Block_Reading(Definition& d, Services& s, std::string_view program = {},
                     const Jump_Targets* landed_on = nullptr);
    ~NC_Block_Reading();
    // The step the block describes, starting at start_work. convert_error_flag
    // is set when the block cannot be read at all (the operator has been told).
    Laser_Data_Type Read(const Coordinates_Type& start_work, std::string_view block, bool& convert_error_flag) {
        return opening_ ? Read_Opening(start_work, block, convert_error_flag)
                        : Read_Block(start_work, block, convert_error_flag);
    }
    // The motion in force after the block read last is a feed (G01, G02, G03).
    bool Feed_In_Force() const;
    // The block read last leaves the program in a parameter entry (see
    // In_Parameter_Entry_After).
    bool In_Parameter_Entry() const;
    // What the block read last tells the beam rule (see Block_Setting): what
    // it does, null where its words were not read; the program's beam before
    // it; the motion word and how I and J are read after it.
    Block_Setting Setting() const;
    // The programs the program's own calls name, and what their bodies
    // leave of the beam.
    const Called_Programs& Calls() const;
    const Call_Body_Beams& Bodies() const;
    // The step a line holding `code` alone gives where the block read last
    // started, under the motion in force before it; nothing the reading
    // knows changes.
    Laser_Data_Type Read_Aside_Before_Last(const std::string& code, const Coordinates_Type& at) const;

private:
    struct State;
    Laser_Data_Type Read_Block(const Coordinates_Type& start_work, std::string_view block, bool& convert_error_flag);
    // A line read before any block has run, or within a program a call
    // names: a line of such a program is read as no run reaches it.
    Laser_Data_Type Read_Opening(const Coordinates_Type& start_work, std::string_view block,
                                 bool& convert_error_flag);
    Definition& d_;
    Services& s_;
    std::unique_ptr<State> state_;
    // No block has run yet, or the lines stand in a program a call names.
    bool opening_ = true;
};

}  // namespace marvok
