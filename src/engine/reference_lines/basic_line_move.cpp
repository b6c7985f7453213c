#include "engine/reference_lines/basic_line_move.h"

#include <optional>
#include <vector>

#include "common/edit_codes_hold.h"
#include "common/logs/error_message.h"
#include "common/make_sure_hold.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "common/sound/wave_sound.h"
#include "engine/reference_lines/basic_line_addition.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/reference_lines/reference_line_texts.h"
#include "engine/view/selection.h"
#include "engine/edits/undo_ring.h"

namespace marvok {

namespace {

constexpr const char* Edit_Label = "Operate_Laser_Data:Edit_BasicLine";
constexpr const char* Group_Label = "Operate_Laser_Data:Move_Coordinates_by_Edit_BasicLine";
constexpr const char* Arc_Label = "Operate_Laser_Data:Check_Make_Sure_Move_BasicLine_Include_Arc";

const char* Axis_Text(Reference_Axis axis) { return axis == Reference_Axis::X ? "X" : "Y"; }

float& Line_Position(Definition& d, Reference_Axis axis, int16_t index) {
    Coordinates_Type& line = d.BasicLine_mm[static_cast<std::size_t>(index)];
    return axis == Reference_Axis::X ? line.X : line.Y;
}

float& Axis_Of(Coordinates_Type& point, Reference_Axis axis) { return axis == Reference_Axis::X ? point.X : point.Y; }
int16_t Axis_Of(const Index_Type& index, Reference_Axis axis) { return axis == Reference_Axis::X ? index.X : index.Y; }

void Button_Sound(Definition& d, Services& s) {
    if (s.Parent_Object && s.Parent_Object->SoundOn && d.Button_Wave_SoundOn)
        WavePlay(d, s, d.Button_Wave_FileName, false);
}

// Snapshots stay off for the whole move, so that the groups it rebuilds and
// the selections it steps through leave no undo steps of their own; they are
// on again however the move ends.
class Undo_Off {
public:
    explicit Undo_Off(Definition& d) : d_(d) { d_.Undo_Enabled_Flag = false; }
    ~Undo_Off() { d_.Undo_Enabled_Flag = true; }
    Undo_Off(const Undo_Off&) = delete;
    Undo_Off& operator=(const Undo_Off&) = delete;

private:
    Definition& d_;
};

// The palette rows that hold the points of an operation; empty for typed code
// and reference text, none for an operation outside the list.
std::optional<std::vector<int16_t>> Rows_Of(int16_t operation) {
    switch (operation) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
    case Op_Arc_CCW:
    case Op_Arc_CW: return std::vector<int16_t>{NifStart_Index, NifEnd_Index};
    case Op_Circle:
    case Op_Circle_Cut: return std::vector<int16_t>{NifCenter1_Index};
    case Op_Long_Hole: return std::vector<int16_t>{NifCenter1_Index, NifCenter2_Index};
    case Op_Code_Direct:
    case Op_Reference: return std::vector<int16_t>{};
    default: return std::nullopt;
    }
}

// A row holding a number typed plainly (no line name): the number, else none.
std::optional<double> Plain_Number(Definition& d, Services& s, Reference_Axis axis, int16_t row) {
    std::string text = s.Numerical_Input->Coordinate_Text(axis, row);
    if (Index_NumericalInputFormTextBasicLine(d, s, Axis_Text(axis), row) != -1) return std::nullopt;
    if (Cut_Space_Check_Value(text) != Numeric_OK) return std::nullopt;
    return Checked_Text_Value(text);
}

void Ask(Definition& d, Services& s, Reference_Axis axis, int16_t index) {
    const bool x_axis = axis == Reference_Axis::X;
    Trace_Scope trace(d, s,
                      x_axis ? "Operate_Laser_Data:Display_Make_Sure_BasicLine_Edit_X"
                             : "Operate_Laser_Data:Display_Make_Sure_BasicLine_Edit_Y",
                      [&] { return "move_target_basicline_Index = " + General_Number(index); });
    const std::string& answer = d.Make_Sure_BasicLine_Edit_Return_code;
    if (answer == "AllMove" || answer == "AllNoMove") return trace.Exit();
    if (index == 0) {
        Programming_Error_Message(d, s,
                                  x_axis ? Checkpoint_Label("Operate_Laser_Data:Display_Make_Sure_BasicLine_Edit_X", 1)
                                         : Checkpoint_Label("Operate_Laser_Data:Display_Make_Sure_BasicLine_Edit_Y", 1),
                                  "", "move_target_basicline_Index = BasicLine_code_Origin");
        return trace.Exit();
    }
    const std::string name = BasicLine_Name(index);
    const std::string question = std::string("変更しようとする") + (x_axis ? "X" : "Y") + "座標の" + name +
                                 "を基準として設定されている加工があります。\r\n" + "この(選択表示されている)加工を" +
                                 name + "と共に移動しますか？\r\n\r\n" + "この他にも" + name +
                                 "を基準として設定されている加工がある可能性があります。\r\n" + "このれらの加工も" +
                                 name + "と共に全て移動しますか？\r\n\r\n" + name +
                                 "と共に移動しない場合、この加工は加工原点を基準として設定し直されます。";
    d.Make_Sure_BasicLine_Edit_Return_code.clear();
    if (s.Basic_Line_Move_Question) d.Make_Sure_BasicLine_Edit_Return_code = s.Basic_Line_Move_Question->Ask(question);
}

}  // namespace

void Display_Make_Sure_BasicLine_Edit_X(Definition& d, Services& s, int16_t move_target_basicline_Index) {
    Ask(d, s, Reference_Axis::X, move_target_basicline_Index);
}

void Display_Make_Sure_BasicLine_Edit_Y(Definition& d, Services& s, int16_t move_target_basicline_Index) {
    Ask(d, s, Reference_Axis::Y, move_target_basicline_Index);
}

bool Check_Make_Sure_Move_BasicLine_Include_Arc(Definition& d, Services& s, Reference_Axis x_y,
                                                int16_t move_target_basicline_Index) {
    const bool x_axis = x_y == Reference_Axis::X;
    Trace_Scope trace(
        d, s, Arc_Label,
        [&] {
            return std::string("x_y = ") + Axis_Text(x_y) +
                   ", move_target_basicline_Index = " + General_Number(move_target_basicline_Index);
        },
        "End Function");
    const int16_t line = move_target_basicline_Index;
    const std::string name = BasicLine_Name(line);
    for (int16_t i = 1; i <= d.Laser_Data_Counter && i <= Max_Laser_Data; ++i) {
        const int16_t code = d.Laser_Data[static_cast<std::size_t>(i)].Sub_Operation.Sub_Operation_Code;
        switch (code) {
        case Op_Straight_Move:
        case Op_Straight_Cut:
        case Op_Circle:
        case Op_Long_Hole:
        case Op_Circle_Cut:
        // Typed code and reference text have no points to move; a job holding
        // them must still allow its lines to be moved.
        case Op_Code_Direct:
        case Op_Reference: continue;
        case Op_Arc_CCW:
        case Op_Arc_CW: break;
        default:
            Programming_Error_Message(d, s, Checkpoint_Label(Arc_Label, x_axis ? 1 : 2), "",
                                      "Laser_Data(i).Sub_Operation.Sub_Operation_Codeの値");
            trace.Exit("Exit Function");
            return false;
        }
        const Base_Index_Type& b = d.Laser_Data[static_cast<std::size_t>(i)].Base_Index;
        if (Axis_Of(b.Base, x_y) != line && Axis_Of(b.Start, x_y) != line && Axis_Of(b.End, x_y) != line) continue;
        std::string points;
        const int16_t start = Axis_Of(b.Start, x_y);
        const int16_t end = Axis_Of(b.End, x_y);
        if (start != line && start != -1) points = "始点";
        if (end != line && end != -1) points += points.empty() ? "終点" : "/終点";
        if (points.empty()) continue;

        if (x_axis) {
            d.Laser_Data_Target_Point = i;
            d.Selected_Flag = true;
            Move_Display_Selected_Laser_Data(d, s, "this");
        }
        const char* coordinate = x_axis ? "のX座標は" : "のY座標は";
        Message_Box_Request box;
        box.Title = "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  " + name + "の移動に伴う円弧加工の処理";
        box.Text = "変更しようとする" + name + "を基準としている円弧加工があります。\r\n\r\n" + "この円弧加工を" +
                   name + "と共に移動する場合、\r\n" + "変更しようとする" + name + "以外の基準線を値としている" +
                   points + coordinate + name + "と共に移動します。\r\n" + "移動した場合、" + points + coordinate +
                   "加工原点を基準とした数値に設定し直されます。";
        box.Icon = Message_Icon::Question;
        box.Buttons = Message_Buttons::OK_Cancel;
        box.Default_Button = Message_Answer::OK;
        const Message_Answer answer = s.Messages->Show(box);
        Button_Sound(d, s);
        if (answer == Message_Answer::Cancel) {
            trace.Exit("Exit Function");
            return false;
        }
    }
    return true;
}

void Move_Coordinates_by_Edit_BasicLine(Definition& d, Services& s, Reference_Axis x_y,
                                        int16_t move_target_basicline_Index, float after_move_target_basic_line_mm) {
    Trace_Scope trace(d, s, Group_Label, [&] {
        return std::string("x_y = ") + Axis_Text(x_y) +
               ", move_target_basicline_Index = " + General_Number(move_target_basicline_Index) +
               ", after_move_target_basic_line_mm = " + General_Number(after_move_target_basic_line_mm);
    });
    const int16_t line = move_target_basicline_Index;
    const std::string axis_text = Axis_Text(x_y);
    const auto rows = Rows_Of(s.Numerical_Input->ComboOperation_ListIndex());
    if (!rows) {
        Programming_Error_Message(d, s, Checkpoint_Label(Group_Label, 1), "",
                                  "numerical_input_form.ComboOperation.ListIndexの値");
        return trace.Exit();
    }

    // The chosen lines' positions and the edit flag come back however the
    // group ends.
    struct Group_Scope {
        Definition& d;
        Coordinates_Type base;
        ~Group_Scope() {
            d.BasicLine_Base_mm = base;
            d.BasicLine_Edit_Flag = false;
        }
    } scope{d, d.BasicLine_Base_mm};
    d.BasicLine_Edit_Flag = true;

    const bool measured_from_line = s.Parent_Object->ComboBasicLine_ListIndex(x_y) == line;
    bool depends = false;
    for (int16_t row : *rows) {
        const int16_t named = Index_NumericalInputFormTextBasicLine(d, s, axis_text, row);
        if (named == line || (named == -1 && measured_from_line)) depends = true;
    }
    if (!depends) return trace.Exit();

    if (x_y == Reference_Axis::X)
        Display_Make_Sure_BasicLine_Edit_X(d, s, line);
    else
        Display_Make_Sure_BasicLine_Edit_Y(d, s, line);
    const std::string answer = d.Make_Sure_BasicLine_Edit_Return_code;

    if (answer == "Move" || answer == "AllMove") {
        float& position = Line_Position(d, x_y, line);
        // The table holds the new position only while this group is rebuilt.
        struct Position_Scope {
            float& position;
            float old;
            ~Position_Scope() { position = old; }
        } moved{position, position};
        position = after_move_target_basic_line_mm;
        if (measured_from_line) {
            // The main window's line text still shows the old position, so a
            // plain number shifted by the move keeps its distance from the line.
            for (int16_t row = NifStart_Index; row <= NifCenter2_Index; ++row) {
                const auto v = Plain_Number(d, s, x_y, row);
                if (!v) continue;
                const double shifted = *v + static_cast<double>(after_move_target_basic_line_mm) -
                                       static_cast<double>(moved.old);
                s.Numerical_Input->Set_Coordinate_Text(x_y, row, General_Number(static_cast<float>(shifted)));
            }
        }
        Axis_Of(d.BasicLine_Base_mm, x_y) = Line_Position(d, x_y, s.Parent_Object->ComboBasicLine_ListIndex(x_y));
        s.Numerical_Input->cmdOK_Click();
    } else if (answer == "NoMove" || answer == "AllNoMove") {
        s.Parent_Object->Set_ComboBasicLine_ListIndex(x_y, 0);
        for (int16_t row : *rows) {
            if (Index_NumericalInputFormTextBasicLine(d, s, axis_text, row) != line) continue;
            const float value = Change_NumericalInputFormTextBasicLine_To_Single(d, s, axis_text, row);
            s.Numerical_Input->Set_Coordinate_Text(x_y, row, General_Number(value));
        }
        s.Numerical_Input->cmdOK_Click();
    } else {
        Programming_Error_Message(d, s, Checkpoint_Label(Group_Label, 2), "",
                                  "Make_Sure_BasicLine_Edit_Return_codeの値");
        return trace.Exit();
    }
}

void Edit_BasicLine(Definition& d, Services& s, Reference_Axis x_y, int16_t move_target_basicline_Index,
                    float move_target_basic_line_mm) {
    Trace_Scope trace(d, s, Edit_Label, [&] {
        return std::string("x_y = ") + Axis_Text(x_y) +
               ", move_target_basicline_Index = " + General_Number(move_target_basicline_Index) +
               ", move_target_basic_line_mm = " + General_Number(move_target_basic_line_mm);
    });
    const int16_t line = move_target_basicline_Index;
    const int16_t counter = x_y == Reference_Axis::X ? d.BasicLineX_Counter : d.BasicLineY_Counter;
    // Only an existing line can move: any other index would reach outside
    // the table.
    if (line < 0 || line > counter || line > Max_BasicLine) {
        Programming_Error_Message(d, s, Checkpoint_Label(Edit_Label, 1), "", "move_target_basicline_Indexの値");
        return trace.Exit();
    }
    Parent_Object_Type& parent = *s.Parent_Object;

    {
        Undo_Off undo_off(d);
        bool move_line = true;
        {
            std::optional<Edit_Codes_Hold> codes;
            std::optional<Make_Sure_Hold> make_sure;
            if (d.Laser_Data_Counter > 0) {
                d.Make_Sure_BasicLine_Edit_Return_code.clear();
                parent.Trace_Operation(5);
                Clear_Selected_Laser_Data(d, s);
                parent.mnu_Edit_C_Item_Click(Edit_Modify);
                codes.emplace(d, s.Numerical_Input->ComboEdit_ListIndex());
                make_sure.emplace(d, s);
                move_line = Check_Make_Sure_Move_BasicLine_Include_Arc(d, s, x_y, line);
                if (move_line) {
                    d.Laser_Data_Target_Point = 0;
                    d.Selected_Flag = true;
                    while (d.Laser_Data_Target_Point == 0 || parent.Menu_Enabled(Menu_Item::Edit_Select_Next)) {
                        const int16_t before = d.Laser_Data_Target_Point;
                        parent.mnu_Edit_Select_C_Item_Click(2);
                        // A selection that did not move on (refused) would
                        // select the same group for ever.
                        if (d.Laser_Data_Target_Point <= before) break;
                        Move_Coordinates_by_Edit_BasicLine(d, s, x_y, line, move_target_basic_line_mm);
                    }
                }
            }
            if (move_line) {
                d.BasicLine_Edit_Flag = true;
                parent.Set_TextBasicLine_Text(x_y, General_Number(move_target_basic_line_mm));
                parent.Set_ComboBasicLine_ListIndex(x_y, line);
                DrawBasicLine(d, s, x_y, line, "Erase");
                Line_Position(d, x_y, line) = move_target_basic_line_mm;
                DrawBasicLine(d, s, x_y, line, "Draw");
                // Choosing the line showed its old position beside the combo
                // box; plain numbers are measured from what is shown there,
                // so it must show where the line now is.
                parent.Set_TextBasicLine_Text(x_y, General_Number(move_target_basic_line_mm));
                Axis_Of(d.BasicLine_Base_mm, x_y) = move_target_basic_line_mm;
                d.BasicLine_Edit_Flag = false;
            }
        }  // the operator's edit codes and make-sure check are back
        parent.mnu_Edit_Select_C_Item_Click(1);
    }
    Write_Undo_Data(d, s);
}

}  // namespace marvok
