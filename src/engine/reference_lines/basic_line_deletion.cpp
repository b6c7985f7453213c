#include "engine/reference_lines/basic_line_deletion.h"

#include <array>
#include <optional>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/sound/wave_sound.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/edits/undo_ring.h"

namespace marvok {

namespace {

constexpr const char* Delete_Label = "Operate_Laser_Data:Delete_BasicLine";

const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

int16_t& Of(Index_Type& index, Reference_Axis axis) { return axis == Reference_Axis::X ? index.X : index.Y; }
int16_t Of(const Index_Type& index, Reference_Axis axis) { return axis == Reference_Axis::X ? index.X : index.Y; }

// The five indexes of one Base_Index_Type, for one axis.
std::array<int16_t*, 5> Indexes(Base_Index_Type& b, Reference_Axis axis) {
    return {&Of(b.Base, axis), &Of(b.Start, axis), &Of(b.End, axis), &Of(b.Center1, axis), &Of(b.Center2, axis)};
}

bool Names_Point(const Base_Index_Type& b, Reference_Axis axis, int16_t line) {
    return Of(b.Start, axis) == line || Of(b.End, axis) == line || Of(b.Center1, axis) == line ||
           Of(b.Center2, axis) == line;
}

// Whether one of the points an operation was entered with is a plain number
// (index -1), which is then measured from the base line. Empty when the code
// is none that a step carries.
std::optional<bool> Has_Plain_Point(const Base_Index_Type& b, Reference_Axis axis, int16_t code, bool sub) {
    switch (code) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
    case Op_Arc_CCW:
    case Op_Arc_CW: return Of(b.Start, axis) == -1 || Of(b.End, axis) == -1;
    case Op_Circle:
    case Op_Circle_Cut: return Of(b.Center1, axis) == -1;
    case Op_Long_Hole:
        if (!sub) return std::nullopt;
        return Of(b.Center1, axis) == -1 || Of(b.Center2, axis) == -1;
    // Typed code and reference text stand where the tool stands: no point of
    // theirs was measured from the base line, which falls back to the origin
    // line like any other.
    case Op_Code_Direct:
    case Op_Reference: return false;
    default: return std::nullopt;
    }
}

// The use test: true when some step measures from the line. Empty after a
// programming error (an operation code that no step can carry).
std::optional<bool> Line_In_Use(Definition& d, Services& s, Reference_Axis axis, int16_t line) {
    const bool x_axis = axis == Reference_Axis::X;
    for (int i = 1; i <= d.Laser_Data_Counter && i <= Max_Laser_Data; ++i) {
        const Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        if (Of(step.Base_Index.Base, axis) == line) {
            const auto plain = Has_Plain_Point(step.Base_Index, axis, step.Operation, false);
            if (!plain) {
                Programming_Error_Message(d, s, Checkpoint_Label(Delete_Label, x_axis ? 2 : 5), "",
                                          ".Operationの値");
                return std::nullopt;
            }
            if (*plain) return true;
        }
        if (Names_Point(step.Base_Index, axis, line)) return true;
        const Sub_Operation_Type& sub = step.Sub_Operation;
        if (Of(sub.Sub_Base_Index.Base, axis) == line) {
            const auto plain = Has_Plain_Point(sub.Sub_Base_Index, axis, sub.Sub_Operation_Code, true);
            if (!plain) {
                Programming_Error_Message(d, s, Checkpoint_Label(Delete_Label, x_axis ? 3 : 6), "",
                                          ".Sub_Operation.Sub_Operation_Codeの値");
                return std::nullopt;
            }
            if (*plain) return true;
        }
        if (Names_Point(sub.Sub_Base_Index, axis, line)) return true;
    }
    return false;
}

bool Ask_Delete(Definition& d, Services& s, Reference_Axis axis, int16_t line) {
    const std::string name = "補助線" + General_Number(static_cast<int16_t>(line - 1));
    Message_Box_Request box;
    box.Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  補助線の削除";
    box.Text = name + "は、幾つかのﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの基準線として使用されています。\r\n" + name +
               "を削除した場合、これらのﾃﾞｰﾀの基準線は加工原点となります。\r\n\r\n" +
               (axis == Reference_Axis::X ? "X座標の" : "Y座標の") + name + "を削除しますか？";
    box.Icon = Message_Icon::Question;
    box.Buttons = Message_Buttons::Yes_No;
    box.Default_Button = Message_Answer::Yes;
    const Message_Answer answer = s.Messages->Show(box);
    if (s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
    return answer == Message_Answer::Yes;
}

void For_Each_Step_Index(Definition& d, Reference_Axis axis, auto&& change) {
    for (int i = 1; i <= d.Laser_Data_Counter && i <= Max_Laser_Data; ++i) {
        Laser_Data_Type& step = d.Laser_Data[static_cast<std::size_t>(i)];
        for (Base_Index_Type* b : {&step.Base_Index, &step.Sub_Operation.Sub_Base_Index}) {
            const auto indexes = Indexes(*b, axis);
            for (std::size_t k = 0; k < indexes.size(); ++k) change(*indexes[k], k == 0);
        }
    }
}

}  // namespace

void Delete_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                               int16_t addition_basic_point_index) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Delete_BasicLine_for_numerical_input_form", [&] {
        return std::string("x_y = ") + Axis_Text(x_y) +
               ", addition_basic_point_index = " + General_Number(addition_basic_point_index);
    });
    if (!s.Numerical_Input) return;
    for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row)
        s.Numerical_Input->Reference_List_RemoveItem(x_y, row, addition_basic_point_index);
}

void Renamed_by_Delete_BasicLine_for_numerical_input_form(Definition& d, Services& s, Reference_Axis x_y,
                                                          const std::string& addition_basic_point_string,
                                                          int16_t addition_basic_point_index) {
    Trace_Scope trace(d, s, "Operate_Laser_Data:Renamed_by_Delete_BasicLine_for_numerical_input_form", [&] {
        return std::string("x_y = ") + Axis_Text(x_y) + ", addition_basic_point_string = " +
               addition_basic_point_string +
               ", addition_basic_point_index = " + General_Number(addition_basic_point_index);
    });
    if (!s.Numerical_Input) return;
    for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row)
        s.Numerical_Input->Reference_List_Set_Item(x_y, row, addition_basic_point_index, addition_basic_point_string);
}

void Delete_BasicLine(Definition& d, Services& s, Reference_Axis x_y) {
    const bool x_axis = x_y == Reference_Axis::X;
    Trace_Scope trace(d, s, Delete_Label, [&] { return std::string("x_y = ") + Axis_Text(x_y); });
    int16_t& counter = x_axis ? d.BasicLineX_Counter : d.BasicLineY_Counter;
    int16_t& selected = x_axis ? d.BasicLineX_Index : d.BasicLineY_Index;
    const int16_t line = selected;
    if (line == 0 || line == 1) {
        Programming_Error_Message(d, s, Checkpoint_Label(Delete_Label, x_axis ? 1 : 4), "",
                                  "加工原点/中心線を削除しようとした");
        return trace.Exit();
    }
    // The chosen index always names an existing line; anything else would
    // reach outside the table.
    if (line < 0 || line > counter) return trace.Exit();

    const auto in_use = Line_In_Use(d, s, x_y, line);
    if (!in_use) return trace.Exit();
    if (*in_use && !Ask_Delete(d, s, x_y, line)) return trace.Exit();
    // A base left naming the deleted line would, after the renumbering, name
    // the next line up; it falls back to the origin line even when no point
    // was measured from it (nothing moves then, so nothing is asked).
    For_Each_Step_Index(d, x_y, [line](int16_t& index, bool is_base) {
        if (index == line) index = is_base ? int16_t{0} : int16_t{-1};
    });
    For_Each_Step_Index(d, x_y, [line](int16_t& index, bool) {
        if (index > line) --index;
    });

    const float deleted_position = x_axis ? d.BasicLine_mm[static_cast<std::size_t>(line)].X
                                          : d.BasicLine_mm[static_cast<std::size_t>(line)].Y;
    DrawBasicLine(d, s, x_y, line, "Erase");
    if (s.Parent_Object) s.Parent_Object->ComboBasicLine_RemoveItem(x_y, line);
    Delete_BasicLine_for_numerical_input_form(d, s, x_y, line);

    for (int16_t k = line; k < counter; ++k) {
        const auto at = static_cast<std::size_t>(k);
        (x_axis ? d.BasicLine_mm[at].X : d.BasicLine_mm[at].Y) =
            x_axis ? d.BasicLine_mm[at + 1].X : d.BasicLine_mm[at + 1].Y;
        (x_axis ? d.BasicLine_Attribute[at].X : d.BasicLine_Attribute[at].Y) =
            x_axis ? d.BasicLine_Attribute[at + 1].X : d.BasicLine_Attribute[at + 1].Y;
        const std::string name = BasicLine_Name(k);
        if (s.Parent_Object) s.Parent_Object->ComboBasicLine_Set_List(x_y, k, name);
        Renamed_by_Delete_BasicLine_for_numerical_input_form(d, s, x_y, name, k);
    }
    // The slot left empty at the top must not claim to be shown: a line
    // added there later would otherwise count as drawn and never appear.
    const auto vacated = static_cast<std::size_t>(counter);
    (x_axis ? d.BasicLine_Attribute[vacated].X : d.BasicLine_Attribute[vacated].Y) = false;
    if (line == counter) --selected;
    --counter;

    if (s.Parent_Object) {
        // The palette's plain numbers were measured from the deleted line,
        // and no slot of the table holds its position any more: the slot it
        // had now holds the line above it (or, for the highest, nothing in
        // use). With no line chosen, choosing the origin line re-bases the
        // numbers from the deleted line's own position, and there is no
        // chosen line left on the work area to erase.
        (x_axis ? d.BasicLine_Base_mm.X : d.BasicLine_Base_mm.Y) = deleted_position;
        selected = -1;
        s.Parent_Object->Set_ComboBasicLine_ListIndex(x_y, 0);
    }
    Write_Undo_Data(d, s);
}

}  // namespace marvok
