#include "numeric_input/origin_set_form.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/edits/file_value_range.h"
#include "engine/inserts/step_insertion.h"
#include "engine/edits/undo_ring.h"
#include "numeric_input/coordinate_texts.h"

namespace marvok {

namespace {

constexpr const char* Origin_Position = "加工原点";

int16_t Button_Index(int16_t stored) { return std::clamp<int16_t>(stored, 0, 1); }

float& Of(Coordinates_Type& point, Reference_Axis axis) { return axis == Reference_Axis::X ? point.X : point.Y; }

int16_t Line_Counter(const Definition& d, Reference_Axis axis) {
    return axis == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter;
}

// The index of the line chosen in the side panel for the axis, when it names
// a line of that axis.
std::optional<std::size_t> Chosen_Line(const Definition& d, const Services& s, Reference_Axis axis) {
    if (s.Parent_Object == nullptr) return std::nullopt;
    const int16_t index = s.Parent_Object->ComboBasicLine_ListIndex(axis);
    if (index < 0 || index > Line_Counter(d, axis) || index > Max_BasicLine) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Everything an OK that keeps the data in place changes, as it was before,
// so that a refused joining move leaves the job exactly as it found it.
struct Kept_Job {
    Coordinates_Type Origin;
    std::array<Coordinates_Type, Max_BasicLine + 1> Lines;
    std::vector<Laser_Data_Type> Records;  // 0..Laser_Data_Counter
    int16_t Counter, Target, Trace, Group_Counter;
    std::string Text_X, Text_Y;

    Kept_Job(const Definition& d, const Services& s)
        : Origin(d.Origin_mm),
          Lines(d.BasicLine_mm),
          Records(d.Laser_Data.begin(), d.Laser_Data.begin() + d.Laser_Data_Counter + 1),
          Counter(d.Laser_Data_Counter),
          Target(d.Laser_Data_Target_Point),
          Trace(d.Laser_Data_Trace_Point),
          Group_Counter(d.Laser_Data_Group_Counter) {
        if (s.Parent_Object == nullptr) return;
        Text_X = s.Parent_Object->TextBasicLine_Text(Reference_Axis::X);
        Text_Y = s.Parent_Object->TextBasicLine_Text(Reference_Axis::Y);
    }

    void Put_Back(Definition& d, Services& s) const {
        d.Origin_mm = Origin;
        d.BasicLine_mm = Lines;
        std::copy(Records.begin(), Records.end(), d.Laser_Data.begin());
        d.Laser_Data_Counter = Counter;
        d.Laser_Data_Target_Point = Target;
        d.Laser_Data_Trace_Point = Trace;
        d.Laser_Data_Group_Counter = Group_Counter;
        if (s.Parent_Object == nullptr) return;
        s.Parent_Object->Set_TextBasicLine_Text(Reference_Axis::X, Text_X);
        s.Parent_Object->Set_TextBasicLine_Text(Reference_Axis::Y, Text_Y);
    }
};

// The straight move from the origin record's end to the first step's start
// that joins them again; its base point is measured from the lines chosen in
// the side panel.
Laser_Data_Type Joining_Move(const Definition& d, const Services& s) {
    Laser_Data_Type r;
    r.Operation = Op_Straight_Move;
    r.Option = Empty_Option;
    r.Start_mm = d.Laser_Data[0].End_mm;
    r.End_mm = d.Laser_Data[1].Start_mm;
    const Index_Type none{-1, -1};
    Base_Index_Type lines{none, none, none, none, none};
    if (s.Parent_Object != nullptr)
        lines.Base = {s.Parent_Object->ComboBasicLine_ListIndex(Reference_Axis::X),
                      s.Parent_Object->ComboBasicLine_ListIndex(Reference_Axis::Y)};
    r.Base_Index = lines;
    r.Sub_Operation.Sub_Option_Code = Empty_Option;
    r.Sub_Operation.Sub_Base_Index = lines;
    r.Hide_DraftMode = true;
    return r;
}

}  // namespace

bool Origin_Set_Form_Model::Return_Key_Moves_Focus() const {
    return s_.Parent_Object != nullptr && s_.Parent_Object->MoveFocus_by_ReturnKey_Support;
}

void Origin_Set_Form_Model::Load() {
    x_text_.clear();
    y_text_.clear();
    opt_move_ = Button_Index(d_.Origin_MoveSet);
    opt_displacement_ = Button_Index(d_.Origin_DisplacementCoordinatesSet);
    move_set_enabled_ = d_.Laser_Data_Counter != 0;
    Change_DisplacementCoordinates();
    d_.Dialog_Result_Flag = false;
}

void Origin_Set_Form_Model::Change_DisplacementCoordinates() {
    Trace_Scope trace(d_, s_, "Origin_Set_Form:Change_DisplacementCoordinates");
    values_caption_ = opt_displacement_ == By_Displacement ? "変位[㎜]" : "座標[㎜]";
}

void Origin_Set_Form_Model::optMove_Click(int16_t index) {
    if (Closed() || !move_set_enabled_ || index < 0 || index > 1) return;
    opt_move_ = index;
}

void Origin_Set_Form_Model::optDisplacementCoordinates_Click(int16_t index) {
    if (Closed() || index < 0 || index > 1) return;
    Trace_Scope trace(d_, s_, "Origin_Set_Form:optDisplacementCoordinates_Click",
                      [&] { return "Index = " + General_Number(index); });
    opt_displacement_ = index;
    Change_DisplacementCoordinates();
}

std::optional<Page_Refusal> Origin_Set_Form_Model::Check() {
    const bool displacement = opt_displacement_ == By_Displacement;
    const std::array<std::pair<const std::string*, const char*>, 2> boxes{{
        {&x_text_, displacement ? "変位(X)" : "座標(X)"},
        {&y_text_, displacement ? "変位(Y)" : "座標(Y)"},
    }};
    std::array<double, 2> values{};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
        std::string text = *boxes[k].first;
        const int16_t code = Cut_Space_Check_Value(text);
        if (code != Numeric_OK) {
            const std::string position = boxes[k].second;
            // The focus stays where it is.
            return Page_Refusal{[this, position, code] { Numerical_Error_Message(d_, s_, position, code); }, -1};
        }
        values[k] = Checked_Text_Value(text);
    }
    if (displacement) {
        dX_ = static_cast<float>(values[0]);
        dY_ = static_cast<float>(values[1]);
    } else {
        dX_ = static_cast<float>(values[0] - static_cast<double>(d_.Origin_mm.X));
        dY_ = static_cast<float>(values[1] - static_cast<double>(d_.Origin_mm.Y));
    }
    return std::nullopt;
}

bool Origin_Set_Form_Model::Carry_Out() {
    if (dX_ == 0.0f && dY_ == 0.0f) return true;
    const bool keep_in_place = move_set_enabled_ && opt_move_ == Origin_Only;

    // Nothing may leave what a job file carries: the origin itself, and with
    // the data kept in place every line and step shifted back.
    const Coordinates_Type origin{dX_ + d_.Origin_mm.X, dY_ + d_.Origin_mm.Y};
    if (!Check_Point_In_File_Range(d_, s_, Origin_Position, origin)) return false;
    if (keep_in_place) {
        if (Report_File_Range_Overrun(d_, s_, Find_Line_Shift_Overrun(d_, -dX_, -dY_))) return false;
        if (Report_File_Range_Overrun(d_, s_, Find_Step_Shift_Overrun(d_, 1, d_.Laser_Data_Counter, -dX_, -dY_)))
            return false;
    }

    if (s_.Data_Files != nullptr) s_.Data_Files->Wait_AutoBackUp();
    Parent_Object_Type* parent = s_.Parent_Object;
    const Kept_Job kept(d_, s_);
    d_.Origin_mm = origin;
    if (keep_in_place && !Keep_Data_In_Place()) {
        kept.Put_Back(d_, s_);
        if (parent != nullptr) parent->Set_BackUpTimer_Enabled(parent->AutoBackUp);
        return false;
    }
    d_.Saved_Flag = false;
    Write_Undo_Data(d_, s_);
    if (parent != nullptr) parent->Set_BackUpTimer_Enabled(parent->AutoBackUp);
    d_.Dialog_Result_Flag = true;
    return true;
}

bool Origin_Set_Form_Model::Keep_Data_In_Place() {
    for (int i = 1; i <= std::min<int>(d_.BasicLineX_Counter, Max_BasicLine); ++i)
        d_.BasicLine_mm[static_cast<std::size_t>(i)].X -= dX_;
    for (int i = 1; i <= std::min<int>(d_.BasicLineY_Counter, Max_BasicLine); ++i)
        d_.BasicLine_mm[static_cast<std::size_t>(i)].Y -= dY_;
    for (const Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        const auto line = Chosen_Line(d_, s_, axis);
        if (line) s_.Parent_Object->Set_TextBasicLine_Text(axis, Plain_Number_Text(Of(d_.BasicLine_mm[*line], axis)));
    }
    for (int i = 1; i <= d_.Laser_Data_Counter; ++i) {
        Laser_Data_Type& r = d_.Laser_Data[static_cast<std::size_t>(i)];
        for (Coordinates_Type* point : {&r.Start_mm, &r.End_mm, &r.Center_mm}) {
            point->X -= dX_;
            point->Y -= dY_;
        }
    }

    Laser_Data_Type& first = d_.Laser_Data[1];
    if (first.Operation == Op_Straight_Move) {
        first.Start_mm = d_.Laser_Data[0].End_mm;
        return true;
    }
    // The move goes in before step 1; every step, and its selection mark,
    // moves up one, and so does the step being edited.
    const int16_t target = d_.Laser_Data_Target_Point;
    d_.Laser_Data_Target_Point = 0;
    if (!Set_one_Laser_Data(d_, s_, Joining_Move(d_, s_))) return false;
    d_.Laser_Data_Target_Point = target > 0 ? static_cast<int16_t>(target + 1) : int16_t{0};
    return true;
}

void Origin_Set_Form_Model::Commit() {
    d_.Origin_MoveSet = opt_move_;
    d_.Origin_DisplacementCoordinatesSet = opt_displacement_;
}

void Origin_Set_Form_Model::After_OK() {
    if (!d_.Dialog_Result_Flag) return;
    // Plain numbers in the palette are measured from the chosen lines, which
    // may have moved; the palette shows the step being edited afresh.
    for (const Reference_Axis axis : {Reference_Axis::X, Reference_Axis::Y}) {
        const auto line = Chosen_Line(d_, s_, axis);
        if (line) Of(d_.BasicLine_Base_mm, axis) = Of(d_.BasicLine_mm[*line], axis);
    }
    if (s_.Numerical_Input != nullptr) {
        int16_t target_point = d_.Laser_Data_Target_Point;
        s_.Numerical_Input->CoordinatesSupport(target_point, "");
    }
    if (s_.Viewers != nullptr) {
        if (d_.NC_Data_Indication_Flag) s_.Viewers->Make_NC_Data_Display();
        if (d_.Program_Debug_Flag) s_.Viewers->Debug_Laser_Data();
    }
}

}  // namespace marvok
