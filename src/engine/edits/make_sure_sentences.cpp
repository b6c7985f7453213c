/*
 * Composes what the confirmation window says about an edit and where each text stands. A builder
 * made for one request writes the target sentence first, then compares the block's new ends with
 * the neighbouring steps and describes how each gap will be closed, following the adjust code of
 * the edit kind. Each text placed moves a shared vertical position down, and the frame, button and
 * window sizes are worked out from it at the end. Kinds, codes or operations that fit no rule
 * become faults in the result.
 */
#include "engine/edits/make_sure_sentences.h"

#include <algorithm>
#include <cmath>

#include "common/logs/checkpoint_label.h"
#include "engine/edits/delete_laser_data.h"

namespace marvok {

namespace {

namespace design = make_sure_design;

constexpr const char* Quote = "\"";
const std::string Join_Sentence = std::string("を") + Quote + "直線移動" + Quote + "で結びます。";
constexpr const char* Move_Sentence = "に移動します。";

constexpr const char* Edit_Kind_Description = "編集種類(numerical_input_form.ComboEdit.ListIndex)の設定";

// Guards the index into Edit_Kind_Names; the kind can be -1 when there is no palette.
bool Valid_Kind(int16_t k) { return k >= 0 && k < Edit_Kind_Count; }

std::string Edit_Operation_Name(int16_t k) { return Valid_Kind(k) ? Edit_Kind_Names[k] : ""; }

// An operation outside the table gives an empty name, so the sentence shows empty quotes instead
// of reading beyond the table.
std::string Operation_Name(int16_t operation) {
    return operation >= 0 && operation < Operation_Count ? Operation_Names[operation] : "";
}

// The operations a junction rule knows; the others are faults of the job.
bool Known_Operation(int16_t operation) {
    switch (operation) {
    case Op_Straight_Move:
    case Op_Straight_Cut:
    case Op_Circle:
    case Op_Arc_CCW:
    case Op_Arc_CW:
    case Op_Circle_Cut: return true;
    default: return false;
    }
}

// Typed code and reference text carry no point that the joining could move:
// whatever their operation, they are always joined by a straight move.
bool Typed_Step(const Laser_Data_Type& step) { return step.CodeDirectInput || step.ReferenceDirectInput; }

enum class Junction { Move, Connect, Bad_Operation, Bad_Code };

// How a seam at a neighbouring step is closed under an adjust code: 0 always
// by a straight move; 1 by moving the point of a straight move; 2 by moving
// the point of a straight move or cut.
Junction Junction_By_Code(int16_t code, const Laser_Data_Type& neighbour) {
    // The order of the tests matters. A code outside 0..2 is a fault even beside typed code, while
    // code 0 and typed steps are answered before the operation is looked at, so an unknown
    // operation there is no fault.
    if (code < 0 || code > 2) return Junction::Bad_Code;
    if (code == 0 || Typed_Step(neighbour)) return Junction::Connect;
    const int16_t op = neighbour.Operation;
    if (!Known_Operation(op)) return Junction::Bad_Operation;
    // For a straight cut as neighbour, code 1 gives a joining move and code 2 moves the cut's
    // point. A circle or an arc is joined by a move under either code, since its points are not to
    // be shifted.
    if (op == Op_Straight_Move) return Junction::Move;
    if (op == Op_Straight_Cut && code == 2) return Junction::Move;
    return Junction::Connect;
}

class Sentence_Builder {
public:
    // Keeps references to the job and the request, so both must outlive the builder;
    // Build_SureMessage uses it within a single expression.
    Sentence_Builder(const Definition& d, int16_t k, const Make_Sure_Request& r) : d_(d), k_(k), r_(r) {}

    Make_Sure_Content Build() {
        c_.Layout.Frame_Caption = Make_Sure_Frame_Caption(k_);
        Display_SureMessage();
        // The content is moved out, so a builder serves for one Build.
        return std::move(c_);
    }

private:
    const Laser_Data_Type& Step(int index) const {
        // Callers pass steps of the job; the clamp only keeps a wrong index
        // inside the record list.
        return d_.Laser_Data[static_cast<std::size_t>(std::clamp(index, 0, Max_Laser_Data))];
    }

    void Fault(const char* procedure, int checkpoint, std::string description) {
        c_.Faults.push_back(
            {Checkpoint_Label(std::string("Make_Sure_Form:") + procedure, checkpoint), std::move(description)});
    }

    // Gives the pair the current height and then moves y_ down by the message and the gap. Texts
    // therefore stand in the order of the calls, and a seam that needs no text leaves no hole.
    void Place(Make_Sure_Pair_Layout& pair, int16_t message_height, std::string text) {
        pair.Visible = true;
        pair.Top = y_;
        y_ = static_cast<int16_t>(std::lround(static_cast<double>(y_) + message_height + design::Pair_Gap));
        pair.Text = std::move(text);
    }
    void End_Side(std::string text) { Place(c_.Layout.End_Side, design::Message_Height, std::move(text)); }
    void Start_Side(std::string text) { Place(c_.Layout.Start_Side, design::Message_Height, std::move(text)); }
    void General(std::string text) { Place(c_.Layout.General, design::Message_Height, std::move(text)); }

    // ---- The ten junction texts ------------------------------------------
    void connect_end_operationstart_with_NOPLine() {
        // These texts start with p_, which must be set before any of them is called. For a modify
        // p_ is "変形した", and this one begins "変形した前の加工の終点と、変形した加工の始点を".
        End_Side(p_ + "前の加工の終点" + "と、" + p_ + "加工の始点" + Join_Sentence);
    }
    void move_end_to_operationstart() { End_Side(p_ + "前の加工の終点" + "を、" + p_ + "加工の始点" + Move_Sentence); }
    void move_end_to_start() { End_Side(p_ + "前の加工の終点" + "を、" + p_ + "後の加工の始点" + Move_Sentence); }
    void connect_operationstart_origin_with_NOPLine() {
        End_Side(p_ + "加工の始点" + "と、" + "加工原点" + Join_Sentence);
    }
    void connect_start_origin_with_NOPLine() {
        Start_Side(std::string("加工原点") + "と、" + p_ + "後の加工の始点" + Join_Sentence);
    }
    void connect_start_operationend_with_NOPLine() {
        Start_Side(p_ + "加工の終点" + "と、" + p_ + "後の加工の始点" + Join_Sentence);
    }
    void move_start_to_origin() { Start_Side(p_ + "後の加工の始点" + "を、" + "加工原点" + Move_Sentence); }
    void move_start_to_operationend() {
        Start_Side(p_ + "後の加工の始点" + "を、" + p_ + "加工の終点" + Move_Sentence);
    }
    void move_start_to_end() { Start_Side(p_ + "後の加工の始点" + "を、" + p_ + "前の加工の終点" + Move_Sentence); }
    void connect_start_end_with_NOPLine() {
        // Takes the General pair, which a file insert uses for its own note. A second text in the
        // same pair would replace the first, but a delete places just one.
        General(p_ + "前の加工の終点" + "と、" + p_ + "後の加工の始点" + Join_Sentence);
    }

    // The seam between the step before the block and the block's new start.
    void method_of_managing_end(int16_t origin_flag, int16_t end_point, Coordinates_Type operation_point) {
        // Points that already meet need no closing, so no text is placed and the adjust code is
        // not even checked.
        if (Step(end_point).End_mm == operation_point) return;
        // The callers pass 0 here: step 0 stands for the work origin, which cannot be moved to
        // meet the block. The seam is described as a joining move whatever the adjust code says.
        if (end_point == origin_flag) {
            connect_operationstart_origin_with_NOPLine();
            return;
        }
        const int16_t code = d_.EditEndPointAdjust_code[static_cast<std::size_t>(k_)];
        switch (Junction_By_Code(code, Step(end_point))) {
        case Junction::Move: move_end_to_operationstart(); return;
        case Junction::Connect: connect_end_operationstart_with_NOPLine(); return;
        case Junction::Bad_Operation:
            // Code 0 never gives Bad_Operation, so code 1 means checkpoint 2 and code 2 means
            // checkpoint 3. The fault costs this seam its sentence, but building goes on with the
            // next seam.
            Fault("method_of_managing_end", code == 1 ? 2 : 3,
                  "加工種類(Laser_Data(end_point).Operation)の設定");
            return;
        case Junction::Bad_Code:
            Fault("method_of_managing_end", 4,
                  "終点と始点の補完方法(EditEndPointAdjust_code(numerical_input_form.ComboEdit.ListIndex))の設定");
            return;
        }
    }

    // The seam between the block's new end and the step after the block.
    void method_of_managing_start(int16_t start_point, Coordinates_Type operation_point) {
        // The callers make sure that a step follows the block before asking; the clamp in Step
        // would not notice a record beyond the job's last step.
        if (Step(start_point).Start_mm == operation_point) return;
        const int16_t code = d_.EditStartPointAdjust_code[static_cast<std::size_t>(k_)];
        switch (Junction_By_Code(code, Step(start_point))) {
        case Junction::Move: move_start_to_operationend(); return;
        case Junction::Connect: connect_start_operationend_with_NOPLine(); return;
        case Junction::Bad_Operation:
            Fault("method_of_managing_start", code == 1 ? 1 : 2,
                  "加工種類(Laser_Data(start_point).Operation)の設定");
            return;
        case Junction::Bad_Code:
            Fault("method_of_managing_start", 3,
                  "終点と始点の補完方法(EditStartPointAdjust_code(numerical_input_form.ComboEdit.ListIndex))の設定");
            return;
        }
    }

    // The seam a delete leaves, named as the delete will close it (see
    // Plan_Delete_Join), with the settings the palette's OK passes it. False
    // when a fault ends the building early (no closing layout).
    bool Delete_Junction(int16_t s, int16_t e) {
        const int16_t mode = d_.EditDeleteAdjust_code[Edit_Delete];
        const Delete_Join join = Plan_Delete_Join(d_, s, e, d_.EditGroup_code[Edit_Delete], mode);
        // The counter is tested first, so Step(e + 1) is read only when a step follows. Deleting
        // steps 3..5 of a five-step job leaves nothing to join: True is returned without a
        // sentence, and the closing layout is still made.
        if (e >= d_.Laser_Data_Counter || Step(s - 1).End_mm == Step(e + 1).Start_mm) return true;
        if (join.Mode != 0 && join.Mode != 1) {
            Fault("Display_SureMessage", 4, "始点と終点の処理ﾓｰﾄﾞの設定");
            return false;
        }
        if (!join.Seam) return true;
        // When the block starts at step 1, the step before it is step 0, so the sentence names the
        // work origin instead of a previous step's end.
        const bool to_origin = s == 1;
        switch (join.Seam->Closing) {
        case Seam_Closing::Move_Point:
            // Before tells which neighbour gives way: the end of the step before the block, or
            // else the start of the step after it.
            if (join.Seam->Before) move_end_to_start();
            else if (to_origin) move_start_to_origin();
            else move_start_to_end();
            return true;
        case Seam_Closing::Joining_Move:
            if (to_origin) connect_start_origin_with_NOPLine();
            else connect_start_end_with_NOPLine();
            return true;
        case Seam_Closing::Bad_Kind_Code_1:
        case Seam_Closing::Bad_Kind_Code_2:
            Fault("Display_SureMessage", 3,
                  join.Seam->Before ? "加工種類(Laser_Data(group_start_point - 1).Operation)の設定"
                                    : "加工種類(Laser_Data(group_end_point + 1).Operation)の設定");
            return false;
        // The label and checkpoint match those the two seam methods use for a bad code, so the
        // same wrong setting is reported alike for a delete and for the other kinds.
        case Seam_Closing::Bad_Code:
            if (join.Seam->Before)
                Fault("method_of_managing_end", 4,
                      "終点と始点の補完方法(EditEndPointAdjust_code(numerical_input_form.ComboEdit.ListIndex))の設定");
            else
                Fault("method_of_managing_start", 3,
                      "終点と始点の補完方法(EditStartPointAdjust_code(numerical_input_form.ComboEdit.ListIndex))"
                      "の設定");
            return false;
        }
        return true;
    }

    void Display_SureMessage() {
        Make_Sure_Layout& l = c_.Layout;
        y_ = design::First_Pair_Top;
        l.Target.Visible = l.End_Side.Visible = l.Start_Side.Visible = l.General.Visible = false;

        const int16_t s = r_.Group_Start_Point;
        const int16_t e = r_.Group_End_Point;
        std::string w = k_ == Edit_Modify ? "変形を行います。" : Edit_Operation_Name(k_) + "を行います。";

        // The target text.
        const std::string n = Operation_Name(Step(d_.Laser_Data_Target_Point).Operation);
        // Stays empty when e is below s. The pair is then hidden and takes no height, so the
        // junction texts begin at the top.
        std::string target;
        if (e == s) {
            // The range test relies on delete, move and modify being numbered 0 to 2 without a
            // gap. These act on the block itself, while the inserts act after it and need other
            // wording.
            if (k_ >= Edit_Delete && k_ <= Edit_Modify) target = "単一の加工" + std::string(Quote) + n + Quote + "に対して" + w;
            else if (k_ == Edit_Insert || k_ == Edit_File_Insert)
                target = "選択表示されている単一の加工" + std::string(Quote) + n + Quote + "の後に" + w;
            else {
                // Returning here skips the closing layout, so the condition frame and the heights
                // keep the values a new Make_Sure_Layout has.
                Fault("Display_SureMessage", 1, Edit_Kind_Description);
                return;
            }
        } else if (e > s) {
            if (k_ >= Edit_Delete && k_ <= Edit_Modify) target = "複数の加工に対して" + w;
            else if (k_ == Edit_Insert || k_ == Edit_File_Insert) target = "選択表示されてい複数の加工の後に" + w;
            else {
                Fault("Display_SureMessage", 2, Edit_Kind_Description);
                return;
            }
        }
        // Modifying a single member of a group dissolves the group.
        if (e == s && k_ == Edit_Modify && r_.Group_Flag != 0) target += "\r\nｸﾞﾙｰﾌﾟ化は解除されます。";
        if (e >= s) Place(l.Target, design::Target_Message_Height, target);
        else l.Target.Text = target;

        // Has to be set before the switch, because the junction texts called from it read p_.
        p_ = k_ == Edit_Modify ? "変形した" : Edit_Operation_Name(k_) + "した";

        // The junction texts.
        switch (k_) {
        case Edit_Delete:
            // A fault in the delete plan ends the building without the closing layout, unlike a
            // fault in the seam methods of the other kinds.
            if (!Delete_Junction(s, e)) return;
            break;
        case Edit_Move: {
            const Coordinates_Type dm = r_.Move_Displacement;
            const Coordinates_Type first = Step(s).Start_mm;
            // The job still holds the old points, so the displacement is added here. A block
            // starting at (10, 5) and moved by (3, -2) is compared at (13, 3): a previous step
            // ending there needs no sentence, any other end gets one by the adjust code.
            method_of_managing_end(0, static_cast<int16_t>(s - 1), {first.X + dm.X, first.Y + dm.Y});
            // A block that reaches the last step has no seam behind it.
            if (e < d_.Laser_Data_Counter) {
                const Coordinates_Type last = Step(e).End_mm;
                method_of_managing_start(static_cast<int16_t>(e + 1), {last.X + dm.X, last.Y + dm.Y});
            }
            break;
        }
        case Edit_Modify:
            method_of_managing_end(0, static_cast<int16_t>(s - 1), r_.Set_Start_Point);
            if (e < d_.Laser_Data_Counter) method_of_managing_start(static_cast<int16_t>(e + 1), r_.Set_End_Point);
            break;
        case Edit_Insert:
        case Edit_File_Insert:
            // The new steps go between e and e + 1, so the neighbour before them is e itself and
            // not s - 1. Inserting after the block 2..4 describes the seams at steps 4 and 5, and
            // e = 0 gives the seam with the origin.
            method_of_managing_end(0, e, r_.Set_Start_Point);
            if (e < d_.Laser_Data_Counter) method_of_managing_start(static_cast<int16_t>(e + 1), r_.Set_End_Point);
            // The seams of an insert use the End_Side and Start_Side pairs, which leaves General
            // free for this note, placed below them.
            if (k_ == Edit_File_Insert) General("挿入するﾌｧｲﾙの加工原点を、設定されている座標に合わせて挿入します。");
            break;
        default:
            // Only a block with e below s gets here with an unknown kind; for the others the
            // target text has already recorded its fault and returned.
            Fault("Display_SureMessage", 5, Edit_Kind_Description);
            return;
        }

        // The closing layout.
        l.Condition_Visible = true;
        // From here each height builds on the one before: the condition frame goes below the last
        // text, then follow the frame's height, the buttons and the window. A text placed after
        // this point would not be counted in them.
        l.Condition_Top = y_;
        y_ = static_cast<int16_t>(y_ + design::Condition_Frame_Height + design::Pair_Gap);
        l.Frame_Height = static_cast<int16_t>(y_ + design::Frame_Bottom_Margin);
        l.Buttons_Top = static_cast<int16_t>(l.Frame_Height + design::Buttons_Gap);
        l.Window_Height = static_cast<int16_t>(l.Buttons_Top + design::Button_Height + design::Window_Bottom);
    }

    const Definition& d_;
    const int16_t k_;
    const Make_Sure_Request& r_;
    Make_Sure_Content c_;
    int16_t y_ = design::First_Pair_Top;
    std::string p_;  // the prefix of the junction texts
};

}  // namespace

std::string Make_Sure_Frame_Caption(int16_t edit_kind) {
    // An unknown kind has an empty name, which gives "以下の条件でします。".
    return "以下の条件で" + Edit_Operation_Name(edit_kind) + "します。";
}

Make_Sure_Content Build_SureMessage(const Definition& d, int16_t edit_kind, const Make_Sure_Request& request) {
    return Sentence_Builder(d, edit_kind, request).Build();
}

Make_Sure_Layout Build_SureMessageElse(const std::string& title, const std::string& message) {
    Make_Sure_Layout l;
    // The one message goes into General, and the other pairs are hidden so that it can take the
    // top place.
    l.Target.Visible = l.End_Side.Visible = l.Start_Side.Visible = false;
    l.Condition_Visible = false;
    l.Frame_Caption = title;
    l.General.Visible = true;
    l.General.Text = message;
    l.General.Top = design::First_Pair_Top;
    // The same step down that Place makes for one message, worked out directly because no builder
    // is involved. The condition frame is hidden and so adds no height.
    const int16_t y = design::First_Pair_Top + design::Message_Height + design::Pair_Gap;
    l.Frame_Height = static_cast<int16_t>(y + design::Frame_Bottom_Margin);
    l.Buttons_Top = static_cast<int16_t>(l.Frame_Height + design::Buttons_Gap);
    l.Window_Height = static_cast<int16_t>(l.Buttons_Top + design::Button_Height + design::Window_Bottom);
    return l;
}

}  // namespace marvok
