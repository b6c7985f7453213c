// The file-insert edit: every step of a saved job file goes in after
// Laser_Data_Target_Point, measured from a reference line on each axis
// through the insertion point, with its groups numbered on above the job's,
// joined to the steps before and after it (a straight neighbour that the
// joining leaves starting where it ends is removed, as after every edit),
// and every NC block of the job generated anew.
#pragma once

#include "common/definition.h"
#include "common/ports/services.h"

namespace marvok {

// The title and filter of the open-file dialog.
inline constexpr const char* File_Insert_Dialog_Title_Kind = "ﾃﾞｰﾀﾌｧｲﾙを挿入する";
inline constexpr const char* File_Insert_Dialog_Filter = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙ (*.mk3)|*.mk3";

// Asks for the file (again after a name that does not exist) and inserts
// it. The file is read and checked first: nothing at all changes unless the
// steps go in. True when they went in; and, with nothing changed, when the
// operator cancelled the dialog, when the file could not be read, held no
// step or the operator declined the confirmation (these three set
// Dialog_Result_Flag True), and when the insert was refused with its message
// (the job would pass 3000 steps or the group numbers the 16-bit range, a
// joining move would leave the work area, or a join would start or end
// where the reader of the program does not know the tool). False for a bad adjust code or
// step kind at a seam (a programming error; nothing changed) and when
// joining failed part-way.
bool FileInsert_one_Laser_Data(Definition& d, Services& s);

}  // namespace marvok
