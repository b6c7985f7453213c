// A test environment for editing existing steps: a job of straight steps
// laid end to end, the real palettes as the operator left them, and a model
// of the work area as exclusive-or drawing leaves it.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "common/numbers/number_format.h"
#include "engine/edits/undo_ring.h"
#include "palette_env.h"

namespace marvok::testing {

// The work area: a figure is visible when it was drawn an odd number of
// times. Figures are told apart by what they show, not by their index, since
// removing steps renumbers them without drawing them again.
class Xor_Picture {
public:
    using Figure = std::tuple<int16_t, float, float, float, float, float, float, float, bool>;
    static Figure Of(const Laser_Data_Type& r) {
        return {r.Operation, r.Start_mm.X, r.Start_mm.Y, r.End_mm.X, r.End_mm.Y,
                r.Center_mm.X, r.Center_mm.Y, r.Radius_mm, r.Selected};
    }
    void Attach(Test_Env& env) {
        env.Step_Drawing.On_Draw = [this, &env](int16_t i) {
            toggles_[Of(env.d().Laser_Data[static_cast<std::size_t>(i)])] ^= 1;
        };
    }
    // As the main window's redraw leaves it: steps 1..trace as they stand.
    void Redraw(const Definition& d) {
        toggles_.clear();
        for (int i = 1; i <= d.Laser_Data_Trace_Point; ++i) toggles_[Of(d.Laser_Data[static_cast<std::size_t>(i)])] ^= 1;
    }
    std::map<Figure, int> Visible() const {
        std::map<Figure, int> out;
        for (const auto& [figure, odd] : toggles_)
            if (odd) out[figure] = 1;
        return out;
    }
    static std::map<Figure, int> Expected(const Definition& d) {
        Xor_Picture p;
        p.Redraw(d);
        return p.Visible();
    }

private:
    std::map<Figure, int> toggles_;
};

struct Edit_Env : Palette_NC_Env {
    Xor_Picture Picture;

    Edit_Env() {
        D->Parent_Object_Set_Flag = true;
        D->Button_Wave_SoundOn = false;
        D->Question_Wave_SoundOn = false;
        Parent.SoundOn = false;
        Picture.Attach(*this);
    }

    // Steps 1..n: step i runs from (i - 1, 0) to (i, 0), a straight cut
    // unless kinds says otherwise, in the group given (0 none). All drawn,
    // the target on the last, nothing selected. The feed speed tags each
    // step with its original number, so a test can tell where it went.
    void Job(const std::vector<int16_t>& groups, const std::vector<int16_t>& kinds = {}) {
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const int16_t kind = i < kinds.size() ? kinds[i] : int16_t{Op_Straight_Cut};
            Laser_Data_Type r = Step(kind, {static_cast<float>(i), 0.0f}, {static_cast<float>(i + 1), 0.0f});
            r.ForwardingSpeed = static_cast<int16_t>(i + 1);
            r.Group = groups[i];
            r.CodeDirectStrings = "block " + std::to_string(i + 1) + ";";
            D->Laser_Data[i + 1] = r;
        }
        D->Laser_Data_Counter = D->Laser_Data_Target_Point = D->Laser_Data_Trace_Point =
            static_cast<int16_t>(groups.size());
        Picture.Redraw(*D);
    }
    // n stand-alone straight cuts.
    void Job(int n) { Job(std::vector<int16_t>(static_cast<std::size_t>(n), int16_t{0})); }

    // Marks steps first..last as the shown selection; the target is last.
    void Select(int16_t first, int16_t last) {
        for (int i = first; i <= last; ++i) D->Laser_Data[static_cast<std::size_t>(i)].Selected = true;
        D->Selected_Flag = true;
        D->Laser_Data_Target_Point = last;
        Picture.Redraw(*D);
    }
    // What the main window answers: a selected step among the drawn ones.
    void Update_Trace_Search_Selected() {
        bool any = false;
        for (int i = 1; i <= D->Laser_Data_Trace_Point; ++i) any = any || D->Laser_Data[static_cast<std::size_t>(i)].Selected;
        Parent.Trace_Search_Selected_Result = D->Selected_Flag && any;
    }

    void Make_Sure_Item(bool checked) { Parent.Checked[Menu_Item::Option_Make_sure_Display] = checked; }
    bool Make_Sure_Item() const { return Parent.Menu_Checked(Menu_Item::Option_Make_sure_Display); }

    // The original numbers (feed-speed tags) of steps 1..counter.
    std::vector<int16_t> Tags() const {
        std::vector<int16_t> out;
        for (int i = 1; i <= D->Laser_Data_Counter; ++i) out.push_back(D->Laser_Data[static_cast<std::size_t>(i)].ForwardingSpeed);
        return out;
    }
    std::vector<int16_t> Selected_Steps() const {
        std::vector<int16_t> out;
        for (int i = 1; i <= D->Laser_Data_Counter; ++i)
            if (D->Laser_Data[static_cast<std::size_t>(i)].Selected) out.push_back(static_cast<int16_t>(i));
        return out;
    }
    Laser_Data_Type& At(int i) { return D->Laser_Data[static_cast<std::size_t>(i)]; }

    // The text of the programming error box (the one before the close question).
    std::string Programming_Error_Text() const { return Messages.Shown.at(Messages.Shown.size() - 2).Text; }

    // What must hold after every edit: the counters in order, and the work
    // area showing exactly the drawn steps.
    void Expect_Consistent() const {
        EXPECT_LE(0, D->Laser_Data_Target_Point);
        EXPECT_LE(D->Laser_Data_Target_Point, D->Laser_Data_Trace_Point);
        EXPECT_LE(D->Laser_Data_Trace_Point, D->Laser_Data_Counter);
        EXPECT_EQ(Picture.Visible(), Xor_Picture::Expected(*D));
    }
};

inline Coordinates_Type P(float x, float y) { return {x, y}; }

}  // namespace marvok::testing
