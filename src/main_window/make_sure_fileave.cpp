/*
 * Asks whether the changed job should be saved and hands the answer back as a word the caller
 * compares: "Save", "No_Save" or "Cancel".
 */
#include "main_window/make_sure_fileave.h"

#include "common/error_message.h"
#include "common/management_log.h"
#include "main_window/operation_log.h"

namespace marvok {

std::string MakeSure_Fileave(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "Marvok:MakeSure_Fileave", "End Function");
    const std::string title = s.Parent_Object ? s.Parent_Object->Data_File_Title : std::string();
    // With no message service the answer counts as Cancel, so changes are neither saved nor given
    // up unasked.
    const Message_Answer answer =
        s.Messages ? s.Messages->Show({Message_Title_Head, title + "は変更されています。\r\n\r\n保存しますか？",
                                       Message_Icon::Warning, Message_Buttons::Yes_No_Cancel, Message_Answer::Yes})
                   : Message_Answer::Cancel;
    switch (answer) {
    case Message_Answer::Yes: Play_Button_Sound(d, s); return "Save";
    case Message_Answer::No: Play_Button_Sound(d, s); return "No_Save";
    case Message_Answer::Cancel: Play_Button_Sound(d, s); return "Cancel";
    default: break;
    }
    // An answer outside the three is reported, and the caller gets an empty text.
    Programming_Error_Message(d, s, "Marvok:MakeSure_Fileave (01)", "", "MsgBoxの戻り値");
    return "";
}

}  // namespace marvok
