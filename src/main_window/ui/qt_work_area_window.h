// The work-area layout's side of the Qt main window: the window's outer and
// client sizes, the bars, the side panel, the viewport with its scroll bars
// and the picture, all in twips. The parts are children of the client area
// and are placed only by the layout; the work-area view spans the client
// area beneath the other parts, so that the viewport and the scroll bars
// are placed in client twips as the layout computes them.
#pragma once

#include <QWidget>

#include <functional>
#include <map>
#include <string>

#include "main_window/work_area/work_area_window.h"

class QToolBar;

namespace marvok {

class Image_Surface;
class Keyed_Status_Bar;
class Work_Area_View;

struct Work_Area_Window_Parts {
    // The top-level window, whose outer size is kept from getting too small.
    QWidget* Window = nullptr;
    // Its client area: the parent of every part below.
    QWidget* Client = nullptr;
    QWidget* CoolBar = nullptr;
    // The toolbar whose buttons are found by their action's object name.
    QToolBar* Toolbar = nullptr;
    Keyed_Status_Bar* StatusBar = nullptr;
    QWidget* Side_Panel = nullptr;
    Work_Area_View* View = nullptr;
    Image_Surface* Picture = nullptr;
};

class Qt_Work_Area_Window : public Work_Area_Window {
public:
    explicit Qt_Work_Area_Window(const Work_Area_Window_Parts& parts);

    // What the start-up stages do; nothing until set.
    std::function<void(const std::string& text, const std::string& step)> On_Splash;
    std::function<void()> On_Form_Initialize2;

    // The window's smallest outer size as its minimum size, now that the
    // frame's size is known.
    void Apply_Minimum_Size();

    // A toolbar button's enabled state as last set, by key (true when never set).
    bool Button_Enabled(const std::string& key) const;

    int32_t Form_Height_twip() const override;
    void Set_Form_Height_twip(int32_t height) override;
    int32_t Form_Width_twip() const override;
    void Set_Form_Width_twip(int32_t width) override;
    Client_Area_twip Client_Area() const override;

    int32_t Bar_Height_twip(Main_Bar bar) const override;
    int32_t Bar_Width_twip(Main_Bar bar) const override;
    void Set_StatusBar_Height_twip(int32_t height) override;
    int32_t Side_Panel_Width_twip() const override;
    void Place_Docked(const Docked_Layout& layout) override;
    void Refresh_StatusBar() override;

    void Set_Viewport(const Twip_Rect& viewport) override;
    int32_t Scroll_Bar_Thickness_twip(Scroll_Axis axis) const override;
    void Set_Scroll_Bar_Visible(Scroll_Axis axis, bool visible) override;
    void Place_Scroll_Bar(Scroll_Axis axis, const Twip_Rect& rect) override;
    void Set_Scroll_Bar_Range(Scroll_Axis axis, const Scroll_Range_twip& range) override;
    void Set_Picture_Size_twip(int32_t width, int32_t height) override;
    Drawing_Surface& Picture() override;

    void Set_Button_Enabled(const std::string& key, bool enabled) override;
    void Set_Panel_Text(const std::string& key, const std::string& text) override;

    void Set_SplashProgressBar(const std::string& text, const std::string& step) override;
    void Form_Initialize2() override;

private:
    QWidget* Bar_Widget(Main_Bar bar) const;
    // The frame's share of the outer size, in pixels.
    QSize Frame_Extra() const;

    Work_Area_Window_Parts parts_;
    // The status bar's height as the docking check set it; 0 until then.
    int32_t status_bar_height_twip_ = 0;
    std::map<std::string, bool> buttons_;
};

}  // namespace marvok
