// The behaviour settings dialog (Marvok_Setting, "基本動作設定"): on its
// first tab the main window's behaviour switches with the switches that read
// the stored settings at start-up and record them at exit; on its second the
// start-up read switch of each group of settings. Every control is a check
// box, so no input can be refused.
#pragma once

#include <string>
#include <vector>

#include "options/dialog_controls.h"
#include "options/settings_dialog_model.h"

namespace marvok {

class Marvok_Setting_Model : public Settings_Dialog_Model {
public:
    enum Tab_Index { Basic_Tab = 0, Reg_Tab = 1 };
    // Rows of the first tab that more than their own setting hangs on.
    enum Basic_Row_Index {
        Row_SaveFormDisplayPosition = 2,
        Row_AlwaysSetFocus = 11,
        Row_AdjustScrollBarValue = 12,
        Row_ShowHint = 13,
        Row_Max_WorkSize_2000mm = 14,
        Row_Initial_Reg_Get = 15,
        Row_Quit_Reg_Save = 16,
    };
    static constexpr int Basic_Row_Count = 17;
    static constexpr int Reg_Row_Count = 35;
    // The width in Shift-JIS bytes a second-tab caption is padded to before
    // the menu path that holds its settings.
    static constexpr int Reg_Caption_Bytes = 43;

    static const std::vector<Check_Box_Row>& Basic_Rows();
    static const std::vector<Check_Box_Row>& Reg_Rows();
    // The explanation above the tabs, for tab 0 or 1.
    static std::string Explanation(int tab);

    Marvok_Setting_Model(Definition& d, Services& s);

    int Page_Count() const override { return 2; }
    Settings_Page& Page(int index) override;
    // The tab control's click: the explanation follows the tab shown.
    void Set_Tab(int tab) override;

    // ---- Controls ---------------------------------------------------------------
    bool Basic_Value(int row) const { return basic_[static_cast<std::size_t>(row)]; }
    void Set_Basic_Value(int row, bool ticked) { basic_[static_cast<std::size_t>(row)] = ticked; }
    // Only the 2000 mm box can be disabled: while the job has steps.
    bool Basic_Enabled(int row) const { return row != Row_Max_WorkSize_2000mm || max_2000_enabled_; }
    bool Reg_Value(int row) const { return reg_[static_cast<std::size_t>(row)]; }
    void Set_Reg_Value(int row, bool ticked) { reg_[static_cast<std::size_t>(row)] = ticked; }
    const std::string& lab_Marvok_Setting() const { return explanation_; }

protected:
    void Before_Load() override;
    void Before_Commit() override;
    void Defaults_Of_Tab(int tab) override;

private:
    struct Basic_Page : Settings_Page {
        Marvok_Setting_Model* m = nullptr;
        void Load() override;
        void Defaults() override;
        void Commit() override;
    };
    struct Reg_Page : Settings_Page {
        Marvok_Setting_Model* m = nullptr;
        void Load() override;
        void Defaults() override;
        void Commit() override;
    };

    Basic_Page basic_page_;
    Reg_Page reg_page_;
    std::vector<bool> basic_ = std::vector<bool>(Basic_Row_Count, false);
    std::vector<bool> reg_ = std::vector<bool>(Reg_Row_Count, false);
    bool max_2000_enabled_ = true;
    bool Max_WorkSize_2000mm_Value_at_Load = false;
    std::string explanation_;
};

// A second-tab caption: the text, blanks up to the padded width in Shift-JIS
// bytes, and the menu path (a text without a path stands alone).
std::string Reg_Caption(const std::string& text, const std::string& menu_path);

}  // namespace marvok
