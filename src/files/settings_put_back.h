// The settings that reading a file may replace (beam codes, process start
// and end texts with their switches, work size and its bounds, processing
// origin) are kept as they were at start-up, the NC ones also as last
// confirmed in the NC output dialog. After a successful read, New and the
// end of the program offer to put them back.
#pragma once

#include <string>

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// Keeps every setting a read may replace (start-up, once the settings were
// read or set to their defaults).
void Evacuate_Setting_Renewed_by_File_Read(Definition& d, Services& s);

// Keeps the fifteen NC output settings (also the NC output dialog's OK).
void Evacuate_NCSetting_Renewed_by_File_Read(Definition& d, Services& s);

// Asks whether to put the kept settings back; Yes restores them (and the
// beam codes and the largest work size that follow from them). Nothing is
// redrawn here. title_words follow the program title in the question.
void PutBack_Setting_Renewed_by_File_Read(Definition& d, Services& s, const std::string& title_words);

}  // namespace marvok
