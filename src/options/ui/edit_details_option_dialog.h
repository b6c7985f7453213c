// The edit adjustment dialog's window: five tabs, one per edit kind, each
// with its range, end-point and start-point frames (the delete tab also the
// frame of the point a delete adjusts), the tick that applies a tab's
// choices to all kinds, and OK, "ｷｬﾝｾﾙ" and "既定値".
#pragma once

#include <array>

#include "options/edit_details_option.h"
#include "options/ui/dialog_widgets.h"
#include "options/ui/settings_dialog_window.h"

class QCheckBox;
class QGroupBox;

namespace marvok {

class Edit_Details_Option_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    Edit_Details_Option_Dialog(Definition& d, Services& s, Edit_Details_Option_Model& model, QWidget* main_window);

    Option_Button_Array& optEditEndPointAdjust() const { return *end_; }
    Option_Button_Array& optEditStartPointAdjust() const { return *start_; }
    Option_Button_Array& optEditGroup() const { return *group_; }
    Option_Button_Array& optEditDeleteAdjust() const { return *delete_; }
    QCheckBox* CheckAllEditAdjust() const { return check_all_; }
    QGroupBox* frameEditEndPointAdjust(int kind) const { return end_frames_[static_cast<std::size_t>(kind)]; }
    QGroupBox* frameEditStartPointAdjust(int kind) const { return start_frames_[static_cast<std::size_t>(kind)]; }

protected:
    void Show_Dialog_Model() override;

private:
    class Page;
    void Connect(Option_Button_Array* array, void (Edit_Details_Option_Model::*select)(int));

    Edit_Details_Option_Model& model_;
    Option_Button_Array* end_;
    Option_Button_Array* start_;
    Option_Button_Array* group_;
    Option_Button_Array* delete_;
    QCheckBox* check_all_ = nullptr;
    std::array<QGroupBox*, Edit_Kind_Count> end_frames_{};
    std::array<QGroupBox*, Edit_Kind_Count> start_frames_{};
};

}  // namespace marvok
