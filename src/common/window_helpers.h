// Small services several windows share: the hint in the main window's status
// bar, centring a dialog, an etched separator line, and scrolling the work
// area so that a point of the job comes into view.
#pragma once

#include <cstdint>
#include <string>

#include "common/definition.h"
#include "common/geometry/drawing_surface.h"
#include "common/ports/services.h"

namespace marvok {

// A dialog or viewer as these helpers see it. Sizes and positions are twips;
// the Qt implementation lives with the windows.
class Form_Window {
public:
    virtual ~Form_Window() = default;
    // The window handle, as the trace log names the window.
    virtual std::string hWnd_Text() const = 0;
    virtual Window_State State() const = 0;
    virtual double Width_twip() const = 0;
    virtual double Height_twip() const = 0;
    virtual void Set_Top_twip(int32_t top) = 0;
    virtual void Set_Left_twip(int32_t left) = 0;
    // The window's own drawing surface, in its twips.
    virtual Drawing_Surface& Surface() = 0;
};

inline constexpr const char* Comment_Panel_Key = "Marvok_comment";

// Shows the hint, with the picture "Hint", while hints are switched on.
void ShowHint_to_StatusBar(Definition& d, Services& s, const std::string& HintString);
// Empties the hint panel and gives it the picture "No_Picture".
void EraseComment_of_StatusBar(Definition& d, Services& s);

// Centres a window in its normal state: within the main window's inner area
// when that is maximised, else within the screen.
void SetFormCenter(Definition& d, Services& s, Form_Window& AnyForm);

// An etched horizontal line: the button-shadow colour, and 20 twips lower the
// 3-D highlight colour, both taken from the desktop's scheme.
void Draw3DLine(Definition& d, Services& s, Form_Window& AnyForm, int32_t lngStartX, int32_t lngStartY,
                int32_t lngLength);

// Scrolls the work area so that the point (job millimetres) is visible: a
// point left of or above the visible part comes to its left or top edge, one
// right of or below it to the right or bottom edge; a visible point leaves
// the scroll position as it was.
void Set_ScrollBar_Value(Definition& d, Services& s, const Coordinates_Type& point);

// The same scrolling behind the port that the engine calls.
class Work_Area_Scroll_Adapter : public Work_Area_Scroll_Port {
public:
    Work_Area_Scroll_Adapter(Definition& d, Services& s) : d_(d), s_(s) {}
    void Set_ScrollBar_Value(const Coordinates_Type& point) override { marvok::Set_ScrollBar_Value(d_, s_, point); }

private:
    Definition& d_;
    Services& s_;
};

}  // namespace marvok
