// The main window as the work-area layout and the full redraw see it: sizes
// a test sets, and every placement, range, text and start-up call recorded.
// The picture's size goes to the fake main window, which reports it.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "main_window/work_area/work_area_window.h"
#include "support/fakes.h"

namespace marvok::testing {

// Keeps two views of one window in step: what a test reads back from this object, and what code
// working through the fake parent sees. Viewport size, scroll-bar range and picture size are
// therefore passed on to the parent, while bar visibility and bar position stay here. Both
// constructor arguments are held by reference and must outlive this object.
class Fake_Work_Area_Window : public Work_Area_Window {
public:
    Fake_Work_Area_Window(Fake_Parent_Object& parent, Drawing_Surface& picture) : parent_(parent), picture_(picture) {}

    int32_t Form_Height_twip() const override { return Form_Height; }
    // Changes the form height alone. Client keeps its value, so a test that needs a matching
    // client area sets it too.
    void Set_Form_Height_twip(int32_t height) override {
        Form_Height = height;
        Calls.push_back("Set_Form_Height_twip(" + std::to_string(height) + ")");
    }
    int32_t Form_Width_twip() const override { return Form_Width; }
    void Set_Form_Width_twip(int32_t width) override {
        Form_Width = width;
        Calls.push_back("Set_Form_Width_twip(" + std::to_string(width) + ")");
    }
    Client_Area_twip Client_Area() const override { return Client; }

    // Any bar other than MarvokCoolBar gets the status bar's figures.
    int32_t Bar_Height_twip(Main_Bar bar) const override {
        return bar == Main_Bar::MarvokCoolBar ? CoolBar_Height : StatusBar_Height;
    }
    int32_t Bar_Width_twip(Main_Bar bar) const override {
        return bar == Main_Bar::MarvokCoolBar ? CoolBar_Width : StatusBar_Width;
    }
    void Set_StatusBar_Height_twip(int32_t height) override { StatusBar_Height = height; }
    int32_t Side_Panel_Width_twip() const override { return Side_Panel_Width; }
    // Only the latest layout is kept. Calls shows how often and when one was placed.
    void Place_Docked(const Docked_Layout& layout) override {
        Docked = layout;
        Calls.push_back("Place_Docked");
    }
    void Refresh_StatusBar() override { Calls.push_back("Refresh_StatusBar"); }

    // The container size in the parent follows the viewport, so scrolling code that asks the
    // parent works with the same extent as the layout.
    void Set_Viewport(const Twip_Rect& viewport) override {
        Viewport = viewport;
        parent_.Container_Width = viewport.Width;
        parent_.Container_Height = viewport.Height;
    }
    int32_t Scroll_Bar_Thickness_twip(Scroll_Axis axis) const override {
        return axis == Scroll_Axis::Horizontal ? HScrollbar_Height : VScrollbar_Width;
    }
    void Set_Scroll_Bar_Visible(Scroll_Axis axis, bool visible) override { Bar(axis).Visible = visible; }
    void Place_Scroll_Bar(Scroll_Axis axis, const Twip_Rect& rect) override { Bar(axis).Rect = rect; }
    // The range is kept twice. The copy in Bar(axis) stays as the layout gave it, while the
    // parent's Value can move on later through Set_Scroll_Bar_Value.
    void Set_Scroll_Bar_Range(Scroll_Axis axis, const Scroll_Range_twip& range) override {
        Bar(axis).Range = range;
        Scroll_Bar_Values& values = axis == Scroll_Axis::Horizontal ? parent_.HScrollbar : parent_.VScrollbar;
        values = {range.Min, range.Max, range.Value};
    }
    // The parent is updated before the hook runs, so a hook that asks the parent for the size gets
    // the new one.
    void Set_Picture_Size_twip(int32_t width, int32_t height) override {
        parent_.Picture_Width = width;
        parent_.Picture_Height = height;
        if (On_Set_Picture_Size) On_Set_Picture_Size(width, height);
    }
    // For a real picture, which must take the size itself.
    std::function<void(int32_t, int32_t)> On_Set_Picture_Size;
    Drawing_Surface& Picture() override { return picture_; }

    void Set_Button_Enabled(const std::string& key, bool enabled) override { Buttons[key] = enabled; }
    void Set_Panel_Text(const std::string& key, const std::string& text) override { Panels[key] = text; }

    void Set_SplashProgressBar(const std::string& text, const std::string& step) override {
        Splash.emplace_back(text, step);
    }
    // Recorded before the hook runs, so calls made by the hook come after this entry in Calls.
    void Form_Initialize2() override {
        Calls.push_back("Form_Initialize2");
        if (On_Form_Initialize2) On_Form_Initialize2();
    }
    std::function<void()> On_Form_Initialize2;

    struct Scroll_Bar_State {
        bool Visible = false;
        Twip_Rect Rect;
        Scroll_Range_twip Range;
    };
    Scroll_Bar_State& Bar(Scroll_Axis axis) { return axis == Scroll_Axis::Horizontal ? H : V; }

    int32_t Form_Height = 9600;
    int32_t Form_Width = 12000;
    Client_Area_twip Client{0, 0, 9000, 11880};
    int32_t CoolBar_Height = 600, CoolBar_Width = 11880;
    int32_t StatusBar_Height = 300, StatusBar_Width = 11880;
    int32_t Side_Panel_Width = 0;
    int32_t HScrollbar_Height = 255, VScrollbar_Width = 255;
    Docked_Layout Docked;
    Twip_Rect Viewport;
    Scroll_Bar_State H, V;
    // Buttons and Panels hold the last value per key. A key that was not set is absent, and
    // reading it with [] would add it as false or as empty text.
    std::map<std::string, bool> Buttons;
    std::map<std::string, std::string> Panels;
    std::vector<std::pair<std::string, std::string>> Splash;
    // One list for form sizes, docking, status-bar refresh and start-up, so that a test can check
    // their order against each other.
    std::vector<std::string> Calls;

private:
    Fake_Parent_Object& parent_;
    Drawing_Surface& picture_;
};

}  // namespace marvok::testing
