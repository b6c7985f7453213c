#include "main_window/work_area/full_redraw.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/sound/wave_sound.h"
#include "common/window_helpers.h"
#include "common/geometry/work_area_units.h"
#include "engine/reference_lines/basic_line_drawing.h"
#include "engine/view/step_drawing.h"

namespace marvok {

namespace {

constexpr Colour_Value Drawing_View_Back_Colour = 0xFFFFFF;
// Half the arm of the origin cross, whatever the scale.
constexpr int Origin_Mark_Arm_twip = 50;

// A percentage of the work done, as the progress window takes it.
int16_t Progress_Rate(double done, double expected) {
    return static_cast<int16_t>(std::floor(done / expected * 100.0));
}

// A twip position far outside the picture (a job reaching past the largest
// work size) is clipped without a word, as the steps are.
int16_t Clipped_Twip(Definition& d, Services& s, double twips) {
    const float as_single = static_cast<float>(twips);
    if (Check_Single_To_Integer(d, s, as_single)) {
        float value = as_single;
        return Change_Single_To_Integer(d, s, value);
    }
    return as_single > 0.0f ? int16_t{32767} : int16_t{-32768};
}

void Draw_Grid(Definition& d, Services& s, Drawing_Surface& picture, bool dots) {
    Parent_Object_Type* p = s.Parent_Object;
    if (p) {
        p->Show_GraphDrawProgress("ｸﾞﾗﾌの描画処理中");
        p->Set_GraphProgressBar(-1);
    }
    const int16_t pitch = Grid_Pitch_mm(d.Twip_per_mm);
    const float per_side = d.WorkSize_mm / static_cast<float>(pitch) + 1.0f;
    const double expected = dots ? static_cast<double>(per_side * per_side) : static_cast<double>(2.0f * per_side);
    float size = d.WorkSize_mm;
    const int16_t last = Change_Single_To_Integer(d, s, size);

    // Positions of the grid, k millimetres from the lower-left corner.
    std::vector<int16_t> marks, xs, ys;
    for (int32_t k = 0; k <= last; k += pitch) {
        marks.push_back(static_cast<int16_t>(k));
        xs.push_back(ABS_mm_To_twip_X(d, s, static_cast<float>(k)));
        ys.push_back(ABS_mm_To_twip_Y(d, s, static_cast<float>(k)));
    }
    auto colour_of = [&d](int32_t k) {
        if (k % 10 == 0) return d.GridColor10;
        if (k % 5 == 0) return d.GridColor5;
        return d.GridColor1;
    };
    const Colour_Value back = d.GraphBackColor;
    int32_t count = 0;
    // Every point or line counts, drawn or not.
    auto counted = [&] {
        ++count;
        if (p) p->Set_GraphProgressBar(Progress_Rate(count, expected));
    };

    if (dots) {
        for (std::size_t i = 0; i < marks.size(); ++i) {
            for (std::size_t j = 0; j < marks.size(); ++j) {
                const int32_t ki = marks[i], kj = marks[j];
                Colour_Value colour = d.GridColor1;
                if (ki % 10 == 0 && kj % 10 == 0) {
                    colour = d.GridColor10;
                } else if (ki % 5 == 0 && kj % 5 == 0) {
                    colour = d.GridColor5;
                }
                if (colour != back) picture.Point(xs[j], ys[i], colour);
                counted();
            }
        }
    } else {
        const int16_t right = ABS_mm_To_twip_X(d, s, d.WorkSize_mm);
        const int16_t bottom = ABS_mm_To_twip_Y(d, s, 0.0f);
        for (std::size_t i = 0; i < marks.size(); ++i) {
            const Colour_Value colour = colour_of(marks[i]);
            if (colour != back) picture.Line(0, ys[i], right, ys[i], colour);
            counted();
        }
        for (std::size_t j = 0; j < marks.size(); ++j) {
            const Colour_Value colour = colour_of(marks[j]);
            if (colour != back) picture.Line(xs[j], 0, xs[j], bottom, colour);
            counted();
        }
    }
    if (p) p->Unload_GraphDrawProgress();
}

void Draw_Origin_Mark(Definition& d, Services& s, Drawing_Surface& picture) {
    const double height = s.Parent_Object ? s.Parent_Object->Picture_Height_twip() : 0.0;
    const int32_t x = Clipped_Twip(d, s, static_cast<double>(d.Twip_per_mm) * d.Origin_mm.X);
    const int32_t y = Clipped_Twip(d, s, height - static_cast<double>(d.Twip_per_mm) * d.Origin_mm.Y);
    picture.Line(x - Origin_Mark_Arm_twip, y, x + Origin_Mark_Arm_twip, y, d.OriginColor);
    picture.Line(x, y + Origin_Mark_Arm_twip, x, y - Origin_Mark_Arm_twip, d.OriginColor);
}

}  // namespace

int16_t Grid_Pitch_mm(float twip_per_mm) {
    if (twip_per_mm > 40.0f) return 1;
    if (twip_per_mm >= 10.0f) return 5;
    return 10;
}

void Graph_Draw(Definition& d, Services& s, Drawing_Surface& picture) {
    Trace_Scope trace(d, s, "Marvok:Graph_Draw");
    const bool design = s.Parent_Object == nullptr || s.Parent_Object->ToolBarModeDesign();
    picture.Clear(design ? d.GraphBackColor : Drawing_View_Back_Colour);
    if (!design) return;
    switch (d.Details_Option_Graph_Display) {
        case 0:
            break;
        case 1:
        case 2:
            Draw_Grid(d, s, picture, d.Details_Option_Graph_Display == 2);
            break;
        default:
            Programming_Error_Message(d, s, Checkpoint_Label("Marvok:Graph_Draw", 2), "",
                                      "ｸﾞﾗﾌ表示方法(Details_Option_Graph_Display)の設定");
            trace.Exit();
            return;
    }
    Draw_Origin_Mark(d, s, picture);
}

namespace {

// The point scrolled to, brought onto the work area's edge when it lies so
// far off that its twips leave the 16-bit range; the scroll ends there all
// the same.
Coordinates_Type Scroll_Target(Definition& d, Services& s, Coordinates_Type point) {
    if (!Check_Relative_mm_To_twip_X(d, s, point.X))
        point.X = std::clamp(point.X, -d.Origin_mm.X, d.WorkSize_mm - d.Origin_mm.X);
    if (!Check_Relative_mm_To_twip_Y(d, s, point.Y))
        point.Y = std::clamp(point.Y, -d.Origin_mm.Y, d.WorkSize_mm - d.Origin_mm.Y);
    return point;
}

// Whether the main window, once started, is in a state a resize redraws:
// not minimized, and, shown normal, at least its smallest size. A window
// made larger raises a new resize, which does the work.
bool Window_Takes_The_Resize(Parent_Object_Type& p, Work_Area_Window& w) {
    switch (p.Main_Window_State()) {
        case Window_State::Minimized: return false;
        case Window_State::Normal:
            if (w.Form_Height_twip() < Main_Window_Min_Height_twip) {
                w.Set_Form_Height_twip(Main_Window_Min_Height_twip);
                return false;
            }
            if (w.Form_Width_twip() < Main_Window_Min_Width_twip) {
                w.Set_Form_Width_twip(Main_Window_Min_Width_twip);
                return false;
            }
            return true;
        case Window_State::Maximized: return true;
    }
    return true;
}

// The reference lines the main window's setting shows, every one marked
// undrawn first. False for a setting of no meaning.
bool Draw_Reference_Lines(Definition& d, Services& s, Parent_Object_Type& p) {
    for (int16_t i = 0; i <= std::min<int16_t>(d.BasicLineX_Counter, Max_BasicLine); ++i)
        d.BasicLine_Attribute[static_cast<std::size_t>(i)].X = false;
    for (int16_t i = 0; i <= std::min<int16_t>(d.BasicLineY_Counter, Max_BasicLine); ++i)
        d.BasicLine_Attribute[static_cast<std::size_t>(i)].Y = false;
    switch (p.DisplayBasicLine) {
        case 0: return true;
        case 1:
            // A list with no line chosen draws no line.
            DrawBasicLine(d, s, Reference_Axis::X, p.ComboBasicLine_ListIndex(Reference_Axis::X), "Draw");
            DrawBasicLine(d, s, Reference_Axis::Y, p.ComboBasicLine_ListIndex(Reference_Axis::Y), "Draw");
            return true;
        case 2:
            for (int16_t i = 0; i <= std::min<int16_t>(d.BasicLineX_Counter, Max_BasicLine); ++i)
                DrawBasicLine(d, s, Reference_Axis::X, i, "Draw");
            for (int16_t i = 0; i <= std::min<int16_t>(d.BasicLineY_Counter, Max_BasicLine); ++i)
                DrawBasicLine(d, s, Reference_Axis::Y, i, "Draw");
            return true;
        default: return false;
    }
}

}  // namespace

void Form_Resize(Definition& d, Services& s, Work_Area_Window& w, Work_Area_Layout_State& state) {
    constexpr const char* Label = "Marvok:Form_Resize";
    Trace_Scope trace(d, s, Label);
    // While start-up runs in debug mode, each stage is announced.
    auto stage = [&d, &s](const char* text) {
        if (!d.Marvok_Initialized_Flag && d.Debug_Mode_Flag) Debug_Message(d, s, "Marvok.Form_Resize", text);
    };
    auto splash = [&d, &w](const char* text) {
        if (!d.Marvok_Initialized_Flag) w.Set_SplashProgressBar(text, "step 4");
    };
    stage("開始");
    Parent_Object_Type* p = s.Parent_Object;
    if (!d.Resize_Enabled_Flag || p == nullptr) {
        stage("描画が必要でない場合には、この処理を行わない - Exit Sub");
        trace.Exit();
        return;
    }
    if (d.Marvok_Initialized_Flag && !Window_Takes_The_Resize(*p, w)) {
        trace.Exit();
        return;
    }

    // The drawing view keeps its own work size, scale and origin, and the
    // free area of the last design-mode redraw.
    const bool design = p->ToolBarModeDesign();
    if (design) {
        Comput_Max_Min_WorkSize(d, s);
        stage("加工領域の設定可能なｻｲｽﾞ[㎜]の計算 - 完了");
        Comput_Twip_mm_org(d, s);
        stage("加工領域の大きさに応じたtwip/1㎜の計算 - 完了");
    }
    d.Mouse_Search_Range = d.Twip_per_mm_org;
    stage("ﾏｳｽﾎﾟｲﾝﾀの位置として許される幅[twip]の計算 - 完了");

    w.Set_Viewport({state.Viewport.Top, state.Viewport.Left, 0, 0});
    w.Set_Scroll_Bar_Visible(Scroll_Axis::Horizontal, false);
    w.Set_Scroll_Bar_Visible(Scroll_Axis::Vertical, false);
    stage("描画窓,ｽｸﾛｰﾙﾊﾞｰが表示されないようにする - 完了");

    p->Set_Comment("描画中", "Wait");
    std::optional<Wait_Cursor_Guard> hourglass(std::in_place, p);
    stage("ｽﾃｰﾀｽﾊﾞｰの表示 - 完了");

    splash("初期化中(ﾂｰﾙﾊﾞｰ･ｽﾃｰﾀｽﾊﾞｰの貼り付けと縮小率･加工領域の書き込み)");
    Insert_Toolbar_Statusbar(d, s, w);
    if (design) {
        Display_GridRate(d, s, w);
        Display_WorkSize(d, s, w);
    }
    stage("ﾂｰﾙﾊﾞｰとｽﾃｰﾀｽﾊﾞｰの貼り付け - 完了");

    splash("初期化中(描画画面のｻｲｽﾞ計算)");
    if (design) {
        Comput_FreeArea(d, s, w, state);
    } else {
        // The bars stay docked at their edges; only the free area is kept.
        w.Place_Docked(Docked_Layout_Of(s, w));
    }
    stage("描画画面のｻｲｽﾞ計算 - 完了");

    splash("初期化中(新規作成画面の描画 : 時間がかかる場合があります)");
    w.Refresh_StatusBar();
    SetGraphSize_GraphDraw_SetScrollbar(d, s, w, state);
    stage("新規作成画面を描画 - 完了");

    if (!d.Marvok_Initialized_Flag) w.Form_Initialize2();

    if (!Draw_Reference_Lines(d, s, *p)) {
        // The status panel keeps "描画中"; the pointer comes back.
        Programming_Error_Message(d, s, Checkpoint_Label(Label, 1), "", "ﾌﾟﾛﾊﾟﾃｨDisplayBasicLineの値");
        trace.Exit();
        return;
    }
    stage("補助線を描画 - 完了");

    p->Show_GraphDrawProgress("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画処理中");
    const int16_t trace_point = std::min<int16_t>(d.Laser_Data_Trace_Point, Max_Laser_Data);
    for (int16_t i = 1; i <= trace_point; ++i) {
        Draw_Laser_Data(d, s, i);
        p->Set_GraphProgressBar(Progress_Rate(i, trace_point));
    }
    p->Unload_GraphDrawProgress();
    stage("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀの描画(ﾌﾟﾛｸﾞﾚｽﾊﾞｰ表示) - 完了");

    const int16_t target = std::clamp<int16_t>(d.Laser_Data_Target_Point, 0, Max_Laser_Data);
    Set_ScrollBar_Value(d, s, Scroll_Target(d, s, d.Laser_Data[static_cast<std::size_t>(target)].End_mm));
    stage("ｽｸﾛｰﾙﾊﾞｰのValue値の設定 - 完了");

    if (p->SoundOn && d.Complete_Wave_SoundOn) WavePlay(d, s, d.Complete_Wave_FileName, false);
    EraseComment_of_StatusBar(d, s);
    hourglass.reset();
    stage("ｽﾃｰﾀｽﾊﾞｰの表示 - 完了");
    stage("End Sub");
}

}  // namespace marvok
