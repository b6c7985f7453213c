/*
 * Pairs menu item keys with captions that carry their Ctrl key. Each shortcut table is walked by
 * index: the index makes the item's key, the key finds its catalogue entry, and that entry's
 * caption gets the shortcut. The list is built anew from the tables on each call, so it has to be
 * asked for again after a table changes.
 */
#include "main_window/commands/shortcut_menu_texts.h"

#include <cstddef>

#include "main_window/commands/menu_catalogue.h"

namespace marvok {

namespace {

template <std::size_t N>
void Add_Array(std::vector<std::pair<std::string, std::string>>& texts, const char* array_key,
               const std::array<int16_t, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        const std::string key = Menu_Array_Key(array_key, static_cast<int>(i));
        // An index with no catalogue entry is skipped, so a table may reach further than its menu.
        if (const Menu_Entry* entry = Find_Menu_Entry(key)) texts.emplace_back(key, Caption_With_Shortcut(entry->Caption, table[i]));
    }
}

}  // namespace

std::string Caption_With_Shortcut(const std::string& caption, int16_t shortcut_code) {
    // 64 is none; a code that is no printable character has no text to show.
    if (shortcut_code == ShortCutKey_None || shortcut_code <= 32 || shortcut_code >= 127) return caption;
    return caption + "\tCtrl+" + std::string(1, static_cast<char>(shortcut_code));
}

std::vector<std::pair<std::string, std::string>> Shortcut_Menu_Texts(const Definition& d) {
    std::vector<std::pair<std::string, std::string>> texts;
    Add_Array(texts, "mnu_File_C_Item", d.ShortCutKeyFile);
    Add_Array(texts, "mnu_Undo_C_Item", d.ShortCutKeyUndo);
    Add_Array(texts, "mnu_Edit_Select_C_Item", d.ShortCutKeyEditSelect);
    Add_Array(texts, "mnu_Edit_C_Item", d.ShortCutKeyEdit);
    Add_Array(texts, "mnu_DeleteBack_C_Item", d.ShortCutKeyDeleteBack);
    Add_Array(texts, "mnu_Process_Operation_C_Item", d.ShortCutKeyOperation);
    Add_Array(texts, "mnu_Trace_C_Item", d.ShortCutKeyTrace);
    return texts;
}

}  // namespace marvok
