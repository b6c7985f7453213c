// What one insertion shares between its frame (Insert_one_Laser_Data) and
// the branch of its operation. A branch reads the palettes, computes its
// points, lets the frame open the seam before its steps, and stores its steps
// through the frame in machining order; the frame then joins the step after
// them and shows the selection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "common/definition.h"
#include "common/ports/services.h"
#include "engine/inserts/neighbour_joining.h"
#include "engine/inserts/step_insertion.h"
#include "engine/nc/nc_modal_state.h"

namespace marvok {

// The insert edit's name in its trace lines and programming errors.
inline constexpr const char* Insert_Label = "Operate_Laser_Data:Insert_one_Laser_Data";

// How a branch ended.
enum class Insert_Branch_Outcome {
    Stored,    // its steps are stored; the frame joins the step after them
    Declined,  // the operator declined the confirmation; nothing changed
    Refused,   // refused with its own message, nothing changed; still a success
    Failed,    // stopped, with its message; the frame gives the job back as it was
};

class Insert_Frame {
public:
    Insert_Frame(Definition& d, Services& s, int16_t operation, int16_t details_BeforeEndStart_mode,
                 int16_t details_AfterEndStart_mode, Held_Points job_points = {})
        : D(d), S(s), Operation(operation), Before_Mode(details_BeforeEndStart_mode),
          After_Mode(details_AfterEndStart_mode), Job_Points(std::move(job_points)) {
        Job_Points.Add(d.Laser_Data[static_cast<std::size_t>(d.Laser_Data_Target_Point)].End_mm);
    }

    Definition& D;
    Services& S;
    const int16_t Operation;
    const int16_t Before_Mode;  // adjust code of the seam before the new steps
    const int16_t After_Mode;   // adjust code of the seam after them
    // Points the job already holds, which the work-area check of the new
    // steps leaves alone: where the insertion point's step ends before
    // anything changes, and the points the caller names (what a modify
    // leaves of the steps it replaces).
    Held_Points Job_Points;
    // The typed block of a feed made with the beam off that a modify
    // replaces (see Replaced_Block).
    std::optional<std::string> Replaced_Dark_Feed;
    // The caller judges the parameter entries (see Replaced_Block).
    bool Entries_Judged_By_Caller = false;
    // Set by the frame before the branch runs.
    int16_t Forwarding_Speed = 0;  // every new step's ForwardingSpeed
    // Operations 0, 1 and 6: the option palette's compensation list position
    // plus 1 (0 when nothing is chosen). A stored step keeps its compensation
    // in Option_Code(1); this is the number as the operator reads it.
    int16_t Compensation_No = 0;
    // 0; a branch that stores several steps takes a new group number for them.
    int16_t Group_No = 0;
    // The insertion point's group bounds under the insert kind's group mode;
    // the confirmation names them.
    int16_t Group_Start_Point = 0;
    int16_t Group_End_Point = 0;
    // Set by a branch once the steps it has stored make a whole on their
    // own (a slot with its defining arc): when a later step is refused they
    // stay, and the rest of the job is given back as it was.
    bool Stored_Part_Stays = false;
    // True once the job may have changed: a seam was opened or a step stored.
    bool Changed_Job() const { return Changed_Job_; }

    // ---- The palettes ---------------------------------------------------------------
    // Row `row` of the numerical input palette in millimetres from the origin.
    Coordinates_Type Row_Point(int16_t row);
    float Row_X(int16_t row);
    // The reference lines that row `row`'s two texts are measured from.
    Index_Type Row_Base_Index(int16_t row);
    // The lines chosen in the main window's reference-line combo boxes.
    Index_Type Chosen_Lines();
    // The operation's option boxes: ListIndex of ComboOption(3 * operation + slot).
    int16_t Option_ListIndex(int16_t slot);
    Option_Type Options();

    // ---- Frame steps before storing, for operations 0 to 6 -----------------------------
    // Checks the adjust codes of both seams, asks for confirmation, breaks
    // the insertion point's group when the insert kind says so, and closes
    // the seam before the first new step. Gives the outcome that ends the
    // branch, or nothing when the branch goes on to store its steps.
    std::optional<Insert_Branch_Outcome> Open_Seams(const Coordinates_Type& first_start,
                                                    const Coordinates_Type& last_end);

    // The pieces, for branches that open no seam before their step.
    // False after reporting a bad adjust code or neighbour kind for a seam
    // that will need one, or a join at a point where the reader does not
    // know the tool (see Seam_Join_Placed); nothing changes. seam_before:
    // the seam before the new steps is closed too (and the group broken
    // first when it will be).
    // `path`: the first new step has a path from first_start (see
    // Block_Start_Placed).
    bool Check_Seams(bool seam_before, const Coordinates_Type& first_start, const Coordinates_Type& last_end,
                     bool path) {
        return Seams_Stop(seam_before, first_start, last_end, path) == std::nullopt;
    }
    // The same as the outcome that ends the branch: a bad code is a fault
    // of the program (Failed), a join the operator asked for that cannot
    // be made is refused with its message (Refused). Nothing when both
    // seams can be closed.
    std::optional<Insert_Branch_Outcome> Seams_Stop(bool seam_before, const Coordinates_Type& first_start,
                                                    const Coordinates_Type& last_end, bool path);
    // What the reader knows of where the tool stands at the seams, taken
    // before the insert changes anything: as the caller saw it before it
    // took the steps away that the new ones replace (a modify), or else at
    // the insertion point. Check_Seams asks it; a branch that closes its
    // seam before on its own asks Seam_Placed.
    const Seam_Tool_Knowledge& Seam_Knowledge();
    bool Seam_Placed(const Seam_Plan& seam) {
        return !Seam_Asks_Where_The_Tool_Is(seam) || Seam_Join_Placed(D, S, seam, Seam_Knowledge());
    }
    void Use_Seam_Knowledge(const Seam_Tool_Knowledge& known) { Seam_Knowledge_ = known; }
    // The modes the step stored last leaves, while it is the target: the
    // seam after it is joined under them. Null otherwise.
    std::optional<NC_Modal_State>* Modes_After_Stored();

    // Whether the new steps, of which `first_step` stands first, would
    // break a parameter entry where they go in (see
    // Find_Parameter_Entry_Break), the joining moves at their seams with
    // them: told, before anything is asked or changed. True when refused.
    bool Refuse_Entry_Break(const Laser_Data_Type& first_step);

    // The edit confirmation, when a selection is shown, the make-sure option
    // is checked and the palette's edit kind is insert. False when declined.
    bool Confirm(const Coordinates_Type& set_start, const Coordinates_Type& set_end);

    // Closes the seam before the first new step, by a joining move or by
    // moving the target's end as the adjust code says. False when that was
    // refused (with its message). Either way the job counts as changed.
    bool Close_Seam_Before(const Coordinates_Type& first_start);

    // Stores one new step after the target (which it becomes). False when it
    // was refused (with its message). Its points among Job_Points are not
    // held to the work area.
    bool Store(const Laser_Data_Type& step);

    // ---- Shared by the branches ---------------------------------------------------------
    // A programming error of the insertion at `checkpoint` ("01" ..).
    void Report_Programming_Error(int checkpoint, const std::string& description);
    // The button sound, when the main window's sounds and the button sound are on.
    void Button_Sound();
    // A new group number for the steps of one input; it becomes Group_No.
    int16_t Take_Group_Number();

    // ---- A typed-code or reference step inside a group ---------------------------------
    // Such a step, and a joining move after it, become members of the group
    // they land in, so that the group stays one run; every step of the group
    // keeps reaching the group's defining step as its index plus
    // Displacement_Pointer. The shift is worked out before the step is
    // stored and made only for steps that were stored.
    struct Pointer_Shift_Plan {
        int16_t Group = 0;
        bool Defining_Before = true;   // the defining step is the insertion point or lies before it
        int16_t Defining = 0;          // where the defining step stands
        int16_t Sub_Operation_Code = 0;
        Option_Type Sub_Option_Code;
    };
    std::optional<Pointer_Shift_Plan> Pointer_Shift;
    // Notes the shift when the new step will lie between two steps of one group.
    void Plan_Pointer_Shift();
    // A step was added at `added_at`, directly after a step of the group and
    // before the rest of it: shifts the pointers across it by one and makes
    // it a member.
    void Shift_Group_Pointers(int16_t added_at);

private:
    bool Will_Break_Group() const;
    void Take_Modes_At_Target();

    std::optional<Seam_Tool_Knowledge> Seam_Knowledge_;
    // The NC modal state after the step last stored by Store, while that
    // step is still the target: the next step's block is written from it
    // without looking at every block before again.
    std::optional<NC_Modal_State> Modal_State_;
    int16_t Modal_State_Point_ = -1;
    bool Changed_Job_ = false;
};

// The branches, one per operation. Each ends with an outcome; the frame
// does the rest.
Insert_Branch_Outcome Insert_Straight_Branch(Insert_Frame& frame);      // 0 straight move, 1 straight cut
Insert_Branch_Outcome Insert_Arc_Branch(Insert_Frame& frame);           // 3, 4 arcs
Insert_Branch_Outcome Insert_Circle_Branch(Insert_Frame& frame);        // 2 circle, 6 circle cut
Insert_Branch_Outcome Insert_Long_Hole_Branch(Insert_Frame& frame);     // 5 long hole
Insert_Branch_Outcome Insert_Code_Direct_Branch(Insert_Frame& frame);   // 7 typed code
Insert_Branch_Outcome Insert_Reference_Branch(Insert_Frame& frame);     // 8 reference text

}  // namespace marvok
