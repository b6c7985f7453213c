// What the four palettes share: the window as a palette's model drives it,
// what happens when a palette's close box is pressed, and the focus hint
// that names a palette's shortcut. A palette is never unloaded by its close
// box: it is only hidden, with its Display menu item unchecked, and keeps
// every value for when it is shown again.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"

namespace marvok {

// A palette's window as its model drives it.
class Palette_View {
public:
    virtual ~Palette_View() = default;
    // Something the palette shows changed.
    virtual void Show_Model() = 0;
    // Top (True) or bottom of the window order, without moving or sizing.
    virtual void Place_On_Top(bool on_top) = 0;
    // "{TAB}": once the running handler has returned, the focus moves on
    // from the control that has it to the next one in the tab order.
    virtual void Send_Tab() = 0;
};

// A Display menu item of the main window as the tool-window switch reads it:
// its check, asked of the main window at each reading.
class Display_Menu_Check : public Checked_Menu_Item {
public:
    Display_Menu_Check(Services& s, Menu_Item item) : s_(s), item_(item) {}
    bool Checked() const override { return s_.Parent_Object != nullptr && s_.Parent_Object->Menu_Checked(item_); }
    Menu_Item Item() const { return item_; }

private:
    Services& s_;
    Menu_Item item_;
};

// Unchecks the palette's Display item and runs the tool-window switch bound
// to that item and the palette, which hides the palette and sends it to the
// bottom of the window order.
void Hide_Palette_On_Close(Definition& d, Services& s, Display_Menu_Check& item, Tool_Window& palette);

// After the option, coordinates or explanation palette closed: the numerical
// input palette takes the focus back (when its rule allows), unless the main
// window is minimised.
void Focus_After_Palette_Close(Definition& d, Services& s);

// "(<what>) Ctrl+<key>でもﾌｫｰｶｽを移すことができます": the hint of a palette
// whose focus shortcut is the key code given, in the status bar.
std::string Focus_Hint_Text(const std::string& what, int16_t key_code);

}  // namespace marvok
