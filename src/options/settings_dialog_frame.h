// The one frame every modal dialog of the option dialogs and of the
// numerical input stands on: a constant row per dialog kind (caption, owner,
// close box, when the numerical input palette gets the focus back), the
// remembered place of each kind, centring of a new instance, the Button and
// Question sounds, and the loading and unloading steps around the dialog's
// own. The windows are Qt dialogs; these rules run on any Dialog_Form.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/dialog_kinds.h"
#include "common/ports/services.h"
#include "common/window_helpers.h"

namespace marvok {

// A dialog window as the frame sees it: the helpers' form (state, size,
// position setters) with its position read back, its owner, its place in
// the window order and its caption.
class Dialog_Form : public Form_Window {
public:
    // The window's current position, in twips.
    virtual int32_t Top_twip() const = 0;
    virtual int32_t Left_twip() const = 0;
    // The main window as owner while the dialog is shown, and detached again.
    virtual void Set_Owner(bool owned_by_main_window) = 0;
    // Top of the window order, without moving or resizing.
    virtual void Set_On_Top() = 0;
    virtual void Set_Caption(const std::string& caption) = 0;
};

struct Dialog_Kind_Row {
    const char* Name;     // the dialog's unit name, as the trace log names it
    const char* Caption;  // its name, or its whole caption when Title_Before is false
    bool Title_Before;    // the caption is the common title followed by the name
    bool Owned;           // the main window is its owner while shown
    bool Close_Box;
    // Whether the numerical input palette is given the focus once the dialog
    // has closed through OK, through Cancel, or through its close box.
    bool Focus_After_OK;
    bool Focus_After_Cancel;
    bool Focus_After_Unload;
};

const Dialog_Kind_Row& Dialog_Row(Dialog_Kind kind);
// The caption the dialog shows once loaded.
std::string Dialog_Caption(Dialog_Kind kind);
// The trace label of one of the dialog's handlers, "BackUp_Setting:cmdOK_Click".
const char* Dialog_Label(Dialog_Kind kind, const char* handler);

// The Button sound of every OK, Cancel and "既定値" button (and of the
// up-down arrows that ask for it), and the Question sound of the question
// dialogs: each plays only while the global sound switch and its own
// switch are on.
void Dialog_Button_Sound(Definition& d, Services& s);
void Dialog_Question_Sound(Definition& d, Services& s);

// The frame's opening of a dialog. A kind without a kept instance is
// initialised first (centred by SetFormCenter; that place becomes the
// remembered one); then the loading steps: the main window as owner (where
// the row says), top of the window order, the remembered Top and Left, and
// the caption. The dialog's own loading follows.
void Dialog_Frame_Load(Definition& d, Services& s, Dialog_Kind kind, Dialog_Form& form);

// How a dialog closed.
enum class Dialog_Close { OK, Cancel, Close_Box };

// The frame's closing of a dialog: the current Top and Left become the
// remembered ones, the owner is detached, and the instance is released
// unless the main window keeps dialog positions (SaveFormDisplayPosition).
// The palette's focus is the caller's last step (Dialog_Focus_Palette).
void Dialog_Frame_Unload(Definition& d, Services& s, Dialog_Kind kind, Dialog_Form& form);

// Gives the numerical input palette the focus when the row says so for the
// way the dialog closed.
void Dialog_Focus_Palette(Definition& d, Services& s, Dialog_Kind kind, Dialog_Close how);

// A position in twips as the frame remembers it: held at the 16-bit range.
int16_t Remembered_Twips(int32_t twips);

}  // namespace marvok
