// What the main toolbar's customise dialog edits: the toolbar's buttons and
// separators in order, each shown or hidden, listed by description. Applying
// gives the arrangement the toolbar takes (its layout text follows from it).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace marvok {

// How the dialog lists a separator.
inline constexpr const char* Customise_Separator_Text = "区切り";

struct Customise_Entry {
    std::string Key;  // a button's key, or the separator token
    bool Shown = true;
    bool operator==(const Customise_Entry&) const = default;
};

class Toolbar_Customise_Model {
public:
    // The toolbar as arranged now; every catalogue button it lacks follows,
    // hidden, in catalogue order.
    explicit Toolbar_Customise_Model(const std::vector<std::string>& arrangement);

    const std::vector<Customise_Entry>& Entries() const { return entries_; }
    // The button's description, or the separator's text.
    static std::string Entry_Text(const Customise_Entry& entry);

    void Set_Shown(std::size_t index, bool shown);
    // Moves an entry one place; at either end nothing moves. Returns the
    // entry's new index.
    std::size_t Move_Up(std::size_t index);
    std::size_t Move_Down(std::size_t index);
    // The toolbar as the program defines it.
    void Reset();

    // The shown entries in order.
    std::vector<std::string> Arrangement() const;

private:
    void Fill(const std::vector<std::string>& arrangement);
    std::vector<Customise_Entry> entries_;
};

}  // namespace marvok
