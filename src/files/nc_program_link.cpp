/*
 * Runs the engine's NC builder and block reader for the file procedures. A reading keeps one
 * heap-held state, and blocks must be given in program order, since each is converted under the
 * modes and beam knowledge the earlier ones left. Until the run has begun, a line goes through the
 * opening path, which either reads it normally or reads it and rolls the state back. The queries
 * about setting, feed and parameter entry answer for the block read last, so they are asked before
 * the next one.
 */
#include "files/nc_program_link.h"

#include "engine/nc/nc_beam_rule.h"
#include "engine/nc/nc_block_reader.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "engine/nc/nc_words.h"

namespace marvok {

NC_Program_For_Save Make_NC_Program_For_Save(Definition& d, Services& s) {
    NC_Program_For_Save program;
    program.Converted = Make_NC_Data_Text(d, s, program.Text);
    return program;
}

void Renew_Beam_Codes(Definition& d, Services& s) { Set_NCCode_of_BeamONOFF(d, s); }

struct NC_Block_Reading::State {
    NC_Modal_State Modal;
    NC_Reading_Track Track;
    Called_Programs Calls;
    Call_Body_Beams Bodies;
    bool In_Called_Program = false;
};

NC_Block_Reading::NC_Block_Reading(Definition& d, Services& s, std::string_view program,
                                   const Jump_Targets* landed_on)
    : d_(d), s_(s),
      state_(std::make_unique<State>(State{Start_NC_Modal_State(d), {}, Called_Programs::Of_Text(d, program),
                                           Call_Body_Beams::Of_Text(d, program, landed_on)})) {
    // A program that switches its own beam starts with it off.
    State& state = *state_;
    // Track points at a member of the same State, so this is set only once the State stands at its
    // final heap address; the track copies made later keep pointing there.
    state.Track.Bodies = &state.Bodies;
    state.Track.Own_Beam = Program_Switches_Its_Beam(d, program);
    state.Modal.Beam_Known = state.Track.Own_Beam;
}

// Defined here because unique_ptr can delete State only where the type is complete, and the header
// merely declares it.
NC_Block_Reading::~NC_Block_Reading() = default;

const Called_Programs& NC_Block_Reading::Calls() const { return state_->Calls; }

Laser_Data_Type NC_Block_Reading::Read_Opening(const Coordinates_Type& start_work, std::string_view block,
                                               bool& convert_error_flag) {
    State& state = *state_;
    const Normalized_Block normalized(block);
    if (!Stands_In_Called_Program(d_, normalized.View(), state.Calls, state.In_Called_Program)) {
        Laser_Data_Type read = Read_Block(start_work, block, convert_error_flag);
        // Nothing else clears opening_, so once a block has begun the run, later lines skip the
        // called-program test for good. The rollback path below leaves it set, and the next line
        // is tested again.
        opening_ = !state.Track.Progress.Begun;
        return read;
    }
    // Read as a block past the program's end, and forgotten: what the
    // reading knows stays as it was before the line. Only a parameter
    // entry the line begins or ends carries on: its lines are data in a
    // called program too.
    const NC_Modal_State modal = state.Modal;
    const NC_Reading_Track track = state.Track;
    state.Modal.Program_Ended = true;
    Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block,
                                                               state.Modal, Block_Read_Errors::Told, &state.Track);
    const bool entry = state.Modal.Parameter_Entry;
    state.Modal = modal;
    state.Modal.Parameter_Entry = entry;
    state.Track = track;
    return read;
}

Laser_Data_Type NC_Block_Reading::Read_Block(const Coordinates_Type& start_work, std::string_view block,
                                             bool& convert_error_flag) {
    return Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block, state_->Modal,
                                               Block_Read_Errors::Told, &state_->Track);
}

bool NC_Block_Reading::Feed_In_Force() const { return Is_Feed_Word(d_, state_->Modal.Agroup_Gcode); }

const Call_Body_Beams& NC_Block_Reading::Bodies() const { return state_->Bodies; }

Block_Setting NC_Block_Reading::Setting() const {
    Block_Setting setting;
    // Motion and Motion_In_Force point into the reading's own state: they show what the next read
    // leaves there and must not outlive the reading.
    setting.Motion = state_->Track.Motion ? &*state_->Track.Motion : nullptr;
    setting.Motion_In_Force = &state_->Modal.Agroup_Gcode;
    setting.Program = state_->Track.Program;
    setting.Arc_Centre_Absolute = state_->Modal.Arc_Centre_Absolute;
    return setting;
}

Laser_Data_Type NC_Block_Reading::Read_Aside_Before_Last(const std::string& code, const Coordinates_Type& at) const {
    // Works on a copy and passes no track, so the reading stays unchanged. The fields set below go
    // back to their values before the last block; the others stay as that block left them. Errors
    // are silent and the flag is dropped, so the caller learns of a failure only from the step
    // returned.
    NC_Modal_State modal = state_->Modal;
    const NC_Reading_Track::Knowledge& before = state_->Track.Before;
    modal.Agroup_Gcode = Motion_Code_Word(d_, before.Operation);
    modal.Foreign_Modes = before.Foreign_Modes;
    modal.Position_Known = before.Position_Known;
    modal.Motion_Known = before.Motion_Known;
    modal.Program_Ended = before.Program_Ended;
    bool error = false;
    return Convert_for_GCode_into_A_Laser_Data(d_, s_, error, at, code, modal, Block_Read_Errors::Silent);
}

bool NC_Block_Reading::In_Parameter_Entry() const { return state_->Modal.Parameter_Entry; }

}  // namespace marvok
