// The job the edit confirmation is shown on: three cuts with a gap after the
// second, the confirmation ticked in the Option menu and the palette set to
// delete, asked for the deletion of the second step. The delete moves only
// a straight move's end (its end-point adjust code 1), so that it joins the
// two cuts by a straight move.
#pragma once

#include "engine/edits/make_sure_form.h"
#include "support/fakes.h"

namespace marvok::testing {

struct Make_Sure_Test_Env {
    Make_Sure_Test_Env() {
        d.Parent_Object_Set_Flag = true;
        d.Marvok_Initialized_Flag = true;
        env.Parent.SoundOn = false;
        env.Parent.Set_Menu_Checked(Menu_Item::Option_Make_sure_Display, true);
        for (int16_t i = 1; i <= 3; ++i) {
            d.Laser_Data[i].Operation = d.Laser_Data[i].Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
            d.Laser_Data[i].Start_mm = {10.0f * (i - 1), 0.0f};
            d.Laser_Data[i].End_mm = {10.0f * i, 0.0f};
        }
        d.Laser_Data[3].Start_mm = {25.0f, 0.0f};
        d.Laser_Data_Counter = d.Laser_Data_Trace_Point = 3;
        d.Laser_Data_Target_Point = 2;
        d.EditEndPointAdjust_code[Edit_Delete] = 1;
        env.Numerical_Input.ComboEdit = Edit_Delete;
        delete_second.Group_Start_Point = delete_second.Group_End_Point = 2;
    }
    bool Menu_Checked() { return env.Parent.Menu_Checked(Menu_Item::Option_Make_sure_Display); }

    Test_Env env;
    Definition& d = env.d();
    Make_Sure_Request delete_second;
};

}  // namespace marvok::testing
