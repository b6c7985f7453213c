// The main window's menus as one table: every menu, submenu, item and
// separator with its key (the name the program knows it by), its caption
// and the key of the menu it stands in, in the order shown. The window
// builds its menu bar from this table; commands find their items by key.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/ports/parent_object.h"

namespace marvok {

enum class Menu_Entry_Kind { Menu, Item, Separator };

struct Menu_Entry {
    std::string Key;      // "mnu_File_End_Item"; an element of an item array "mnu_X_C_Item(0)"
    std::string Caption;  // as shown, with its access key ("終了(&X)")
    std::string Parent;   // the key of the menu it stands in; empty for a menu of the menu bar
    Menu_Entry_Kind Kind = Menu_Entry_Kind::Item;
    // Shows a check mark. Clicking never changes the mark: the item's
    // command (or the state it shows) sets it.
    bool Checkable = false;
    // The state the window starts with.
    bool Checked = false;
    bool Enabled = true;
};

// The whole table, menus before their items.
const std::vector<Menu_Entry>& Menu_Catalogue();

// The entry of a key, or nullptr.
const Menu_Entry* Find_Menu_Entry(std::string_view key);

// The key of a menu item the library and the engine reach by name.
const char* Menu_Item_Key(Menu_Item item);

// The element key of an item array: "mnu_Option_DisplayBasicLine_C_Item" and 2
// give "mnu_Option_DisplayBasicLine_C_Item(2)".
std::string Menu_Array_Key(std::string_view array_key, int index);

}  // namespace marvok
