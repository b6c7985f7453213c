// The work size dialog "加工領域の設定" (WorkSize_Setting): the side of the
// square work area, chosen with a slider between the size the job already
// needs (Min_WorkSize_mm) and the largest one allowed (Max_WorkSize_mm),
// both computed by the opener. When the job already needs the largest size
// the dialog only says so.
#pragma once

#include <string>

#include "options/settings_dialog_model.h"

namespace marvok {

class WorkSize_Setting_Model : public Settings_Dialog_Model, public Settings_Page {
public:
    struct Slider {
        int Min = 0;
        int Max = 10;
        int TickFrequency = 1;
        int SmallChange = 1;
        int LargeChange = 5;
        int Value = 0;
        bool Visible = true;
    };

    WorkSize_Setting_Model(Definition& d, Services& s) : Settings_Dialog_Model(d, s, Dialog_Kind::WorkSize_Setting) {}

    int Page_Count() const override { return 1; }
    Settings_Page& Page(int) override { return *this; }
    bool OK_Enabled() const override { return ok_enabled_; }
    bool Fixed_Enabled() const override { return fixed_enabled_; }

    // ---- Controls ---------------------------------------------------------------
    const Slider& sliderWorkSize() const { return slider_; }
    const std::string& labWorkSize_Value() const { return labWorkSize_Value_; }
    const std::string& labWorkSize_Setting1() const { return labWorkSize_Setting1_; }
    // The operator moves the slider: the label follows its value.
    void sliderWorkSize_Scroll(int value);

    // ---- Page -------------------------------------------------------------------
    void Load() override;
    void Defaults() override;
    void Commit() override;

protected:
    void After_Load() override;
    void After_OK() override;

private:
    // The whole number of a size, as Change_Single_To_Integer rounds it.
    int Whole(float mm);
    void Set_Value(int value);

    Slider slider_;
    std::string labWorkSize_Value_ = "WorkSize";
    std::string labWorkSize_Setting1_ = "加工領域のｻｲｽﾞを正方形で設定してください。";
    bool ok_enabled_ = true;
    bool fixed_enabled_ = true;
};

}  // namespace marvok
