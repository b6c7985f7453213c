/*
 * Plays the opening and button sounds, each only when both the general sound switch and its own
 * flag are on, and on closing calls the numerical input palette to handle the focus.
 */
#include "main_window/start_end/version_form.h"

#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"

namespace marvok {

namespace {

// A missing Parent_Object counts as sound switched off.
bool Sound_On(const Services& s) { return s.Parent_Object != nullptr && s.Parent_Object->SoundOn; }

}  // namespace

void Version_Form::Form_Load() {
    Trace_Scope trace(d_, s_, "Version:Form_Load");
    if (Sound_On(s_) && d_.Complete_Wave_SoundOn) WavePlay(d_, s_, d_.Complete_Wave_FileName, false);
}

void Version_Form::Version_Quit() {
    Trace_Scope trace(d_, s_, "Version:Version_Quit");
    if (Sound_On(s_) && d_.Button_Wave_SoundOn) WavePlay(d_, s_, d_.Button_Wave_FileName, false);
    if (s_.Numerical_Input != nullptr) s_.Numerical_Input->NumericalInputForm_SetAlwaysFocus();
}

}  // namespace marvok
