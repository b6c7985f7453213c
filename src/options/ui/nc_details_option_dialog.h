// The NC output details dialog's window, laid out in twips: the eight tabs
// (start and end blocks, beam codes, numbering and special words, three G
// and two M code pages made from the code table catalogue), and "既定値",
// OK and "ｷｬﾝｾﾙ" below them. The two blocks are edited in multi-line boxes
// that show LF where memory keeps CR LF.
#pragma once

#include <array>

#include "options/nc_details_option.h"
#include "options/ui/dialog_widgets.h"
#include "options/ui/settings_dialog_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace marvok {

class NC_Details_Option_Dialog : public Settings_Dialog_Window {
    Q_OBJECT

public:
    using Model = NC_Details_Option_Model;

    NC_Details_Option_Dialog(Definition& d, Services& s, Model& model, QWidget* main_window);

    // The check boxes of tabs 0 and 1, by the model's row.
    QCheckBox* Check(int row) const { return checks_[static_cast<std::size_t>(row)]; }
    QPlainTextEdit* txtProcessStart() const { return process_start_; }
    QPlainTextEdit* txtProcessEnd() const { return process_end_; }
    // A one-line box of tabs 1 and 2 by the model's text index (the digit
    // count's box is the up-down's).
    QLineEdit* Text_Box(int box) const { return boxes_[static_cast<std::size_t>(box)]; }
    QCheckBox* checkWriteSequenceNo() const { return write_sequence_no_; }
    QCheckBox* checkAddSequenceNoToReferenceBlock() const { return add_to_reference_; }
    QCheckBox* checkAddSequenceNoToBlockDelete() const { return add_to_block_delete_; }
    Up_Down_Box* UpDownSequenceNoPlace() const { return up_down_; }
    QLabel* labSequenceNoPlace1() const { return place_labels_[0]; }
    QLabel* labSequenceNoPlace2() const { return place_labels_[1]; }
    QLineEdit* txtGCordSetting(int index) const { return g_boxes_[static_cast<std::size_t>(index)]; }
    QLineEdit* txtMCordSetting(int index) const { return m_boxes_[static_cast<std::size_t>(index)]; }
    QLabel* labGCordSetting(int index) const { return g_labels_[static_cast<std::size_t>(index)]; }
    QLabel* labMCordSetting(int index) const { return m_labels_[static_cast<std::size_t>(index)]; }
    // The explanation label of a tab.
    QLabel* Explanation_Label(int tab) const { return explanations_[static_cast<std::size_t>(tab)]; }

private:
    class Start_End_Page;
    class Beam_Page;
    class Sequence_Page;
    class Code_Page;

    // A label of the page's fixed text, lines broken where the text breaks
    // them and where the width ends.
    static QLabel* Text_Label(const std::string& text, QWidget* parent);
    QLabel* Explanation(int tab, QWidget* page);
    QCheckBox* Make_Check(int row, QWidget* parent);
    QLineEdit* Make_Box(int box, const char* name, const char* tool_tip, QWidget* parent);

    Model& model_;
    std::array<QCheckBox*, Model::Check_Count> checks_{};
    std::array<QLineEdit*, Model::Text_Count> boxes_{};
    QPlainTextEdit* process_start_ = nullptr;
    QPlainTextEdit* process_end_ = nullptr;
    QCheckBox* write_sequence_no_ = nullptr;
    QCheckBox* add_to_reference_ = nullptr;
    QCheckBox* add_to_block_delete_ = nullptr;
    Up_Down_Box* up_down_ = nullptr;
    std::array<QLabel*, 2> place_labels_{};
    std::array<QLineEdit*, Default_GCord_Table_Last_Index + 1> g_boxes_{};
    std::array<QLineEdit*, Default_MCord_Table_Last_Index + 1> m_boxes_{};
    std::array<QLabel*, Default_GCord_Table_Last_Index + 1> g_labels_{};
    std::array<QLabel*, Default_MCord_Table_Last_Index + 1> m_labels_{};
    std::array<QLabel*, Model::Tab_Count> explanations_{};
};

}  // namespace marvok
