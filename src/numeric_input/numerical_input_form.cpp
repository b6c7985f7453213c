#include "numeric_input/numerical_input_form.h"

#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"

namespace marvok {

namespace design = numerical_input_design;

namespace {

const std::string No_Text;
const std::vector<std::string> No_Items;

bool Valid_Row(int16_t row) { return row >= 0 && row < Nif_Row_Count; }

void Add_At(std::vector<std::string>& items, const std::string& name, int16_t index) {
    // A list takes an item at any position up to its end.
    if (index < 0 || static_cast<std::size_t>(index) > items.size())
        items.push_back(name);
    else
        items.insert(items.begin() + index, name);
}

}  // namespace

Numerical_Input_Form::Numerical_Input_Form(Definition& d, Services& s, Operation_Option_Values& options,
                                           Coordinates_Form_Texts& coordinates)
    : d_(d), s_(s), options_(options), coordinates_(coordinates),
      display_item_(s, Menu_Item::Display_Numerical_input) {
    Form_Initialize();
}

void Numerical_Input_Form::Form_Initialize() {
    Trace_Scope trace(d_, s_, "numerical_input_form:Form_Initialize");
    frame_name_ = {"始点", "終点", "", "中心2", "直径", "半径", "変位", "座標", ""};
    for (int i = 0; i < Nif_Row_Count; ++i) frame_caption_[static_cast<std::size_t>(i)] = design::Row_Captions[static_cast<std::size_t>(i)];
    combo_edit_index_ = -1;
    combo_operation_index_ = -1;
    for (int i = 0; i < Nif_Row_Count; ++i) {
        x_list_[static_cast<std::size_t>(i)].clear();
        y_list_[static_cast<std::size_t>(i)].clear();
        x_text_[static_cast<std::size_t>(i)] = "0";
        y_text_[static_cast<std::size_t>(i)] = "0";
    }
    x_written_.fill(std::nullopt);
    y_written_.fill(std::nullopt);
    for (int16_t row : {NifEnd_Index, NifCodeReferenceDirect_Index}) {
        x_text_[static_cast<std::size_t>(row)].clear();
        y_text_[static_cast<std::size_t>(row)].clear();
    }
    X_KeyTyped_Flag.fill(false);
    Y_KeyTyped_Flag.fill(false);
    Changed();
}

// ---- Texts and lists ----------------------------------------------------------------

std::string Numerical_Input_Form::Coordinate_Text(Reference_Axis axis, int16_t row) const {
    if (!Valid_Row(row)) return "";
    return (axis == Reference_Axis::X ? x_text_ : y_text_)[static_cast<std::size_t>(row)];
}

void Numerical_Input_Form::Set_Text(Reference_Axis axis, int16_t row, const std::string& text) {
    if (!Valid_Row(row)) return;
    (axis == Reference_Axis::X ? x_text_ : y_text_)[static_cast<std::size_t>(row)] = text;
}

void Numerical_Input_Form::Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) {
    if (!Valid_Row(row) || Coordinate_Text(axis, row) == text) return;
    Set_Text(axis, row, text);
    Changed();
}

const std::vector<std::string>& Numerical_Input_Form::Reference_List(Reference_Axis axis, int16_t row) const {
    if (!Valid_Row(row)) return No_Items;
    return (axis == Reference_Axis::X ? x_list_ : y_list_)[static_cast<std::size_t>(row)];
}

void Numerical_Input_Form::Reference_List_Clear(Reference_Axis axis, int16_t row) {
    if (!Valid_Row(row)) return;
    (axis == Reference_Axis::X ? x_list_ : y_list_)[static_cast<std::size_t>(row)].clear();
    Changed();
}

void Numerical_Input_Form::Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name,
                                                  int16_t index) {
    if (!Valid_Row(row)) return;
    Add_At((axis == Reference_Axis::X ? x_list_ : y_list_)[static_cast<std::size_t>(row)], name, index);
    Changed();
}

void Numerical_Input_Form::Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) {
    if (!Valid_Row(row)) return;
    auto& items = (axis == Reference_Axis::X ? x_list_ : y_list_)[static_cast<std::size_t>(row)];
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    items.erase(items.begin() + index);
    Changed();
}

void Numerical_Input_Form::Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index,
                                                   const std::string& name) {
    if (!Valid_Row(row)) return;
    auto& items = (axis == Reference_Axis::X ? x_list_ : y_list_)[static_cast<std::size_t>(row)];
    if (index < 0 || static_cast<std::size_t>(index) >= items.size()) return;
    items[static_cast<std::size_t>(index)] = name;
    Changed();
}

const std::string& Numerical_Input_Form::Frame_Name(int16_t row) const {
    return Valid_Row(row) ? frame_name_[static_cast<std::size_t>(row)] : No_Text;
}

const std::string& Numerical_Input_Form::Frame_Caption(int16_t row) const {
    return Valid_Row(row) ? frame_caption_[static_cast<std::size_t>(row)] : No_Text;
}

bool Numerical_Input_Form::Box_Visible(Reference_Axis axis, int16_t row) const {
    if (!Valid_Row(row)) return false;
    if (axis == Reference_Axis::X) return true;
    return row != NifDiameter_Index && row != NifRadius_Index && row != NifCodeReferenceDirect_Index;
}

bool Numerical_Input_Form::Box_Enabled(Reference_Axis, int16_t row) const {
    if (!Valid_Row(row)) return false;
    return Layout().Row_Enabled[static_cast<std::size_t>(row)];
}

bool Numerical_Input_Form::Row_Shown(int16_t row) const {
    return Valid_Row(row) && (static_cast<uint32_t>(display_frame_code_) & DisplayFrames_Row(row)) != 0;
}

bool Numerical_Input_Form::Label_Visible(int16_t row) const {
    return Valid_Row(row) && row != NifDiameter_Index && row != NifRadius_Index &&
           row != NifCodeReferenceDirect_Index;
}

int32_t Numerical_Input_Form::Box_Width(Reference_Axis axis, int16_t row) const {
    return axis == Reference_Axis::X && row == NifCodeReferenceDirect_Index ? design::Wide_Box_Width
                                                                            : design::Box_Width;
}

// ---- Layout, stacking and focus -------------------------------------------------------

void Numerical_Input_Form::Set_DisplayFrames(int32_t code) {
    Trace_Scope trace(d_, s_, "numerical_input_form:DisplayFrames",
                      [&] { return "frame_code = " + General_Number(code); });
    display_frame_code_ = code;
    Changed();
    Display_operation_arrangements();
}

void Numerical_Input_Form::Display_operation_arrangements() {
    if (arrangements_) arrangements_->Display_operation_arrangements();
}

void Numerical_Input_Form::Set_OnTop(bool on_top) {
    Trace_Scope trace(d_, s_, "numerical_input_form:OnTop",
                      [&] { return std::string("SetOnTop = ") + Boolean_Text(on_top); });
    if (view_) view_->Place_On_Top(on_top);
    if (s_.Parent_Object) s_.Parent_Object->Set_NumericalInputForm_AlwaysSetFocus_Support(on_top);
}

void Numerical_Input_Form::NumericalInputForm_SetAlwaysFocus() {
    Trace_Scope trace(d_, s_, "numerical_input_form:NumericalInputForm_SetAlwaysFocus");
    if (view_ == nullptr || s_.Parent_Object == nullptr) return;
    Parent_Object_Type& parent = *s_.Parent_Object;
    if (view_->Shown_And_Enabled() && parent.NumericalInputForm_AlwaysSetFocus_Support &&
        parent.Menu_Checked(Menu_Item::Display_Numerical_input))
        view_->Take_Focus();
}

void Numerical_Input_Form::NumericalInputForm_SetFocus() {
    if (view_) view_->Take_Focus();
}

bool Numerical_Input_Form::OperationOptionForm_Visible() const {
    return options_.Window() != nullptr && options_.Window()->Visible();
}

void Numerical_Input_Form::OperationOptionForm_SetFocus() {
    if (options_.Window()) options_.Window()->Set_Focus();
}

void Numerical_Input_Form::Request_Focus(Reference_Axis axis, int16_t row) {
    // A box of a row that is not shown, or greyed, cannot take the focus.
    if (view_ && Row_Shown(row) && Box_Visible(axis, row) && Box_Enabled(axis, row)) view_->Focus_Box(axis, row);
}

// ---- Palette positions and sizes ------------------------------------------------------------

namespace {
std::size_t Slot(Palette_Form form) { return static_cast<std::size_t>(form); }
std::size_t Slot(Form_Measure measure) { return static_cast<std::size_t>(measure); }
}  // namespace

void Numerical_Input_Form::Set_Palette_Window(Palette_Form form, Palette_Window_Geometry* window) {
    if (Slot(form) < palette_windows_.size()) palette_windows_[Slot(form)] = window;
}

float Numerical_Input_Form::Form_Measure_twip(Palette_Form form, Form_Measure measure) const {
    if (Slot(form) >= palette_windows_.size() || Slot(measure) >= 4) return 0.0f;
    if (const Palette_Window_Geometry* window = palette_windows_[Slot(form)]) return window->Measure_twip(measure);
    return palette_measures_[Slot(form)][Slot(measure)];
}

void Numerical_Input_Form::Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) {
    if (Slot(form) >= palette_windows_.size() || Slot(measure) >= 4) return;
    palette_measures_[Slot(form)][Slot(measure)] = twips;
    if (Palette_Window_Geometry* window = palette_windows_[Slot(form)]) window->Set_Measure_twip(measure, twips);
}

void Numerical_Input_Form::Changed() {
    if (view_) view_->Show_Model();
}

// ---- Start-up -------------------------------------------------------------------------------

void Preset_Numerical_Input_At_Startup(Numerical_Input_Services& palette) {
    palette.Set_DisplayFrames(static_cast<int32_t>(DisplayFrames_OK));
    palette.Set_ComboEdit_ListIndex(Edit_Insert);
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    palette.Set_DisplayFrames(static_cast<int32_t>(static_cast<uint32_t>(palette.DisplayFrames()) &
                                                   ~DisplayFrames_Edit_Frame));
}

}  // namespace marvok
