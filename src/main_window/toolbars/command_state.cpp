/*
 * Holds the state of menu items, buttons and other controls under their kind and key, and the
 * order of the toolbar's buttons. The setters write the entry first and then notify the listener,
 * so it receives the new state. An entry comes into being on its first write, while reading an
 * unknown key gives the defaults. The toolbar order travels as comma-separated text through
 * Layout_Text and Restore_Layout, and Set_Arrangement filters what comes in.
 */
#include "main_window/toolbars/command_state.h"

#include <set>

#include "main_window/commands/menu_catalogue.h"
#include "main_window/toolbars/toolbar_catalogue.h"

namespace marvok {

namespace {

const Control_State Default_State{};

}  // namespace

std::vector<std::string> Catalogue_Arrangement() {
    std::vector<std::string> entries;
    for (const Toolbar_Button& b : MarvokToolbar_Catalogue())
        entries.push_back(b.Style == Button_Style::Separator ? std::string(Layout_Separator_Token) : b.Key);
    return entries;
}

// Fills the entries directly instead of through the setters, so the starting values cause no
// notifications.
Command_State::Command_State() {
    for (const Menu_Entry& e : Menu_Catalogue()) {
        if (e.Kind == Menu_Entry_Kind::Separator) continue;
        Control_State& state = Slot(Control_Kind::Menu_Item, e.Key);
        state.Pressed = e.Checked;
        state.Enabled = e.Enabled;
        state.Caption = e.Caption;
    }
    // Copying the picture is offered only in the drawing view.
    Slot(Control_Kind::Popup_Item, "popupmnu_Graph_dividedline4_Item").Visible = false;
    Slot(Control_Kind::Popup_Item, "popupmnu_Graph_ClipboardCopy_Item").Visible = false;
    arrangement_ = Catalogue_Arrangement();
}

const Control_State& Command_State::State(Control_Kind kind, const std::string& key) const {
    const auto it = states_.find({kind, key});
    return it == states_.end() ? Default_State : it->second;
}

Control_State& Command_State::Slot(Control_Kind kind, const std::string& key) { return states_[{kind, key}]; }

// Called after each set even when the value is unchanged, so a listener must bear repeated states.
void Command_State::Notify(Control_Kind kind, const std::string& key) {
    if (listener_) listener_(kind, key, State(kind, key));
}

void Command_State::Set_Pressed(Control_Kind kind, const std::string& key, bool pressed) {
    Slot(kind, key).Pressed = pressed;
    Notify(kind, key);
}

void Command_State::Set_Enabled(Control_Kind kind, const std::string& key, bool enabled) {
    Slot(kind, key).Enabled = enabled;
    Notify(kind, key);
}

void Command_State::Set_Visible(Control_Kind kind, const std::string& key, bool visible) {
    Slot(kind, key).Visible = visible;
    Notify(kind, key);
}

void Command_State::Set_Caption(Control_Kind kind, const std::string& key, const std::string& caption) {
    Slot(kind, key).Caption = caption;
    Notify(kind, key);
}

void Command_State::Button_Clicked(const std::string& key) {
    const Toolbar_Button* button = Find_Toolbar_Button(key);
    if (!button) return;
    switch (button->Style) {
    case Button_Style::Check: Set_Pressed(Control_Kind::Button, key, !Pressed(Control_Kind::Button, key)); break;
    case Button_Style::Button_Group:
        // The others are released before the clicked button is pressed, so a listener does not see
        // two of the run pressed through this click. Clicking the pressed button again leaves it
        // pressed.
        for (const std::string& other : Button_Run(key)) {
            if (other != key && Pressed(Control_Kind::Button, other)) Set_Pressed(Control_Kind::Button, other, false);
        }
        Set_Pressed(Control_Kind::Button, key, true);
        break;
    default: break;
    }
}

std::string Command_State::Layout_Text() const {
    std::string text;
    for (const std::string& entry : arrangement_) {
        if (!text.empty()) text += ',';
        text += entry;
    }
    return text;
}

void Command_State::Set_Arrangement(const std::vector<std::string>& entries) {
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& entry : entries) {
        if (entry == Layout_Separator_Token) {
            kept.push_back(entry);
        } else if (Find_Toolbar_Button(entry) && seen.insert(entry).second) {
            kept.push_back(entry);
        }
    }
    // A text that names no button at all (empty, or not ours) keeps the
    // catalogue's arrangement rather than an empty toolbar.
    arrangement_ = seen.empty() ? Catalogue_Arrangement() : kept;
    if (arrangement_listener_) arrangement_listener_();
}

void Command_State::Restore_Layout(const std::string& text) {
    if (text.empty()) {
        Set_Arrangement({});
        return;
    }
    std::vector<std::string> entries;
    std::string entry;
    for (char c : text) {
        if (c == ',') {
            entries.push_back(entry);
            entry.clear();
        } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
            entry += c;
        }
    }
    // Layout_Text puts no comma after the last entry, so it is still waiting here when the loop
    // ends.
    entries.push_back(entry);
    Set_Arrangement(entries);
}

}  // namespace marvok
