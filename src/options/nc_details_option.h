// The NC output details dialog (NC_Details_Option, "NCﾃﾞｰﾀ詳細設定"): what
// shapes the NC text beyond the steps' own blocks. Tab 0 the start and end
// blocks, tab 1 the beam on and off codes, tab 2 sequence numbering and the
// first characters of reference and block-delete blocks, tabs 3 to 7 the
// words of the G and M code tables (pages of the code table catalogue). OK
// writes the very settings and tables the NC writer, the modal scan and the
// NC reader use; then the beam codes are resolved again, the main window
// keeps the settings against a later job-file read, every step's stored
// block is generated anew, and an open NC viewer shows the new text.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/nc/code_table_catalogue.h"
#include "options/dialog_controls.h"
#include "options/settings_dialog_model.h"

namespace marvok {

class NC_Details_Option_Model : public Settings_Dialog_Model {
public:
    enum Tab_Index {
        Start_End_Tab = 0,
        Beam_Tab = 1,
        Sequence_Tab = 2,
        GCord1_Tab = 3,
        GCord2_Tab = 4,
        GCord3_Tab = 5,
        MCord1_Tab = 6,
        MCord2_Tab = 7,
    };
    static constexpr int Tab_Count = 8;
    // The tab of the first code page; the pages follow in the catalogue's order.
    static constexpr int First_Code_Tab = GCord1_Tab;

    // Check boxes of tabs 0 and 1, by row.
    enum Check_Index {
        checkReadProcessStartCommand_from_mk3file,
        checkWriteProcessStartCommand_at_mk3file,
        checkWriteProcessStartCommand_at_ncfile,
        checkReadProcessEndCommand_from_mk3file,
        checkWriteProcessEndCommand_at_mk3file,
        checkWriteProcessEndCommand_at_ncfile,
        checkReadBeamOnOffCommand_from_mk3file,
        checkWriteBeamOnOffCommand_at_mk3file,
        checkUseGCordAndSubProgramNoWithBeamOnOff,
        Check_Count
    };
    static const std::vector<Check_Box_Row>& Check_Rows();

    // Text boxes of tabs 0 to 2. The two blocks are held as memory keeps
    // them, lines joined by CR LF.
    enum Text_Index {
        txtProcessStart,
        txtProcessEnd,
        txtMetalBeamOn,
        txtMetalBeamOff,
        txtPlasticBeamOn,
        txtPlasticBeamOff,
        txtSequenceNoWord,
        txtSequenceNoPlace,
        txtReferenceBlockWord,
        txtBlockDeleteWord,
        Text_Count
    };

    // The captions of the start and end frames, which also name a refused
    // block.
    static constexpr const char* Process_Start_Position = "加工開始";
    static constexpr const char* Process_End_Position = "加工終了";
    // The labels beside the beam code boxes, the same in both material
    // frames, which also name a refused code.
    static constexpr const char* Beam_On_Position = "ﾋﾞｰﾑONのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号";
    static constexpr const char* Beam_Off_Position = "ﾋﾞｰﾑOFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号";

    static constexpr Up_Down_Range UpDownSequenceNoPlace_Range{0, 30};
    // Where a refused digit count is reported.
    static constexpr const char* Sequence_No_Place_Position = "ｼｰｹﾝｽ番号の桁数";

    static const char* Tab_Caption(int tab);
    // The explanation label of a tab (labProcessStartEnd, labBeamOnOff,
    // labSequenceNo, labGCord(0..2), labMCord(0..1)); lines joined by CR LF.
    static std::string Explanation(int tab);
    // The examples in the start and end frames.
    static std::string labProcessStart();
    static std::string labProcessEnd();
    // The note under the numbering tab's frames.
    static constexpr const char* labSequenceNoNonimplement = "(*印は本ﾌﾟﾛｸﾞﾗﾑでは機能としては未実装．)";

    NC_Details_Option_Model(Definition& d, Services& s);

    int Page_Count() const override { return Tab_Count; }
    Settings_Page& Page(int index) override;

    // ---- Controls ------------------------------------------------------------------
    bool Check(int row) const { return checks_[static_cast<std::size_t>(row)]; }
    void Set_Check(int row, bool ticked) { checks_[static_cast<std::size_t>(row)] = ticked; }
    const std::string& Text(int box) const { return texts_[static_cast<std::size_t>(box)]; }
    void Set_Text(int box, std::string text) { texts_[static_cast<std::size_t>(box)] = std::move(text); }

    // Numbering: a change of the tick runs CheckWriteSequenceNo_Click.
    bool checkWriteSequenceNo() const { return write_sequence_no_; }
    void Set_checkWriteSequenceNo(bool ticked);
    bool checkAddSequenceNoToReferenceBlock() const { return add_to_reference_; }
    void Set_checkAddSequenceNoToReferenceBlock(bool ticked) { add_to_reference_ = ticked; }
    bool checkAddSequenceNoToBlockDelete() const { return add_to_block_delete_; }
    void Set_checkAddSequenceNoToBlockDelete(bool ticked) { add_to_block_delete_ = ticked; }
    // The two add-number boxes.
    bool Add_Sequence_No_Enabled() const { return add_enabled_; }
    // The digit count: labSequenceNoPlace1, txtSequenceNoPlace,
    // UpDownSequenceNoPlace and labSequenceNoPlace2.
    bool Sequence_No_Place_Enabled() const { return place_enabled_; }
    // The arrows step the number in the box within 0..30, then play the
    // Button sound.
    void UpDownSequenceNoPlace_UpClick();
    void UpDownSequenceNoPlace_DownClick();

    // The code boxes, entries 0 to the table's last index.
    const std::string& txtGCordSetting(int index) const { return g_[static_cast<std::size_t>(index)]; }
    void Set_txtGCordSetting(int index, std::string word) { g_[static_cast<std::size_t>(index)] = std::move(word); }
    const std::string& txtMCordSetting(int index) const { return m_[static_cast<std::size_t>(index)]; }
    void Set_txtMCordSetting(int index, std::string word) { m_[static_cast<std::size_t>(index)] = std::move(word); }

protected:
    void After_OK() override;

private:
    // The numbering rule: with numbering off both add-number boxes are
    // cleared and, with the digit controls, disabled; with it on they show
    // the stored settings and all are enabled. The word stays enabled: the
    // NC reader uses it too.
    void CheckWriteSequenceNo_Click();

    struct Start_End_Page : Settings_Page {
        NC_Details_Option_Model* m = nullptr;
        void Load() override;
        void Defaults() override;
        std::optional<Page_Refusal> Check() override;
        void Commit() override;
    };
    struct Beam_Page : Settings_Page {
        NC_Details_Option_Model* m = nullptr;
        void Load() override;
        void Defaults() override;
        std::optional<Page_Refusal> Check() override;
        void Commit() override;
    };
    struct Sequence_Page : Settings_Page {
        NC_Details_Option_Model* m = nullptr;
        void Load() override;
        void Defaults() override;
        std::optional<Page_Refusal> Check() override;
        void Commit() override;
    };
    struct Code_Page : Settings_Page {
        NC_Details_Option_Model* m = nullptr;
        const Code_Table_Page* Range = nullptr;
        void Load() override;
        void Defaults() override;
        void Commit() override;
    };

    // The checks and texts of rows first..last, from memory, from their
    // defaults, or into memory.
    void Load_Rows(int first_check, int last_check, int first_text, int last_text);
    void Default_Rows(int first_check, int last_check, int first_text, int last_text);
    void Commit_Rows(int first_check, int last_check, int first_text, int last_text);
    // The first of text boxes first..last that holds a character the job
    // file cannot carry, refused with the message naming the box; nothing
    // when none does.
    std::optional<Page_Refusal> Unsavable_Text_Refusal(int first_text, int last_text);
    // The working copy of a code table.
    std::span<std::string> Words(Code_Table_Kind table) {
        return table == Code_Table_Kind::G ? std::span<std::string>(g_) : std::span<std::string>(m_);
    }

    Start_End_Page start_end_page_;
    Beam_Page beam_page_;
    Sequence_Page sequence_page_;
    std::array<Code_Page, Code_Table_Pages.size()> code_pages_;

    std::array<bool, Check_Count> checks_{};
    std::array<std::string, Text_Count> texts_;
    bool write_sequence_no_ = false;
    bool add_to_reference_ = false;
    bool add_to_block_delete_ = false;
    bool add_enabled_ = true;
    bool place_enabled_ = true;
    std::array<std::string, Default_GCord_Table_Last_Index + 1> g_;
    std::array<std::string, Default_MCord_Table_Last_Index + 1> m_;
};

}  // namespace marvok
