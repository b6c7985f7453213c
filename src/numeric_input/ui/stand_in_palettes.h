// The four palettes as titled, empty tool windows that keep every value the
// program gives them: the edit kind and operation, the layout word, the
// coordinate texts and reference-line lists, the option boxes (with the
// entry counts of their lists), the feed speeds, the explanation texts and
// each window's place. They stand in until the palettes have their controls.
#pragma once

#include <QWidget>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/definition.h"
#include "common/services.h"
#include "common/ui/palette_windows.h"

namespace marvok {

inline constexpr int Palette_Form_Count = 4;

// One palette window: owned by the main window while shown, hidden (never
// destroyed) when the operator closes it.
class Stand_In_Palette_Window : public QWidget, public Tool_Window {
    Q_OBJECT
public:
    Stand_In_Palette_Window(Services& s, Palette_Form form);
    Palette_Form Form() const { return form_; }

    void Set_Visible(bool visible) override { setVisible(visible); }
    // Top or bottom of the window order. The numerical input palette on top
    // also keeps the focus for itself when the operator chose so.
    void Set_OnTop(bool on_top) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services& s_;
    Palette_Form form_;
};

// The palette windows' captions.
const char* Palette_Caption(Palette_Form form);

class Stand_In_Palettes : public Numerical_Input_Services,
                          public Operation_Arrangements_Texts,
                          public Palette_Windows {
public:
    explicit Stand_In_Palettes(Services& s);
    ~Stand_In_Palettes() override;

    // ---- Palette_Windows ----------------------------------------------------------
    void Load_Palette(Palette_Form form) override;
    void Unload_Palette(Palette_Form form) override;
    QWidget* Palette_Widget(Palette_Form form) const override;
    Tool_Window* Palette_Tool_Window(Palette_Form form) override;

    // ---- Numerical_Input_Services ---------------------------------------------------
    void NumericalInputForm_SetAlwaysFocus() override;
    void NumericalInputForm_SetFocus() override;
    void Set_ComboEdit_ListIndex(int16_t index) override { combo_edit_ = index; }
    void Set_ComboOperation_ListIndex(int16_t index) override { combo_operation_ = index; }
    bool OperationOptionForm_Visible() const override;
    void OperationOptionForm_SetFocus() override;
    int16_t ComboEdit_ListIndex() const override { return combo_edit_; }
    int16_t ComboOperation_ListIndex() const override { return combo_operation_; }
    std::string Coordinate_Text(Reference_Axis axis, int16_t row) const override;
    void Set_Coordinate_Text(Reference_Axis axis, int16_t row, const std::string& text) override;
    int16_t ComboOption_ListIndex(int16_t index) const override;
    std::string TextForwardingSpeed(int16_t operation) const override;
    void CoordinatesSupport(int16_t&, const std::string&) override {}
    void Reference_List_Clear(Reference_Axis axis, int16_t row) override;
    void Reference_List_AddItem(Reference_Axis axis, int16_t row, const std::string& name, int16_t index) override;
    void Reference_List_RemoveItem(Reference_Axis axis, int16_t row, int16_t index) override;
    void Reference_List_Set_Item(Reference_Axis axis, int16_t row, int16_t index, const std::string& name) override;
    void cmdOK_Click() override {}
    float Form_Measure_twip(Palette_Form form, Form_Measure measure) const override;
    void Set_Form_Measure_twip(Palette_Form form, Form_Measure measure, float twips) override;
    // An index outside the box's list is not taken.
    void Set_ComboOption_ListIndex(int16_t index, int16_t list_index) override;
    int16_t ComboOption_ListCount(int16_t index) const override;
    int32_t DisplayFrames() const override { return display_frames_; }
    void Set_DisplayFrames(int32_t code) override { display_frames_ = code; }

    // ---- Operation_Arrangements_Texts ------------------------------------------------
    std::string Arrangements_Text(Arrangements_Kind kind, int16_t index) const override;
    void Set_Arrangements_Text(Arrangements_Kind kind, int16_t index, const std::string& text) override;

    // The reference-line list of a point row, as kept.
    const std::vector<std::string>& Reference_List(Reference_Axis axis, int16_t row) const;

private:
    struct Measures {
        float Top = 0;
        float Left = 0;
        float Height = 0;
        float Width = 0;
    };
    Stand_In_Palette_Window* Window(Palette_Form form) const;
    void Place(Palette_Form form);

    Services& s_;
    std::array<Stand_In_Palette_Window*, Palette_Form_Count> windows_{};
    std::array<Measures, Palette_Form_Count> measures_{};
    int16_t combo_edit_ = 3;
    int16_t combo_operation_ = 0;
    int32_t display_frames_ = 0;
    std::array<std::string, Nif_Row_Count> x_text_{};
    std::array<std::string, Nif_Row_Count> y_text_{};
    std::array<int16_t, ComboOption_Count> combo_option_{};
    std::array<std::string, Operation_Count> forwarding_speed_{};
    std::map<std::pair<Reference_Axis, int16_t>, std::vector<std::string>> lists_;
    std::array<std::string, Operation_Count> operation_texts_{};
    std::array<std::string, Edit_Kind_Count> edit_texts_{};
};

}  // namespace marvok
