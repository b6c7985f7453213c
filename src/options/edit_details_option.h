// The edit adjustment dialog (Edit_Details_Option): per edit kind (delete,
// move, modify, insert, file insert; one tab each) whether an edit acts on
// the single step or its whole group, and how the end point of the step
// before and the start point of the step after are joined to the edited
// place; for delete also which of the two neighbours is adjusted. The option
// buttons are control arrays: end and start point code n of kind k at index
// 3k + n, group code n of kind k at 2k + n, delete adjust n at n.
#pragma once

#include <array>
#include <string>

#include "common/laser_data_types.h"
#include "options/settings_dialog_model.h"

namespace marvok {

// Which neighbouring point a joining rule treats.
enum class Joining_Side { End_Point, Start_Point };

// The caption of a joining frame (code -1) or of its option button of code
// 0..2, for edit kind `kind`.
std::string Joining_Caption(Joining_Side side, int kind, int code);

// Captions of the tab, its frame and the range frame and buttons of a kind.
struct Edit_Kind_Captions {
    const char* Tab;
    const char* Frame;
    const char* Frame_Tool_Tip;
    const char* Group_Frame;
    const char* Group_Tool_Tip;
    const char* Group_Single;  // optEditGroup(2k)
    const char* Group_Whole;   // optEditGroup(2k + 1)
};
const Edit_Kind_Captions& Edit_Kind_Caption(int kind);

class Edit_Details_Option_Model : public Settings_Dialog_Model {
public:
    static constexpr int Kinds = Edit_Kind_Count;

    Edit_Details_Option_Model(Definition& d, Services& s);

    int Page_Count() const override { return Kinds; }
    Settings_Page& Page(int index) override { return pages_[static_cast<std::size_t>(index)]; }

    // ---- Option buttons: the index selected in each group ---------------------
    // The code selected for kind k (0..2, groups 0..1).
    int16_t End_Point_Code(int kind) const { return end_[static_cast<std::size_t>(kind)]; }
    int16_t Start_Point_Code(int kind) const { return start_[static_cast<std::size_t>(kind)]; }
    int16_t Group_Code(int kind) const { return group_[static_cast<std::size_t>(kind)]; }
    int16_t Delete_Adjust_Code() const { return delete_adjust_; }
    // Selecting a button, by its array index, as a click or as code does: the
    // button becomes selected in its group and its click handler runs, also
    // when it was selected already. An index outside the array does nothing.
    void Select_optEditEndPointAdjust(int index);
    void Select_optEditStartPointAdjust(int index);
    void Select_optEditGroup(int index);
    void Select_optEditDeleteAdjust(int index);

    // The delete tab's end-point and start-point frames: only the one of the
    // point a delete adjusts can be set.
    bool frameEditEndPointAdjust_Delete_Enabled() const { return end_delete_enabled_; }
    bool frameEditStartPointAdjust_Delete_Enabled() const { return start_delete_enabled_; }

    // "全ての編集に、この設定を適応する。": a change of the tick runs its click.
    bool CheckAllEditAdjust() const { return check_all_; }
    void Set_CheckAllEditAdjust(bool ticked);

protected:
    void Before_Load() override;
    void After_Load() override;
    void Defaults_Of_Tab(int tab) override;

private:
    class Kind_Page : public Settings_Page {
    public:
        Kind_Page() = default;
        void Attach(Edit_Details_Option_Model* owner, int kind) {
            owner_ = owner;
            kind_ = kind;
        }
        void Load() override;
        void Defaults() override;
        void Commit() override;

    private:
        Edit_Details_Option_Model* owner_ = nullptr;
        int kind_ = 0;
    };

    void optEditEndPointAdjust_Click(int index);
    void optEditStartPointAdjust_Click(int index);
    void optEditGroup_Click(int index);
    void optEditDeleteAdjust_Click(int index);
    void CheckAllEditAdjust_Click();
    // Copies code n of the tab shown to the other kinds (one handler body for
    // the three arrays; `per_kind` buttons per kind).
    void Copy_Choice(int index, int per_kind, void (Edit_Details_Option_Model::*select)(int));

    std::array<Kind_Page, Kinds> pages_;
    std::array<int16_t, Kinds> end_{};
    std::array<int16_t, Kinds> start_{};
    std::array<int16_t, Kinds> group_{};
    int16_t delete_adjust_ = 0;
    bool end_delete_enabled_ = true;
    bool start_delete_enabled_ = true;
    bool check_all_ = false;
    bool Form_Loaded_Flag = false;
    bool Option_Changing_Flag = false;
};

}  // namespace marvok
