// A test environment for inserting steps: the NC test environment with the
// real palettes filled in as the operator would, and jobs built from records.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/numbers/number_format.h"
#include "engine/inserts/insert_laser_data.h"
#include "palette_env.h"

namespace marvok::testing {

// The steps and the job's points as `before` held them: what a refused
// insertion leaves.
inline void Expect_Steps_Unchanged(const Definition& d, const Definition& before) {
    EXPECT_TRUE(d.Laser_Data == before.Laser_Data);
    EXPECT_EQ(d.Laser_Data_Counter, before.Laser_Data_Counter);
    EXPECT_EQ(d.Laser_Data_Target_Point, before.Laser_Data_Target_Point);
    EXPECT_EQ(d.Laser_Data_Trace_Point, before.Laser_Data_Trace_Point);
}

struct Insert_Env : Palette_NC_Env {
    Insert_Env() {
        D->Parent_Object_Set_Flag = true;
        // Sounds stay off unless a test gives them a file.
        D->Button_Wave_SoundOn = false;
        D->Question_Wave_SoundOn = false;
        Edit_Kind(Edit_Insert);
    }

    // The numerical input palette: the operation (its choice marks whether
    // it carries a feed speed) and its start and end rows as plain numbers,
    // the radius row for arcs. The option palette's feed speed applies to
    // the operations that take one.
    void Enter(int16_t operation, Coordinates_Type start, Coordinates_Type end, float radius = 0.0f) {
        Operation(operation);
        Row(NifStart_Index, start);
        Row(NifEnd_Index, end);
        X(NifRadius_Index, General_Number(radius));
    }

    // A circle (2) or circle cut (6): its centre and diameter rows and its
    // three option boxes.
    void Enter_Circle(int16_t operation, Coordinates_Type centre, float diameter, Option_Type option) {
        Enter(operation, {}, {});
        Row(NifCenter1_Index, centre);
        X(NifDiameter_Index, General_Number(diameter));
        Options_Of(operation, option);
    }

    // A long hole: its two centre rows, the radius row and its options.
    void Enter_Long_Hole(Coordinates_Type centre1, Coordinates_Type centre2, float radius, int16_t turn,
                         int16_t start, int16_t piercing) {
        Enter(Op_Long_Hole, {}, {}, radius);
        Row(NifCenter1_Index, centre1);
        Row(NifCenter2_Index, centre2);
        Options_Of(Op_Long_Hole, {{turn, start, piercing}});
    }

    // Typed code (7) or a reference text (8) at a point.
    void Enter_Text(int16_t operation, Coordinates_Type at, std::string text) {
        Enter(operation, at, {});
        X(NifCodeReferenceDirect_Index, text);
    }

    // Steps 1..n, all drawn, the target on the last, nothing selected.
    void Job(const std::vector<Laser_Data_Type>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) D->Laser_Data[i + 1] = steps[i];
        D->Laser_Data_Counter = D->Laser_Data_Target_Point = D->Laser_Data_Trace_Point =
            static_cast<int16_t>(steps.size());
    }

    // Shows step t alone as the selection: the target is t.
    void Select(int16_t t) {
        D->Laser_Data[static_cast<std::size_t>(t)].Selected = true;
        D->Selected_Flag = true;
        D->Laser_Data_Target_Point = t;
    }

    bool Insert(int16_t before_mode = 1, int16_t after_mode = 1) {
        return Insert_one_Laser_Data(*D, S, before_mode, after_mode);
    }

    // The text of the programming error box (the one before the close question).
    std::string Programming_Error_Text() const { return Messages.Shown.at(Messages.Shown.size() - 2).Text; }
};

// A step entered as `kind` (its Sub_Operation_Code) that is drawn as `operation`.
inline Laser_Data_Type Part_Step(int16_t operation, int16_t kind, Coordinates_Type start, Coordinates_Type end) {
    Laser_Data_Type r = Step(operation, start, end);
    r.Sub_Operation.Sub_Operation_Code = kind;
    return r;
}

}  // namespace marvok::testing
