// Keeps a palette's visibility and stacking in step with the check of its
// Display menu item. The caller binds an item and a palette, then switches;
// the switch is re-bound before every use.
#pragma once

namespace marvok {

struct Definition;
struct Services;

// A palette as the switch sees it.
class Tool_Window {
public:
    virtual ~Tool_Window() = default;
    virtual void Set_Visible(bool visible) = 0;
    // True puts the window at the top of the window order, False at the
    // bottom, without moving or resizing it. A palette may do more here.
    virtual void Set_OnTop(bool on_top) = 0;
};

// A checkable menu item, read for its check.
class Checked_Menu_Item {
public:
    virtual ~Checked_Menu_Item() = default;
    virtual bool Checked() const = 0;
};

class ChkMenuAndDispForm {
public:
    void Set_TargetMenuItem(Definition& d, Services& s, Checked_Menu_Item* item);
    void Set_TargetForm(Definition& d, Services& s, Tool_Window* form);
    // Shows the bound palette and puts it on top while the bound item is
    // checked; hides it and sends it to the bottom otherwise. The check is
    // read anew for each of the two settings. Does nothing until both are
    // bound.
    void ChkMenuDispForm(Definition& d, Services& s);

    Checked_Menu_Item* TargetMenuItem() const { return target_menu_item_; }
    Tool_Window* TargetForm() const { return target_form_; }

private:
    Checked_Menu_Item* target_menu_item_ = nullptr;
    Tool_Window* target_form_ = nullptr;
};

}  // namespace marvok
