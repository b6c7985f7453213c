// Fakes of a palette window and of a checkable menu item, for the
// menu-bound tool-window switch.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/tool_window_switch.h"

namespace marvok::testing {

// Keeps the state a real window would have and records every call.
class Fake_Tool_Window : public Tool_Window {
public:
    void Set_Visible(bool visible) override {
        Visible = visible;
        Calls.push_back(std::string("Set_Visible(") + (visible ? "True" : "False") + ")");
    }
    void Set_OnTop(bool on_top) override {
        OnTop = on_top;
        Calls.push_back(std::string("Set_OnTop(") + (on_top ? "True" : "False") + ")");
    }
    bool Visible = false;
    bool OnTop = false;
    std::vector<std::string> Calls;
};

// Answers Checked, or, while Answers is not empty, its next answer; counts
// the reads.
class Fake_Checked_Menu_Item : public Checked_Menu_Item {
public:
    explicit Fake_Checked_Menu_Item(bool checked = false) : Is_Checked(checked) {}
    bool Checked() const override {
        ++Reads;
        if (Answers.empty()) return Is_Checked;
        const bool answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    bool Is_Checked;
    mutable std::deque<bool> Answers;
    mutable int Reads = 0;
};

}  // namespace marvok::testing
