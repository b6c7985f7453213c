/*
 * Plays the sound of a clicked button, puts a question to the operator through the message port,
 * and cuts a path down to its last part.
 */
#include "files/file_command_support.h"

#include "common/sound/wave_sound.h"

namespace marvok {

void File_Button_Sound(Definition& d, Services& s) {
    if (s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
}

Message_Answer Ask(Services& s, const std::string& title, const std::string& text, Message_Icon icon,
                   Message_Buttons buttons, Message_Answer default_button) {
    if (!s.Messages) return default_button;
    return s.Messages->Show({title, text, icon, buttons, default_button});
}

std::string File_Title_Of(const std::string& path) {
    // A bare name comes back whole; a path ending in a slash gives an empty title.
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace marvok
