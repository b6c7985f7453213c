#include "common/ui/tool_window_adapters.h"

namespace marvok {

void Qt_Tool_Window::Set_Visible(bool visible) {
    if (window_ != nullptr) window_->setVisible(visible);
}

void Qt_Tool_Window::Set_OnTop(bool on_top) {
    if (window_ == nullptr) return;
    // Only the place in the window order changes, never the geometry.
    if (on_top)
        window_->raise();
    else
        window_->lower();
}

}  // namespace marvok
