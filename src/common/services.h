// Every port the logic reaches, gathered in one bundle handed to whoever
// needs it. A port not yet set is null; the application sets them all.
#pragma once

#include "common/data_file_services.h"
#include "common/log_service.h"
#include "common/make_sure_port.h"
#include "common/palette_services.h"
#include "common/parent_object.h"
#include "common/ports.h"

namespace marvok {

struct Services {
    Message_Box_Port* Messages = nullptr;
    Clock_Port* Clock = nullptr;
    Program_End_Port* Program_End = nullptr;
    Log_Service* Log = nullptr;
    Parent_Object_Type* Parent_Object = nullptr;
    Data_File_Services* Data_Files = nullptr;
    Viewer_Port* Viewers = nullptr;
    Sound_Player_Port* Sound = nullptr;
    // Undo and redo, reference-line lists, edit confirmation.
    Palette_Services* Palette = nullptr;
    Make_Sure_Port* Make_Sure = nullptr;
};

}  // namespace marvok
