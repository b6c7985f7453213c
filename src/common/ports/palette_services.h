// The palettes' services, as the library and the engine reach them: the
// numerical input palette (`numerical_input_form`), the option palette
// (`operation_option_form`) and the other palettes. The palettes implement
// this; tests use a recording fake.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/ports/parent_object.h"

namespace marvok {

// Rows of the numerical input palette: row i is the pair of boxes X(i), Y(i).
enum Nif_Row : int16_t {
    NifStart_Index = 0,          // "始点[㎜]"
    NifEnd_Index = 1,            // "終点[㎜]"
    NifCenter1_Index = 2,        // "中心1[㎜]"
    NifCenter2_Index = 3,        // "中心2[㎜]"
    NifDiameter_Index = 4,       // "直径[㎜]"
    NifRadius_Index = 5,         // "半径[㎜]"
    NifDisplacement_Index = 6,   // "変位[㎜]"
    NifCoordinates_Index = 7,    // "座標[㎜]"
    NifCodeReferenceDirect_Index = 8,  // "ｺｰﾄﾞ/ﾘﾌｧﾚﾝｽ"
};
inline constexpr int Nif_Row_Count = 9;
// ComboOption(3 * operation + slot): three option boxes per operation.
inline constexpr int ComboOption_Count = 27;

// ---- Settings store: the four palettes --------------------------------------
enum class Palette_Form {
    Numerical_Input,         // numerical_input_form
    Operation_Option,        // operation_option_form
    Coordinates,             // coordinates_form
    Operation_Arrangements,  // operation_arrangements_form
};
// A palette window's position and size, in twips.
enum class Form_Measure { Top, Left, Height, Width };

class Numerical_Input_Services {
public:
    virtual ~Numerical_Input_Services() = default;

    // ---- Step debug viewer (which also reads ComboEdit_ListIndex and
    // ComboOperation_ListIndex below) ----------------------------------------
    // Gives the numerical input palette the focus when it is shown and
    // enabled and the main window asks for it to keep the focus.
    virtual void NumericalInputForm_SetAlwaysFocus() = 0;

    // ---- Ctrl-key shortcuts ------------------------------------------------------
    // Gives the numerical input palette the keyboard focus.
    virtual void NumericalInputForm_SetFocus() = 0;
    // Writes ComboEdit.ListIndex (edit kind) or ComboOperation.ListIndex
    // (operation); either runs the palette's own change handling, as a
    // choice in the list would.
    virtual void Set_ComboEdit_ListIndex(int16_t index) = 0;
    virtual void Set_ComboOperation_ListIndex(int16_t index) = 0;
    // The option palette: whether it is visible, and giving it the focus.
    virtual bool OperationOptionForm_Visible() const = 0;
    virtual void OperationOptionForm_SetFocus() = 0;

    // ---- Editing: edit kind, operation, coordinate rows, options, feed speeds --
    // ComboEdit.ListIndex: the edit kind (0 delete .. 4 file insert).
    virtual int16_t ComboEdit_ListIndex() const = 0;
    // ComboOperation.ListIndex: the operation (0..8, the operation codes).
    virtual int16_t ComboOperation_ListIndex() const = 0;
    // Text of the coordinate box X(row) or Y(row).
    virtual std::string Coordinate_Text(Reference_Axis axis, int16_t row) const = 0;
    // The row's name in messages ("ｺｰﾄﾞ" for typed code), and the keyboard
    // focus put back into box X(row) or Y(row) after a refusal (nothing when
    // the box cannot take it).
    virtual const std::string& Frame_Name(int16_t row) const = 0;
    virtual void Focus_Box(Reference_Axis axis, int16_t row) = 0;
    virtual void Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) = 0;
    // The value of the job that box X(row) or Y(row) shows, when it holds
    // the text the palette wrote for that value and the text reads as
    // `read`; nothing for any other text. The text is rounded to 0.0001 mm
    // and single precision has no value for every such text, so the job's
    // point read back from it may miss the point by a bit: the palette's
    // OK and the engine read it as the job's own point instead.
    virtual std::optional<float> Job_Value_Shown(Reference_Axis, int16_t, float) const { return std::nullopt; }
    // ComboOption(index).ListIndex of the option palette; -1 when nothing is chosen.
    virtual int16_t ComboOption_ListIndex(int16_t index) const = 0;
    // TextForwardingSpeed(operation).Text: the feed speed typed for the
    // operation; empty when none.
    virtual std::string TextForwardingSpeed(int16_t operation) const = 0;
    // Refills the palette from step target_point (called_by empty), or
    // re-bases the plain numbers of one axis after the main window's
    // reference-line choice changed (called_by "X" or "Y").
    virtual void CoordinatesSupport(int16_t& target_point, const std::string& called_by_ComboBasicLineX_Click) = 0;

    // ---- Reference-line lists (adding a line, undo and redo) -------------------
    // The reference combo box of point row `row` (NifStart_Index ..
    // NifCenter2_Index) of an axis: item i names line i.
    virtual void Reference_List_Clear(Reference_Axis axis, int16_t row) = 0;
    virtual void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name,
                                        int16_t index) = 0;

    // ---- Reference lines: moving and deleting ---------------------------------
    // RemoveItem index, and List(index) := name, of a point row's reference box.
    virtual void Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) = 0;
    virtual void Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index,
                                         const std::string& name) = 0;
    // The palette's OK command (cmdOK_Click), pressed in code: it checks the
    // rows and applies them as an edit of the chosen kind, with everything
    // that follows an edit (empty neighbours, refill, undo snapshot).
    virtual void cmdOK_Click() = 0;

    // ---- Layout word of the numerical input palette -----------------------------
    // DisplayFrames: bits 0-8 rows shown, 20 rows 0-5 enabled, 26 OK shown,
    // 27 Cancel shown, 28 operation list enabled, 29 operation frame shown,
    // 30 edit list enabled, 31 edit frame shown; other bits are kept as given.
    // Setting it lays the palette out again.
    virtual int32_t DisplayFrames() const = 0;
    virtual void Set_DisplayFrames(int32_t code) = 0;

    // ---- Settings store: palette positions and the stored option boxes ------
    // Top, Left, Height or Width of a palette window, in twips. The settings
    // keep the position of every palette and the size of the explanation
    // palette.
    virtual float Form_Measure_twip(Palette_Form form, Form_Measure measure) const = 0;
    virtual void Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) = 0;
    // Writes ComboOption(index).ListIndex (from 0 to the list's entry count
    // less one; -1 for nothing chosen). Nothing reacts to the change.
    virtual void Set_ComboOption_ListIndex(int16_t index, int16_t list_index) = 0;
    // The number of entries in the list of ComboOption(index).
    virtual int16_t ComboOption_ListCount(int16_t index) const = 0;

    // ---- Work-area pointer: the coordinates palette's pointer readouts ----------
    // coordinates_form.XMousePointer / YMousePointer: the pointer's position
    // over the work area as Numerical_To_String writes millimetres.
    virtual void Set_XMousePointer_Text(const std::string&) {}
    virtual void Set_YMousePointer_Text(const std::string&) {}
};

// ---- Explanation palette: its fourteen texts --------------------------------------
// operation_arrangements_Text(0..8), one per operation, and
// edit_arrangements_Text(0..4), one per edit kind; the main window fills
// them from the explanation file at start-up, and the palette shows the one
// that applies.
enum class Arrangements_Kind { Operation, Edit };

class Operation_Arrangements_Texts {
public:
    virtual ~Operation_Arrangements_Texts() = default;
    virtual std::string Arrangements_Text(Arrangements_Kind kind, int16_t index) const = 0;
    virtual void Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) = 0;
};

}  // namespace marvok
