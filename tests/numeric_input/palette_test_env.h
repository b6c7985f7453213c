// A numerical input palette model on a test's own state and fakes, with a
// view that records what the palette asked of its window.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "numeric_input/numerical_input_form.h"
#include "support/fakes.h"

namespace marvok::testing {

class Recording_View : public Numerical_Input_View {
public:
    void Show_Model() override { ++Shown; }
    void Focus_Box(Reference_Axis axis, int16_t row) override {
        Focus.push_back(std::string(axis == Reference_Axis::X ? "X(" : "Y(") + std::to_string(row) + ")");
    }
    void Take_Focus() override { Focus.push_back("palette"); }
    bool Shown_And_Enabled() const override { return Window_Shown; }
    void Place_On_Top(bool on_top) override { On_Top.push_back(on_top); }
    int Shown = 0;
    std::vector<std::string> Focus;
    std::vector<bool> On_Top;
    bool Window_Shown = true;
};

class Counting_Arrangements : public Operation_Arrangements {
public:
    void Display_operation_arrangements() override { ++Count; }
    int Count = 0;
};

struct Palette_Env {
    Palette_Env() {
        env.S.Numerical_Input = &palette;
        palette.Set_View(&view);
        palette.Set_Arrangements(&arrangements);
        Definition& d = env.d();
        d.Marvok_Initialized_Flag = true;
        d.Parent_Object_Set_Flag = true;
        env.Parent.SoundOn = false;
        // The origin and the centre line on each axis.
        d.BasicLineX_Counter = 1;
        d.BasicLineY_Counter = 1;
    }
    Definition& d() { return env.d(); }
    // The close confirmation after a programming error, declined.
    void Expect_Programming_Error() {
        env.Messages.Expect("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生");
        env.Messages.Expect("強制終了", Message_Answer::No);
    }
    // The place named by the last programming error's box.
    std::string Last_Error_Text() const {
        for (auto it = env.Messages.Shown.rbegin(); it != env.Messages.Shown.rend(); ++it)
            if (it->Title.find("ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰ") != std::string::npos) return it->Text;
        return "";
    }
    std::string X(int16_t row) const { return palette.Coordinate_Text(Reference_Axis::X, row); }
    std::string Y(int16_t row) const { return palette.Coordinate_Text(Reference_Axis::Y, row); }

    Test_Env env;
    Operation_Option_Values options;
    Coordinates_Form_Texts coordinates;
    Numerical_Input_Form palette{env.d(), env.S, options, coordinates};
    Recording_View view;
    Counting_Arrangements arrangements;
};

}  // namespace marvok::testing
