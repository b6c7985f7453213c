// The numerical input palette "数値入力" as a model: the edit kind and the
// operation, the nine coordinate rows with their texts and reference-line
// lists, the row names and captions, the keyboard state of the boxes, and
// the layout word DisplayFrames. It is the program's palette service: the
// engine, the main window and the other palettes reach it through
// Numerical_Input_Services. A window shows it (Numerical_Input_View) and
// writes what the operator types straight into it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/definition.h"
#include "common/ports/services.h"
#include "numeric_input/coordinates_form_texts.h"
#include "numeric_input/numerical_input_layout.h"
#include "numeric_input/operation_arrangements.h"
#include "numeric_input/operation_option_values.h"
#include "numeric_input/palette_common.h"

namespace marvok {

struct Seam_Tool_Knowledge;

// The palette's window as the model drives it.
class Numerical_Input_View : public Palette_View {
public:
    // Gives a box the focus, unless the palette or the box cannot take it
    // (hidden or disabled), in which case nothing happens.
    virtual void Focus_Box(Reference_Axis axis, int16_t row) = 0;
    // Gives the palette's active control the focus, when the palette can
    // take it.
    virtual void Take_Focus() = 0;
    // The palette window is shown and enabled.
    virtual bool Shown_And_Enabled() const = 0;
};

// A palette window's position and size, in twips, as the settings keep them.
class Palette_Window_Geometry {
public:
    virtual ~Palette_Window_Geometry() = default;
    virtual float Measure_twip(Form_Measure measure) const = 0;
    virtual void Set_Measure_twip(Form_Measure measure, float twips) = 0;
};

class Numerical_Input_Form : public Numerical_Input_Services {
public:
    // Runs the palette's initialisation.
    Numerical_Input_Form(Definition& d, Services& s, Operation_Option_Values& options,
                         Coordinates_Form_Texts& coordinates);

    // ---- Numerical_Input_Services ----------------------------------------------
    void NumericalInputForm_SetAlwaysFocus() override;
    void NumericalInputForm_SetFocus() override;
    void Set_ComboEdit_ListIndex(int16_t index) override;
    void Set_ComboOperation_ListIndex(int16_t index) override;
    bool OperationOptionForm_Visible() const override;
    void OperationOptionForm_SetFocus() override;
    int16_t ComboEdit_ListIndex() const override { return combo_edit_index_; }
    int16_t ComboOperation_ListIndex() const override { return combo_operation_index_; }
    std::string Coordinate_Text(Reference_Axis axis, int16_t row) const override;
    void Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) override;
    // The value of the job the palette last wrote into the box, while the
    // box holds the text the palette writes for it now and that text reads
    // as `read`: a text the operator typed over it reads as typed.
    std::optional<float> Job_Value_Shown(Reference_Axis axis, int16_t row, float read) const override;
    int16_t ComboOption_ListIndex(int16_t index) const override { return options_.ListIndex(index); }
    std::string TextForwardingSpeed(int16_t operation) const override {
        return options_.TextForwardingSpeed(operation);
    }
    void CoordinatesSupport(int16_t& target_point, const std::string& called_by_ComboBasicLineX_Click) override;
    void Reference_List_Clear(Reference_Axis axis, int16_t row) override;
    void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name, int16_t index) override;
    void Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) override;
    void Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index, const std::string& name) override;
    // OK: checks the shown rows, the sizes, the points and the feed speed,
    // then makes the edit of the chosen kind and refreshes what depends on
    // the job. A failed check names the box and changes nothing.
    void cmdOK_Click() override;
    int32_t DisplayFrames() const override { return display_frame_code_; }
    void Set_DisplayFrames(int32_t code) override;
    // The four palettes' positions and sizes: from each palette's window once
    // it is connected, else as last given.
    float Form_Measure_twip(Palette_Form form, Form_Measure measure) const override;
    void Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) override;
    // An index outside the list leaves the box without a choice.
    void Set_ComboOption_ListIndex(int16_t index, int16_t list_index) override {
        options_.Set_ListIndex(index, list_index);
    }
    int16_t ComboOption_ListCount(int16_t index) const override { return options_.ListCount(index); }
    // The pointer's readouts on the coordinates palette.
    void Set_XMousePointer_Text(const std::string& text) override {
        coordinates_.Set_MousePointer(text, coordinates_.YMousePointer());
    }
    void Set_YMousePointer_Text(const std::string& text) override {
        coordinates_.Set_MousePointer(coordinates_.XMousePointer(), text);
    }

    // ---- The palette's own procedures --------------------------------------------
    // The edit-kind and operation choices, as a pick in the list (or a
    // ListIndex set in code) runs them.
    void ComboEdit_Click();
    void ComboOperation_Click();
    // Top or bottom of the window order; the main window's always-focus
    // switch follows (on only while the operator's choice is on too).
    void Set_OnTop(bool on_top);
    // Clears the lists and sets the texts, names and flags as the palette
    // starts; the constructor runs it.
    void Form_Initialize();
    // The close box: the palette is hidden (its Display item unchecked, at
    // the bottom of the window order) and stays loaded with its texts; the
    // main window takes the focus. The window passes itself.
    void Form_Unload(Tool_Window& window);
    // The status-bar hint naming the palette's focus shortcut.
    void ShowHint_by_numerical_input_form();
    // Cancel (hidden by the layout): the button sound, and the focus moves
    // on; the typed values stay.
    void cmdCancel_Click();

    // ---- Keys and focus of the coordinate boxes ------------------------------------
    // What the window does when a box gets the focus, after the model has
    // run: open the box's list, and select the whole text (a text copied
    // from the start point, which the next key replaces).
    struct Box_Focus_Actions {
        bool Drop_Down = false;
        bool Select_All = false;
        bool operator==(const Box_Focus_Actions&) const = default;
    };
    Box_Focus_Actions Box_GotFocus(Reference_Axis axis, int16_t row);
    // A typed character (KeyAscii: 13 Enter, 27 Esc, 8 Backspace); the
    // model may drop it (0). Reads the main window's switches at each key.
    void Box_KeyPress(Reference_Axis axis, int16_t row, int16_t& KeyAscii);
    void Box_LostFocus(Reference_Axis axis, int16_t row);

    // ---- What the window shows -----------------------------------------------------
    Numerical_Input_Layout Layout() const { return Lay_Out_Numerical_Input(display_frame_code_); }
    // Frame_Name(i): the row's name in messages.
    const std::string& Frame_Name(int16_t row) const override;
    // While OK's edit runs, a refusal's focus request waits for the edit's
    // last box: the focus then goes to the box, not back to the main window.
    void Focus_Box(Reference_Axis axis, int16_t row) override;
    // Frame(i).Caption.
    const std::string& Frame_Caption(int16_t row) const;
    // Items of the reference-line list of box X(row) or Y(row).
    const std::vector<std::string>& Reference_List(Reference_Axis axis, int16_t row) const;
    // A box's own Visible and Enabled (not whether its row is shown): Y(4),
    // Y(5) and Y(8) are hidden for the whole run; rows 0-5 are enabled by
    // bit 20 of DisplayFrames, rows 6-8 always.
    bool Box_Visible(Reference_Axis axis, int16_t row) const;
    bool Box_Enabled(Reference_Axis axis, int16_t row) const;
    // labX(i), labY(i): hidden in rows 4, 5 and 8.
    bool Label_Visible(int16_t row) const;
    // X(i).Width in twips.
    int32_t Box_Width(Reference_Axis axis, int16_t row) const;

    // Keyboard state of the boxes: a key was accepted in box i since it got
    // the focus; the text a box had when it last got the focus.
    std::array<bool, 24> X_KeyTyped_Flag{};
    std::array<bool, 24> Y_KeyTyped_Flag{};
    std::string Undo_Value;

    Operation_Option_Values& Options() { return options_; }
    Coordinates_Form_Texts& Coordinates() { return coordinates_; }

    // ---- Connections ----------------------------------------------------------------
    void Set_View(Numerical_Input_View* view) { view_ = view; }
    void Set_Arrangements(Operation_Arrangements* arrangements) { arrangements_ = arrangements; }
    // A palette's window, for its position and size; null disconnects it.
    void Set_Palette_Window(Palette_Form form, Palette_Window_Geometry* window);

private:
    // After OK's edit of the kind given: its sound where it was made, else
    // the message of its failure.
    void Report_Edit(int16_t kind, bool done);
    // Removes the straight steps left empty beside the edited target.
    void Remove_Empty_Neighbours();
    // The rows of one refill (edit kinds other than insert), and the texts
    // of the step's operation; False after a programming error.
    bool Refill(int16_t t, int16_t kind);
    bool Write_Operation_Rows(int16_t t, int16_t g, int16_t kind);
    bool Write_Long_Hole_Rows(int16_t g, int16_t kind);
    void Propose_Next_Step(int16_t t);
    bool Rebase_Plain_Numbers(const std::string& called_by);
    void Common_End(int16_t t);
    // A point of the job, or a diameter or radius of it, written into a row
    // and noted as the job's value that the row shows.
    void Write_Point(int16_t row, const Coordinates_Type& point, const Index_Type& lines);
    void Write_Size(int16_t row, float value);
    void Set_Text(Reference_Axis axis, int16_t row, const std::string& text);
    // A value of the job written into a box: a point's axis measured from a
    // reference line (-1: a plain number from the chosen line), or a size,
    // which is a plain number.
    struct Written_Value {
        float Value = 0.0f;
        int16_t Line = -1;
        bool Size = false;
    };
    // The text the palette writes for such a value, as the lines stand now.
    std::string Written_Text(Reference_Axis axis, const Written_Value& written, float value) const;
    // Both boxes of a point row show the job's values as the palette wrote
    // them: a point the operator left as the job holds it.
    bool Row_Shows_Job_Point(int16_t row);
    void Display_operation_arrangements();
    void Request_Focus(Reference_Axis axis, int16_t row);
    // The box an edit run by OK refused, to take the focus once OK ends.
    struct Box_Place {
        Reference_Axis Axis;
        int16_t Row;
    };
    bool editing_ = false;
    std::optional<Box_Place> refused_box_;
    void Changed();
    // The OK command's checks; False after the message of the first fault.
    // Typed code to insert is read where the course of the job brings the
    // insert, and what the reader knows there (`insert_seams`) is handed to
    // the insert, which judges its seams by it: the course is followed once.
    bool Rows_Pass_Checks(std::optional<Seam_Tool_Knowledge>& insert_seams);
    bool Box_Text_Passes(Reference_Axis axis, int16_t row);
    // The points the edit of this kind brings into the job lie on the work
    // area; False after the message naming the box typed.
    bool Rows_On_Work(int16_t kind);
    // No step is stored past the program's end, nor typed code that ends it
    // before steps of the job.
    bool Passes_Program_End(int16_t op, int16_t kind);
    // The steps an edit of this kind replaces, first..last: the target or
    // its group for a modify, none (the target + 1..the target) for the
    // insert kinds.
    void Edit_Block(int16_t kind, int16_t& first, int16_t& last);
    bool Row_Shown(int16_t row) const;
    std::string Box_Position(Reference_Axis axis, int16_t row) const;
    bool& KeyTyped_Flag(Reference_Axis axis, int16_t row);

    Definition& d_;
    Services& s_;
    Operation_Option_Values& options_;
    Coordinates_Form_Texts& coordinates_;
    Numerical_Input_View* view_ = nullptr;
    Operation_Arrangements* arrangements_ = nullptr;
    Display_Menu_Check display_item_;

    int16_t combo_edit_index_ = -1;
    int16_t combo_operation_index_ = -1;
    int32_t display_frame_code_ = 0;
    std::array<std::string, Nif_Row_Count> x_text_{}, y_text_{};
    // The value of the job each box was last written with, by Write_Point
    // or Write_Size.
    std::array<std::optional<Written_Value>, Nif_Row_Count> x_written_{}, y_written_{};
    std::array<std::vector<std::string>, Nif_Row_Count> x_list_{}, y_list_{};
    std::array<std::string, Nif_Row_Count> frame_name_{}, frame_caption_{};
    static constexpr int Palette_Count = 4;
    std::array<Palette_Window_Geometry*, Palette_Count> palette_windows_{};
    std::array<std::array<float, 4>, Palette_Count> palette_measures_{};
};

// The start-up preset: the palette opens on inserting a straight cut, with
// OK shown and the edit frame hidden. Start-up's new job has already chosen
// the straight cut, so the insert's operation handler meets a valid choice.
void Preset_Numerical_Input_At_Startup(Numerical_Input_Services& palette);

}  // namespace marvok
