/*
 * Works out the whole-millimetre range, step and texts of a square work area's slider and writes
 * the chosen size back to the shared definition. Load sets the range before it places the value,
 * because Set_Value clamps to whatever range the slider then holds. Scrolling and Defaults change
 * only the slider and its label; the definition's size stays as it was until Commit.
 */
#include "options/worksize_setting.h"

#include <algorithm>

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/geometry/work_area_units.h"
#include "options/settings_defaults.h"

namespace marvok {

namespace {

// The value held within [lo, hi]; lo wins should the bounds cross.
float Held(float value, float lo, float hi) {
    if (value > hi) value = hi;
    if (value < lo) value = lo;
    return value;
}

}  // namespace

int WorkSize_Setting_Model::Whole(float mm) { return Change_Single_To_Integer(d_, s_, mm); }

// The inner std::max keeps the upper bound from falling below the lower one, for which std::clamp
// is undefined.
void WorkSize_Setting_Model::Set_Value(int value) {
    // The slider keeps its value within its range, as the control does.
    slider_.Value = std::clamp(value, slider_.Min, std::max(slider_.Min, slider_.Max));
    labWorkSize_Value_ = General_Number(static_cast<int64_t>(slider_.Value));
}

void WorkSize_Setting_Model::Load() {
    const int lo = Whole(d_.Min_WorkSize_mm);
    const int hi = Whole(d_.Max_WorkSize_mm);
    // Compared after rounding, so limits less than a millimetre apart can leave no room; the
    // slider's old range is then left alone.
    if (lo >= hi) {
        labWorkSize_Setting1_ = "入力済みの加工が、現在の加工領域いっはいのサイズなので、加工領域を変更できません。";
        fixed_enabled_ = false;
        ok_enabled_ = false;
        slider_.Visible = false;
        labWorkSize_Value_ = General_Number(static_cast<int64_t>(lo));
        return;
    }
    labWorkSize_Setting1_ = "加工領域のサイズを正方形で設定してください｡";
    fixed_enabled_ = true;
    ok_enabled_ = true;
    slider_.Visible = true;
    slider_.Max = hi;
    slider_.Min = lo;
    // A twentieth of the range: limits of 100 and 300 give ticks and large steps of 10.
    const int step = Whole((d_.Max_WorkSize_mm - d_.Min_WorkSize_mm) / 20.0f);
    slider_.TickFrequency = step;
    slider_.SmallChange = 1;
    slider_.LargeChange = step;
    Set_Value(Whole(Held(d_.WorkSize_mm, d_.Min_WorkSize_mm, d_.Max_WorkSize_mm)));
}

void WorkSize_Setting_Model::After_Load() { d_.Setting_Changed_Flag = false; }

void WorkSize_Setting_Model::sliderWorkSize_Scroll(int value) {
    Trace_Scope trace(d_, s_, "WorkSize_Setting:sliderWorkSize_Scroll");
    Set_Value(value);
}

void WorkSize_Setting_Model::Defaults() {
    Set_Value(Whole(Held(Default_Single(d_, s_, "WorkSize_mm"), d_.Min_WorkSize_mm, d_.Max_WorkSize_mm)));
}

void WorkSize_Setting_Model::Commit() {
    int value = slider_.Value;
    if (static_cast<float>(value) > d_.Max_WorkSize_mm) value = Whole(d_.Max_WorkSize_mm);
    if (static_cast<float>(value) < d_.Min_WorkSize_mm) value = Whole(d_.Min_WorkSize_mm);
    Set_Value(value);
    const float old_size = d_.WorkSize_mm;
    d_.WorkSize_mm = static_cast<float>(value);
    // A stored 150.4 has become a whole number by now, so the flag rises even if the slider was
    // never moved.
    if (d_.WorkSize_mm != old_size) d_.Setting_Changed_Flag = true;
    if (d_.Laser_Data_Counter > 0) d_.Saved_Flag = false;
}

void WorkSize_Setting_Model::After_OK() {
    if (d_.Program_Debug_Flag && s_.Viewers != nullptr) s_.Viewers->Debug_Laser_Data();
}

}  // namespace marvok
