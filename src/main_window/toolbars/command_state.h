// What the operator sees of every command of the main window, kept apart
// from the widgets: pressed or checked, enabled, visible and caption, per
// toolbar button key, menu item key, popup item key and side-panel control
// name; whether the main toolbar may be customised; and the main toolbar's
// arrangement. The window binds its buttons, actions and controls to it:
// each change is handed to the listener, in the order it is made.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace marvok {

enum class Control_Kind { Button, Menu_Item, Popup_Item, Side_Control };

struct Control_State {
    bool Pressed = false;  // a button pressed, an item checked
    bool Enabled = true;
    bool Visible = true;
    std::string Caption;
};

// The token that stands for a separator in the toolbar's arrangement text.
inline constexpr const char* Layout_Separator_Token = "|";

class Command_State {
public:
    using Listener = std::function<void(Control_Kind kind, const std::string& key, const Control_State& state)>;

    // Starts from the menu catalogue's states, the popup's drawing-view items
    // hidden and the main toolbar in the catalogue's arrangement.
    Command_State();

    // A control never set has the default state (released, enabled, shown).
    const Control_State& State(Control_Kind kind, const std::string& key) const;
    bool Pressed(Control_Kind kind, const std::string& key) const { return State(kind, key).Pressed; }
    bool Enabled(Control_Kind kind, const std::string& key) const { return State(kind, key).Enabled; }
    bool Visible(Control_Kind kind, const std::string& key) const { return State(kind, key).Visible; }

    // Every set reaches the listener, changed or not.
    void Set_Pressed(Control_Kind kind, const std::string& key, bool pressed);
    void Set_Enabled(Control_Kind kind, const std::string& key, bool enabled);
    void Set_Visible(Control_Kind kind, const std::string& key, bool visible);
    void Set_Caption(Control_Kind kind, const std::string& key, const std::string& caption);

    void Set_Listener(Listener listener) { listener_ = std::move(listener); }

    // A click on a main-toolbar button, as the toolbar control handles it
    // before the command runs: a check button toggles, a button-group button
    // presses itself and releases the rest of its run; a push button stays
    // released. The group masks do not follow.
    void Button_Clicked(const std::string& key);

    // The toolbar control's allow-customise property.
    bool AllowCustomize() const { return allow_customize_; }
    void Set_AllowCustomize(bool allow) { allow_customize_ = allow; }

    // ---- The main toolbar's arrangement ---------------------------------------------
    // Keys in order, with Layout_Separator_Token for each separator.
    const std::vector<std::string>& Arrangement() const { return arrangement_; }
    // The arrangement as a text: the entries joined by commas.
    std::string Layout_Text() const;
    // Puts back an arrangement: unknown keys and repeated keys are skipped;
    // a button the text lacks leaves the toolbar and keeps its state; an
    // empty text gives the catalogue's arrangement.
    void Restore_Layout(const std::string& text);
    // Sets the arrangement directly (the customise dialog), with the same checks.
    void Set_Arrangement(const std::vector<std::string>& entries);
    // Called after every change of the arrangement.
    void Set_Arrangement_Listener(std::function<void()> listener) { arrangement_listener_ = std::move(listener); }

private:
    Control_State& Slot(Control_Kind kind, const std::string& key);
    void Notify(Control_Kind kind, const std::string& key);

    std::map<std::pair<Control_Kind, std::string>, Control_State> states_;
    Listener listener_;
    std::function<void()> arrangement_listener_;
    bool allow_customize_ = true;
    std::vector<std::string> arrangement_;
};

// The catalogue's own arrangement of the main toolbar.
std::vector<std::string> Catalogue_Arrangement();

}  // namespace marvok
