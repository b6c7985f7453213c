#include "common/tool_window_switch.h"

#include "common/definition.h"
#include "common/logs/management_log.h"
#include "common/ports/services.h"

namespace marvok {

// "???" and "(Object)" stand apart so that the compiler never reads a trigraph.

void ChkMenuAndDispForm::Set_TargetMenuItem(Definition& d, Services& s, Checked_Menu_Item* item) {
    Trace_Scope trace(d, s, "ChkMenuAndDispForm:Set TargetMenuItem",
                      [] { return std::string("Target_Menu_Item = ???" "(Object)"); }, "End Property");
    target_menu_item_ = item;
}

void ChkMenuAndDispForm::Set_TargetForm(Definition& d, Services& s, Tool_Window* form) {
    Trace_Scope trace(d, s, "ChkMenuAndDispForm:Set TargetForm",
                      [] { return std::string("Target_Form = ???" "(Object)"); }, "End Property");
    target_form_ = form;
}

void ChkMenuAndDispForm::ChkMenuDispForm(Definition& d, Services& s) {
    Trace_Scope trace(d, s, "ChkMenuAndDispForm:ChkMenuDispForm");
    // A switch used before it is bound would reach a window that is not
    // there; it leaves every window as it is instead.
    if (target_menu_item_ == nullptr || target_form_ == nullptr) return;
    // Visibility first, then the stacking; the check may change in between
    // (a palette's own handlers run on these calls), so it is read twice.
    target_form_->Set_Visible(target_menu_item_->Checked());
    target_form_->Set_OnTop(target_menu_item_->Checked());
}

}  // namespace marvok
