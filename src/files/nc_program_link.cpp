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
    // The motion word in force after the line read last, as that line left
    // it (a line standing apart changes nothing the reading knows after it).
    std::string Motion_After;
};

NC_Block_Reading::NC_Block_Reading(Definition& d, Services& s, const NC_Course* course)
    : d_(d), s_(s), course_(course), state_(std::make_unique<State>(State{Start_NC_Modal_State(d), {}})) {
    // A program that switches its own beam starts with it off.
    State& state = *state_;
    state.Track.Own_Beam = course && course->Lines().Own_Beam();
    state.Track.From_Course = course != nullptr;
    state.Modal.Beam_Known = state.Track.Own_Beam;
}

NC_Block_Reading::~NC_Block_Reading() = default;

Laser_Data_Type NC_Block_Reading::Read(std::size_t k, const Coordinates_Type& start_work, std::string_view block,
                                       bool& convert_error_flag) {
    State& state = *state_;
    if (course_) {
        state.Track.Truth = course_->Truth_At(k);
        state.Track.Straight_Truth = course_->Straight_Truth_At(k);
        state.Track.Call_Truth = course_->Truth_After_Call(k);
        state.Track.Call_Motion = course_->Motion_After_Call(k);
    }
    if (!course_ || !course_->Lines()[k].Stands_Apart) {
        Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block,
                                                                   state.Modal, Block_Read_Errors::Told, &state.Track);
        state.Motion_After = state.Modal.Agroup_Gcode;
        return read;
    }
    // Read as a block past the program's end, and forgotten: what the
    // reading knows stays as it was before the line. Only a parameter
    // entry the line begins or ends carries on: its lines are data in a
    // called program too.
    const NC_Modal_State modal = state.Modal;
    const NC_Reading_Track track = state.Track;
    state.Modal.Program_Ended = true;
    state.Track.Truth = state.Track.Straight_Truth = 0;
    Laser_Data_Type read = Convert_for_GCode_into_A_Laser_Data(d_, s_, convert_error_flag, start_work, block,
                                                               state.Modal, Block_Read_Errors::Told, &state.Track);
    const bool entry = state.Modal.Parameter_Entry;
    state.Motion_After = state.Modal.Agroup_Gcode;
    state.Modal = modal;
    state.Modal.Parameter_Entry = entry;
    // What the line does, as far as the beam goes, is told of it all the
    // same: a call runs its blocks where it lands.
    std::optional<Block_Motion> motion = std::move(state.Track.Motion);
    const Program_Beam program = state.Track.Program;
    state.Track = track;
    state.Track.Motion = std::move(motion);
    state.Track.Program = program;
    return read;
}

bool NC_Block_Reading::Feed_In_Force() const { return Is_Feed_Word(d_, state_->Modal.Agroup_Gcode); }

Program_Beam NC_Block_Reading::Program() const { return state_->Track.Program; }

const std::string& NC_Block_Reading::Motion_In_Force() const { return state_->Motion_After; }

const NC_Reading_Track::Knowledge& NC_Block_Reading::Before() const { return state_->Track.Before; }

bool NC_Block_Reading::In_Parameter_Entry() const { return state_->Modal.Parameter_Entry; }

const Block_Motion* NC_Block_Reading::Motion() const {
    return state_->Track.Motion ? &*state_->Track.Motion : nullptr;
}

Laser_Data_Type Read_Beam_Code_Step(Definition& d, Services& s, const std::string& code, const Coordinates_Type& at,
                                    const NC_Reading_Track::Knowledge& before) {
    NC_Modal_State modal = Start_NC_Modal_State(d);
    modal.Agroup_Gcode = Motion_Code_Word(d, before.Operation);
    modal.Foreign_Modes = before.Foreign_Modes;
    modal.Position_Known = before.Position_Known;
    modal.Motion_Known = before.Motion_Known;
    modal.Program_Ended = before.Program_Ended;
    bool error = false;
    return Convert_for_GCode_into_A_Laser_Data(d, s, error, at, code, modal, Block_Read_Errors::Silent);
}

}  // namespace marvok
