/*
 * Holds the option rows and feed texts in fixed arrays, filled once by the constructor and then
 * changed through checked setters. A row number is 3 * operation + slot, so row 16 is slot 1 of
 * operation 5. Getters answer an index out of range with a neutral value and setters ignore it.
 * Accepted changes end in Changed, which runs the listener. Set_OptionWithOperation also drives
 * the palette window, if one is set.
 */
#include "numeric_input/operation_option_values.h"

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"

namespace marvok {

namespace {

// Items and Caption return references, so these empty objects stand in for a row out of range.
const std::vector<std::string> No_Items;
const std::string No_Caption;

std::vector<std::string> Compensation_Sides() { return {"補正ｷｬﾝｾﾙ", "左補正", "右補正"}; }
// The list position is the number less one: ListIndex 0 is "1" and 39 is "40".
std::vector<std::string> Compensation_Numbers() {
    std::vector<std::string> numbers;
    for (int n = 1; n <= 40; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}
std::vector<std::string> Deceleration() { return {"自動減速しない", "自動減速する"}; }
std::vector<std::string> Turn_Direction() { return {"反時計回り", "時計回り"}; }
std::vector<std::string> Arc_Size() { return {"短円弧", "長円弧"}; }

// The arrays are indexed with an unchecked operator, so the public methods test the row or
// operation here first.
bool Valid_Row(int16_t row) { return row >= 0 && row < Option_Row_Count; }
bool Valid_Operation(int16_t operation) { return operation >= 0 && operation < Option_Operation_Count; }

}  // namespace

// Rows not named below, 2, 11, 14 and 20, keep the Row defaults: hidden, without items or caption,
// nothing chosen. The order of the items matters, since a choice is stored as its position.
Operation_Option_Values::Operation_Option_Values() {
    const auto used = [this](int row, const char* caption, std::vector<std::string> items) {
        Row& r = rows_[static_cast<std::size_t>(row)];
        r.Caption = caption;
        r.Items = std::move(items);
        // This flag is what the frame layout counts, so naming a row here also makes its frame
        // taller.
        r.Visible = true;
    };
    // Straight move, straight cut.
    used(0, "工具径補正", Compensation_Sides());
    used(1, "補正番号(1～40番)", Compensation_Numbers());
    used(3, "工具径補正", Compensation_Sides());
    used(4, "補正番号(1～40番)", Compensation_Numbers());
    used(5, "自動減速", Deceleration());
    // Circle.
    used(6, "反時計回り/時計回り", Turn_Direction());
    used(7, "加工開始位置", {"中心より-Y方向", "中心より+X方向", "中心より+Y方向", "中心より-X方向"});
    used(8, "ﾋﾟｱｼﾝｸﾞの位置", {"円の内側", "円の周上", "円の外側"});
    // Arcs.
    used(9, "短円弧/長円弧", Arc_Size());
    used(10, "自動減速", Deceleration());
    used(12, "短円弧/長円弧", Arc_Size());
    used(13, "自動減速", Deceleration());
    // Long hole.
    used(15, "反時計回り/時計回り", Turn_Direction());
    used(16, "加工開始位置",
         {"中心1の円弧加工の始点", "中心1の直線加工の始点", "中心2の円弧加工の始点", "中心2の直線加工の始点"});
    used(17, "ﾋﾟｱｼﾝｸﾞの位置", {"長穴の内側", "長穴の周上", "長穴の外側"});
    // Circle cut.
    used(18, "反時計回り/時計回り", Turn_Direction());
    // Row 19 is 3 * 6 + 1. This operation has a number but no side row, so its number is in slot
    // 1, as in operations 0 and 1.
    used(19, "補正番号(1～40番)", Compensation_Numbers());
}

int16_t Operation_Option_Values::ListIndex(int16_t row) const {
    return Valid_Row(row) ? rows_[static_cast<std::size_t>(row)].ListIndex : int16_t{-1};
}

void Operation_Option_Values::Set_ListIndex(int16_t row, int16_t list_index) {
    if (!Valid_Row(row)) return;
    // Row 0 has three items, so 2 is kept while 3 becomes -1. A row without items ends at -1
    // whatever is passed.
    Row& r = rows_[static_cast<std::size_t>(row)];
    // A code that the list does not hold (a job file may carry any) shows
    // no choice rather than failing.
    r.ListIndex = list_index >= 0 && list_index < static_cast<int>(r.Items.size()) ? list_index : int16_t{-1};
    // Runs even when the value stays the same, so a listener that sets a value unconditionally
    // would call itself again.
    Changed();
}

int16_t Operation_Option_Values::ListCount(int16_t row) const {
    return Valid_Row(row) ? static_cast<int16_t>(rows_[static_cast<std::size_t>(row)].Items.size()) : int16_t{0};
}

const std::vector<std::string>& Operation_Option_Values::Items(int16_t row) const {
    return Valid_Row(row) ? rows_[static_cast<std::size_t>(row)].Items : No_Items;
}

const std::string& Operation_Option_Values::Caption(int16_t row) const {
    return Valid_Row(row) ? rows_[static_cast<std::size_t>(row)].Caption : No_Caption;
}

bool Operation_Option_Values::Enabled(int16_t row) const {
    return Valid_Row(row) && rows_[static_cast<std::size_t>(row)].Enabled;
}

void Operation_Option_Values::Set_Enabled(int16_t row, bool enabled) {
    if (!Valid_Row(row)) return;
    rows_[static_cast<std::size_t>(row)].Enabled = enabled;
    Changed();
}

bool Operation_Option_Values::Visible(int16_t row) const {
    return Valid_Row(row) && rows_[static_cast<std::size_t>(row)].Visible;
}

// Returned by value, unlike the captions, so a caller's copy does not follow later changes.
std::string Operation_Option_Values::TextForwardingSpeed(int16_t operation) const {
    return Valid_Operation(operation) ? feed_[static_cast<std::size_t>(operation)] : std::string();
}

void Operation_Option_Values::Set_TextForwardingSpeed(int16_t operation, const std::string& text) {
    if (!Valid_Operation(operation)) return;
    // The text is stored as given; no check for a number is made here.
    feed_[static_cast<std::size_t>(operation)] = text;
    Changed();
}

bool Operation_Option_Values::TextForwardingSpeed_Visible(int16_t operation) const {
    return Valid_Operation(operation) && operation != Op_Straight_Move;
}

// Works in a fixed order: store the code, reject an unknown one, update the window, then notify
// the listener. Without a window, a valid code is still stored and announced.
void Operation_Option_Values::Set_OptionWithOperation(Definition& d, Services& s, int16_t operation) {
    Trace_Scope trace(d, s, "operation_option_form:OptionWithOperation",
                      [&] { return "SetOperation = " + General_Number(operation); });
    option_with_operation_code_ = operation;
    // This limit is wider than that of the option arrays: 7 and 8 are valid operations without
    // option rows.
    if (operation < 0 || operation >= Operation_Count) {
        // This path returns before the window and the listener are reached, though
        // OptionWithOperation already reports the rejected code.
        Programming_Error_Message(d, s, Checkpoint_Label("operation_option_form:OptionWithOperation", 1), "",
                                  "option_with_operation_codeの設定");
        return trace.Exit();
    }
    if (window_) {
        // While the program starts, the palette is only prepared: it shows
        // once start-up has released the splash and the main window owns it.
        if (operation <= Op_Circle_Cut && d.Marvok_Initialized_Flag) {
            // Made once and kept as a member, because the switch is handed a plain pointer to it.
            if (!display_item_) display_item_ = std::make_unique<Display_Menu_Check>(s, Menu_Item::Display_Operation_option);
            // The menu item and the window must both be set as targets before ChkMenuDispForm
            // works on them.
            d.Tool_Window_Switch.Set_TargetMenuItem(d, s, display_item_.get());
            d.Tool_Window_Switch.Set_TargetForm(d, s, &window_->Tool());
            d.Tool_Window_Switch.ChkMenuDispForm(d, s);
        }
        // Also runs during start-up, so the right frame is ready before the palette appears, and
        // for 7 and 8, where it hides the palette.
        window_->Show_Operation(operation);
    }
    Changed();
}

}  // namespace marvok
