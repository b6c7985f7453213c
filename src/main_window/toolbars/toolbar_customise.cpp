/*
 * Turns a list of toolbar keys into entries that can be shown, hidden and reordered, and turns the
 * shown ones back into such a list. The constructor and Reset both rebuild the entries through
 * Fill, and the other methods address an entry by its place in that one list. Hiding an entry only
 * clears its flag, so it keeps its place until the list is rebuilt.
 */
#include "main_window/toolbars/toolbar_customise.h"

#include <algorithm>
#include <utility>

#include "main_window/toolbars/command_state.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

Toolbar_Customise_Model::Toolbar_Customise_Model(const std::vector<std::string>& arrangement) { Fill(arrangement); }

void Toolbar_Customise_Model::Fill(const std::vector<std::string>& arrangement) {
    entries_.clear();
    for (const std::string& key : arrangement) {
        // Keys no button has any more are dropped; each button appears once.
        if (key != Layout_Separator_Token) {
            if (!Find_Toolbar_Button(key)) continue;
            const bool twice = std::any_of(entries_.begin(), entries_.end(),
                                           [&key](const Customise_Entry& e) { return e.Key == key; });
            if (twice) continue;
        }
        // Separators get here without either check, so several can be listed.
        entries_.push_back({key, true});
    }
    // Runs after the arrangement is in, so only absent buttons are added: arrangement B, A with
    // catalogue A, B, C gives B, A, C, with C hidden.
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue()) {
        if (b.Style == Button_Style::Separator) continue;
        const bool listed = std::any_of(entries_.begin(), entries_.end(),
                                        [&b](const Customise_Entry& e) { return e.Key == b.Key; });
        if (!listed) entries_.push_back({b.Key, false});
    }
}

std::string Toolbar_Customise_Model::Entry_Text(const Customise_Entry& entry) {
    if (entry.Key == Layout_Separator_Token) return Customise_Separator_Text;
    const Toolbar_Button* b = Find_Toolbar_Button(entry.Key);
    return b ? b->Description : entry.Key;
}

void Toolbar_Customise_Model::Set_Shown(std::size_t index, bool shown) {
    if (index < entries_.size()) entries_[index].Shown = shown;
}

std::size_t Toolbar_Customise_Model::Move_Up(std::size_t index) {
    if (index == 0 || index >= entries_.size()) return index;
    std::swap(entries_[index - 1], entries_[index]);
    return index - 1;
}

std::size_t Toolbar_Customise_Model::Move_Down(std::size_t index) {
    // Adding to index, not subtracting from the size, keeps an empty list from wrapping the
    // unsigned count.
    if (index + 1 >= entries_.size()) return index;
    std::swap(entries_[index], entries_[index + 1]);
    return index + 1;
}

void Toolbar_Customise_Model::Reset() { Fill(Catalogue_Arrangement()); }

std::vector<std::string> Toolbar_Customise_Model::Arrangement() const {
    std::vector<std::string> keys;
    for (const Customise_Entry& e : entries_)
        if (e.Shown) keys.push_back(e.Key);
    return keys;
}

}  // namespace marvok
