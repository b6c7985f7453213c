// The behaviour settings dialog's window, laid out in twips: the explanation
// frame at the top, the two tabs of check boxes, and "既定値", OK and
// "ｷｬﾝｾﾙ" at the bottom. The second tab's captions are set in a fixed-pitch
// font, so that the menu paths after their blanks stand in one column.
#pragma once

#include <vector>

#include "options/marvok_setting.h"
#include "options/ui/settings_dialog_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;

namespace marvok {

class Marvok_Setting_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    Marvok_Setting_Dialog(Definition& d, Services& s, Marvok_Setting_Model& model, QWidget* main_window);

    QCheckBox* Basic_Check(int row) const { return basic_[static_cast<std::size_t>(row)]; }
    QCheckBox* Reg_Check(int row) const { return reg_[static_cast<std::size_t>(row)]; }
    QLabel* lab_Marvok_Setting() const { return label_; }

protected:
    void Show_Dialog_Model() override;

private:
    class Page;

    Marvok_Setting_Model& model_;
    QLabel* label_ = nullptr;
    std::vector<QCheckBox*> basic_;
    std::vector<QCheckBox*> reg_;
};

}  // namespace marvok
