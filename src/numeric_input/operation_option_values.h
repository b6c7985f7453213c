// The option palette's values: per option row ComboOption(i) (i = 3 *
// operation + slot, rows 0-20) its items, chosen item, Enabled and own
// Visible; per operation 0-6 the feed-speed text TextForwardingSpeed and
// whether its box is shown; and OptionWithOperation, the operation whose
// frame the palette shows. The palette window shows these values and writes
// the operator's choices back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"
#include "common/tool_window_switch.h"
#include "numeric_input/palette_common.h"

namespace marvok {

inline constexpr int Option_Row_Count = 21;  // operations 0-6, three rows each
inline constexpr int Option_Operation_Count = 7;

// What the option palette's window does when the operation changes.
class Option_Palette_Window {
public:
    virtual ~Option_Palette_Window() = default;
    // Shows the frame of operation 0-6 alone and sizes the window to it, or
    // hides the palette and every frame for 7 and 8 (the height stays).
    virtual void Show_Operation(int16_t operation) = 0;
    virtual bool Visible() const = 0;
    virtual void Set_Focus() = 0;
    // Gives the feed-speed box of the operation the focus, unless the
    // palette or the box cannot take it (hidden or disabled).
    virtual void Focus_Feed_Speed(int16_t operation) = 0;
    // The window as the Display menu item's switch shows and stacks it.
    virtual Tool_Window& Tool() = 0;
};

class Operation_Option_Values {
public:
    // The rows as initialisation leaves them: captions and items filled,
    // the unused rows and the feed box of operation 0 hidden, nothing chosen.
    Operation_Option_Values();

    // ComboOption(i).ListIndex; -1 when nothing is chosen and for any row
    // outside 0-20.
    int16_t ListIndex(int16_t row) const;
    // Chooses item list_index; a value outside the row's items (-1 included)
    // leaves the row without a choice. A row outside 0-20 is ignored.
    void Set_ListIndex(int16_t row, int16_t list_index);
    // The number of items of ComboOption(i); 0 for a row without items or
    // outside 0-20.
    int16_t ListCount(int16_t row) const;
    const std::vector<std::string>& Items(int16_t row) const;
    // LabOption(i).Caption; empty for a hidden row.
    const std::string& Caption(int16_t row) const;
    bool Enabled(int16_t row) const;
    void Set_Enabled(int16_t row, bool enabled);
    // The row's own Visible: whether its operation uses it (not whether the
    // palette is on the screen).
    bool Visible(int16_t row) const;

    // TextForwardingSpeed(k).Text; empty for k outside 0-6.
    std::string TextForwardingSpeed(int16_t operation) const;
    void Set_TextForwardingSpeed(int16_t operation, const std::string& text);
    // TextForwardingSpeed(k).Visible: False for the straight move and for k
    // outside 0-6.
    bool TextForwardingSpeed_Visible(int16_t operation) const;

    // The last operation code given, stored before it is checked.
    int16_t OptionWithOperation() const { return option_with_operation_code_; }
    // Stores the code and shows the operation's frame (0-6), the palette
    // itself shown and on top while its Display menu item is checked, or
    // hides the palette (7, 8); any other code is a programming error that
    // changes nothing on the screen.
    void Set_OptionWithOperation(Definition& d, Services& s, int16_t operation);

    // The palette window, once it exists; may be null.
    void Set_Window(Option_Palette_Window* window) { window_ = window; }
    Option_Palette_Window* Window() const { return window_; }

    // Runs after every change of a value, so the window can show it.
    void Set_Changed_Listener(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    struct Row {
        std::string Caption;
        std::vector<std::string> Items;
        int16_t ListIndex = -1;
        bool Enabled = true;
        bool Visible = false;
    };
    void Changed() const {
        if (changed_) changed_();
    }

    std::array<Row, Option_Row_Count> rows_{};
    std::array<std::string, Option_Operation_Count> feed_{};
    int16_t option_with_operation_code_ = 0;
    Option_Palette_Window* window_ = nullptr;
    // The Display menu item the switch reads; made at the first showing.
    std::unique_ptr<Display_Menu_Check> display_item_;
    std::function<void()> changed_;
};

}  // namespace marvok
