#include "numeric_input/ui/stand_in_palettes.h"

#include <QCloseEvent>

#include <algorithm>
#include <cmath>

#include "common/ui/image_surface.h"

namespace marvok {

namespace {

std::size_t Slot(Palette_Form form) { return static_cast<std::size_t>(form); }

// The entry count of each option box's list, by box index (3 per operation).
constexpr std::array<int16_t, ComboOption_Count> Option_Entries{3, 40, 0, 3, 40, 2, 2, 4, 3, 2, 2, 0, 2, 2,
                                                                0, 2, 4, 3, 2, 40, 0, 0, 0, 0, 0, 0, 0};

// Each palette's width and height in twips until it has its controls, in
// the order of Palette_Form.
constexpr std::array<std::pair<int, int>, Palette_Form_Count> Sizes{{
    {3600, 5400},  // numerical input
    {3345, 3300},  // options
    {3345, 1800},  // coordinates
    {7500, 2565},  // explanation
}};

int Pixels(float twips) { return static_cast<int>(std::lround(twips / Twips_Per_Pixel)); }

const char* Object_Name(Palette_Form form) {
    switch (form) {
    case Palette_Form::Numerical_Input: return "numerical_input_form";
    case Palette_Form::Operation_Option: return "operation_option_form";
    case Palette_Form::Coordinates: return "coordinates_form";
    case Palette_Form::Operation_Arrangements: return "operation_arrangements_form";
    }
    return "";
}

}  // namespace

const char* Palette_Caption(Palette_Form form) {
    switch (form) {
    case Palette_Form::Numerical_Input: return "数値入力";
    case Palette_Form::Operation_Option: return "加工ｵﾌﾟｼｮﾝ";
    case Palette_Form::Coordinates: return "座標";
    case Palette_Form::Operation_Arrangements: return "操作手順";
    }
    return "";
}

Stand_In_Palette_Window::Stand_In_Palette_Window(Services& s, Palette_Form form)
    : QWidget(nullptr, Qt::Tool), s_(s), form_(form) {
    setObjectName(Object_Name(form));
    setWindowTitle(QString::fromUtf8(Palette_Caption(form)));
}

void Stand_In_Palette_Window::Set_OnTop(bool on_top) {
    if (on_top) raise();
    else lower();
    if (form_ == Palette_Form::Numerical_Input && s_.Parent_Object) {
        Parent_Object_Type& p = *s_.Parent_Object;
        p.NumericalInputForm_AlwaysSetFocus_Support = on_top && p.NumericalInputForm_AlwaysSetFocus_Support_Base;
    }
}

void Stand_In_Palette_Window::closeEvent(QCloseEvent* event) {
    // A palette stays loaded: closing only hides it.
    event->ignore();
    hide();
}

Stand_In_Palettes::Stand_In_Palettes(Services& s) : s_(s) {
    combo_option_.fill(-1);
    for (std::size_t i = 0; i < Sizes.size(); ++i) {
        measures_[i].Width = static_cast<float>(Sizes[i].first);
        measures_[i].Height = static_cast<float>(Sizes[i].second);
    }
}

Stand_In_Palettes::~Stand_In_Palettes() {
    for (Stand_In_Palette_Window*& w : windows_) {
        delete w;
        w = nullptr;
    }
}

Stand_In_Palette_Window* Stand_In_Palettes::Window(Palette_Form form) const { return windows_[Slot(form)]; }

void Stand_In_Palettes::Load_Palette(Palette_Form form) {
    if (Window(form)) return;
    windows_[Slot(form)] = new Stand_In_Palette_Window(s_, form);
    Place(form);
}

void Stand_In_Palettes::Unload_Palette(Palette_Form form) {
    delete windows_[Slot(form)];
    windows_[Slot(form)] = nullptr;
}

QWidget* Stand_In_Palettes::Palette_Widget(Palette_Form form) const { return Window(form); }

Tool_Window* Stand_In_Palettes::Palette_Tool_Window(Palette_Form form) { return Window(form); }

void Stand_In_Palettes::Place(Palette_Form form) {
    Stand_In_Palette_Window* w = Window(form);
    if (!w) return;
    const Measures& m = measures_[Slot(form)];
    w->move(Pixels(m.Left), Pixels(m.Top));
    w->resize(std::max(1, Pixels(m.Width)), std::max(1, Pixels(m.Height)));
}

void Stand_In_Palettes::NumericalInputForm_SetAlwaysFocus() {
    Stand_In_Palette_Window* w = Window(Palette_Form::Numerical_Input);
    const Parent_Object_Type* p = s_.Parent_Object;
    if (!w || !w->isVisible() || !w->isEnabled() || !p) return;
    if (!p->NumericalInputForm_AlwaysSetFocus_Support || !p->Menu_Checked(Menu_Item::Display_Numerical_input)) return;
    NumericalInputForm_SetFocus();
}

void Stand_In_Palettes::NumericalInputForm_SetFocus() {
    if (Stand_In_Palette_Window* w = Window(Palette_Form::Numerical_Input); w && w->isVisible()) {
        w->activateWindow();
        w->setFocus();
    }
}

bool Stand_In_Palettes::OperationOptionForm_Visible() const {
    const Stand_In_Palette_Window* w = Window(Palette_Form::Operation_Option);
    return w && w->isVisible();
}

void Stand_In_Palettes::OperationOptionForm_SetFocus() {
    if (Stand_In_Palette_Window* w = Window(Palette_Form::Operation_Option); w && w->isVisible()) {
        w->activateWindow();
        w->setFocus();
    }
}

std::string Stand_In_Palettes::Coordinate_Text(Reference_Axis axis, int16_t row) const {
    if (row < 0 || row >= Nif_Row_Count) return {};
    return (axis == Reference_Axis::X ? x_text_ : y_text_)[static_cast<std::size_t>(row)];
}

void Stand_In_Palettes::Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) {
    if (row < 0 || row >= Nif_Row_Count) return;
    (axis == Reference_Axis::X ? x_text_ : y_text_)[static_cast<std::size_t>(row)] = text;
}

int16_t Stand_In_Palettes::ComboOption_ListIndex(int16_t index) const {
    if (index < 0 || index >= ComboOption_Count) return -1;
    return combo_option_[static_cast<std::size_t>(index)];
}

std::string Stand_In_Palettes::TextForwardingSpeed(int16_t operation) const {
    if (operation < 0 || operation >= Operation_Count) return {};
    return forwarding_speed_[static_cast<std::size_t>(operation)];
}

void Stand_In_Palettes::Reference_List_Clear(Reference_Axis axis, int16_t row) { lists_[{axis, row}].clear(); }

void Stand_In_Palettes::Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name,
                                               int16_t index) {
    std::vector<std::string>& items = lists_[{axis, row}];
    const std::size_t at =
        index < 0 ? items.size() : std::min<std::size_t>(static_cast<std::size_t>(index), items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), name);
}

void Stand_In_Palettes::Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) {
    std::vector<std::string>& items = lists_[{axis, row}];
    if (index >= 0 && static_cast<std::size_t>(index) < items.size()) items.erase(items.begin() + index);
}

void Stand_In_Palettes::Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index,
                                                const std::string& name) {
    std::vector<std::string>& items = lists_[{axis, row}];
    if (index >= 0 && static_cast<std::size_t>(index) < items.size()) items[static_cast<std::size_t>(index)] = name;
}

const std::vector<std::string>& Stand_In_Palettes::Reference_List(Reference_Axis axis, int16_t row) const {
    static const std::vector<std::string> none;
    const auto it = lists_.find({axis, row});
    return it == lists_.end() ? none : it->second;
}

float Stand_In_Palettes::Form_Measure_twip(Palette_Form form, Form_Measure measure) const {
    const Measures& m = measures_[Slot(form)];
    const Stand_In_Palette_Window* w = Window(form);
    switch (measure) {
    // Where the window is now: the operator may have moved it.
    case Form_Measure::Top: return w ? static_cast<float>(w->frameGeometry().y() * Twips_Per_Pixel) : m.Top;
    case Form_Measure::Left: return w ? static_cast<float>(w->frameGeometry().x() * Twips_Per_Pixel) : m.Left;
    case Form_Measure::Height: return m.Height;
    case Form_Measure::Width: return m.Width;
    }
    return 0;
}

void Stand_In_Palettes::Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) {
    Measures& m = measures_[Slot(form)];
    switch (measure) {
    case Form_Measure::Top: m.Top = twips; break;
    case Form_Measure::Left: m.Left = twips; break;
    case Form_Measure::Height: m.Height = twips; break;
    case Form_Measure::Width: m.Width = twips; break;
    }
    Place(form);
}

void Stand_In_Palettes::Set_ComboOption_ListIndex(int16_t index, int16_t list_index) {
    if (index < 0 || index >= ComboOption_Count) return;
    if (list_index < -1 || list_index >= ComboOption_ListCount(index)) return;
    combo_option_[static_cast<std::size_t>(index)] = list_index;
}

int16_t Stand_In_Palettes::ComboOption_ListCount(int16_t index) const {
    if (index < 0 || index >= ComboOption_Count) return 0;
    return Option_Entries[static_cast<std::size_t>(index)];
}

std::string Stand_In_Palettes::Arrangements_Text(Arrangements_Kind kind, int16_t index) const {
    if (kind == Arrangements_Kind::Operation) {
        return index >= 0 && index < Operation_Count ? operation_texts_[static_cast<std::size_t>(index)]
                                                     : std::string();
    }
    return index >= 0 && index < Edit_Kind_Count ? edit_texts_[static_cast<std::size_t>(index)] : std::string();
}

void Stand_In_Palettes::Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) {
    if (kind == Arrangements_Kind::Operation) {
        if (index >= 0 && index < Operation_Count) operation_texts_[static_cast<std::size_t>(index)] = text;
    } else if (index >= 0 && index < Edit_Kind_Count) {
        edit_texts_[static_cast<std::size_t>(index)] = text;
    }
}

}  // namespace marvok
