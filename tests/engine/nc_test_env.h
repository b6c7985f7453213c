// A test environment with the built-in code tables, metal chosen and the
// beam codes resolved, and helpers to build steps.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/nc/code_table_catalogue.h"
#include "engine/nc/nc_modal_state.h"
#include "engine/nc/nc_program_builder.h"
#include "support/fakes.h"

namespace marvok::testing {

struct NC_Env : Test_Env {
    NC_Env() {
        Load_Default_Code_Tables(*D);
        Set_Code_Role_Indexes(*D);
        Parent.Checked[Menu_Item::Process_Metal] = true;
        Set_NCCode_of_BeamONOFF(*D, S);
        // A programming error then asks whether to end; the tests answer No.
        D->Marvok_Initialized_Flag = true;
    }
    void Expect_Programming_Error() {
        Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        Messages.Expect("強制終了", Message_Answer::No);
    }
    NC_Modal_State Start() const { return Start_NC_Modal_State(*D); }
    // `steps` become the job, and its NC program is built without the start
    // and end texts, as a program read in is saved.
    std::string Save_Job(const std::vector<Laser_Data_Type>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) D->Laser_Data[i + 1] = steps[i];
        D->Laser_Data_Counter = static_cast<int16_t>(steps.size());
        D->Process_Start_Write_at_nc = false;
        D->Process_End_Write_at_nc = false;
        const NC_Program program = Build_NC_Program(*D, S);
        EXPECT_TRUE(program.Converted);
        return program.Text;
    }
};

inline Laser_Data_Type Step(int16_t operation, Coordinates_Type start, Coordinates_Type end,
                            Option_Type option = Empty_Option, int16_t speed = 0) {
    Laser_Data_Type r;
    r.Operation = operation;
    r.Start_mm = start;
    r.End_mm = end;
    r.Option = option;
    r.ForwardingSpeed = speed;
    r.Sub_Operation.Sub_Operation_Code = operation;
    r.Sub_Operation.Sub_Option_Code = option;
    return r;
}

inline Laser_Data_Type Circle_Step(int16_t operation, Coordinates_Type start, Coordinates_Type centre, float radius,
                                   Option_Type option, int16_t speed = 0) {
    Laser_Data_Type r = Step(operation, start, start, option, speed);
    r.Center_mm = centre;
    r.Radius_mm = radius;
    return r;
}

inline Laser_Data_Type Typed_Code(std::string code) {
    Laser_Data_Type r = Step(Op_Code_Direct, {}, {});
    r.CodeDirectInput = true;
    r.CodeDirectStrings = std::move(code);
    return r;
}

inline Laser_Data_Type Reference_Text(std::string text) {
    Laser_Data_Type r = Step(Op_Reference, {}, {});
    r.ReferenceDirectInput = true;
    r.ReferenceDirectStrings = std::move(text);
    return r;
}

}  // namespace marvok::testing
