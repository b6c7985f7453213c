// Small helpers shared by the file commands, the backup and the settings
// put-back: the button sound that follows every answer, a message box with
// the program's way of asking, and the name of a file without its folder.
#pragma once

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The button sound, when sounds and the button's own sound are on.
void File_Button_Sound(Definition& d, Services& s);

// Shows one box; without a message port the default button answers.
Message_Answer Ask(Services& s, const std::string& title, const std::string& text, Message_Icon icon,
                   Message_Buttons buttons, Message_Answer default_button);

// The file's own name, as a file dialog reports it ("job.mk3" for
// "/home/u/jobs/job.mk3").
std::string File_Title_Of(const std::string& path);

}  // namespace marvok
