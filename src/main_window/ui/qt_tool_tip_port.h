// The tool-tip port on the main window's tool-tip, while the window has it
// loaded; before and after that the tool-tip shows nothing.
#pragma once

#include <functional>
#include <string>

#include "common/ports/tool_tip_port.h"
#include "main_window/ui/tool_tip.h"

namespace marvok {

class Qt_Tool_Tip_Port : public Tool_Tip_Port {
public:
    // The tool-tip window as it stands now (null when not loaded).
    void Set_Window(std::function<ToolTip*()> window) { window_ = std::move(window); }

    std::string ShowToolTip() const override {
        ToolTip* tip = Window();
        return tip != nullptr ? tip->ShowToolTip() : std::string();
    }
    void Set_ShowToolTip(const std::string& text) override {
        if (ToolTip* tip = Window()) tip->Set_ShowToolTip(text);
    }

private:
    ToolTip* Window() const { return window_ ? window_() : nullptr; }
    std::function<ToolTip*()> window_;
};

}  // namespace marvok
