#include "options/nc_details_option.h"

#include <cmath>
#include <initializer_list>
#include <span>

#include "common/logs/error_message.h"
#include "common/logs/management_log.h"
#include "common/numbers/number_format.h"
#include "common/numbers/number_texts.h"
#include "engine/edits/file_value_range.h"
#include "engine/nc/nc_block_regeneration.h"
#include "engine/nc/nc_modal_state.h"
#include "options/settings_defaults.h"

namespace marvok {

namespace {

using Model = NC_Details_Option_Model;

// Lines joined by CR LF, none after the last.
std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    bool first = true;
    for (const char* line : lines) {
        if (!first) text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

// A check box standing for the Boolean setting of the same name.
Check_Box_Row Setting_Check(const char* name, const char* caption, bool Definition::*member, const char* key) {
    return {name,
            caption,
            "",
            [member](const Definition& d, const Services&) { return d.*member; },
            [member](Definition& d, Services&, bool v) { d.*member = v; },
            [k = std::string(key)](Definition& d, Services& s) { return Default_Boolean(d, s, k); }};
}

std::vector<Check_Box_Row> Make_Check_Rows() {
    using D = Definition;
    return {
        Setting_Check("checkReadProcessStartCommand_from_mk3file", "加工開始のｺﾏﾝﾄﾞ群を、mk3ﾌｧｲﾙから読み込む。",
                      &D::Process_Start_Load_from_mk3, "Process_Start_Load_from_mk3"),
        Setting_Check("checkWriteProcessStartCommand_at_mk3file", "加工開始のｺﾏﾝﾄﾞ群を、mk3ﾌｧｲﾙに書き込む。",
                      &D::Process_Start_Save_at_mk3, "Process_Start_Save_at_mk3"),
        Setting_Check("checkWriteProcessStartCommand_at_ncfile", "加工開始のｺﾏﾝﾄﾞ群を、ncﾌｧｲﾙに書き込む。",
                      &D::Process_Start_Write_at_nc, "Process_Start_Write_at_nc"),
        Setting_Check("checkReadProcessEndCommand_from_mk3file", "加工終了のｺﾏﾝﾄﾞ群を、mk3ﾌｧｲﾙから読み込む。",
                      &D::Process_End_Load_from_mk3, "Process_End_Load_from_mk3"),
        Setting_Check("checkWriteProcessEndCommand_at_mk3file", "加工終了のｺﾏﾝﾄﾞ群を、mk3ﾌｧｲﾙに書き込む。",
                      &D::Process_End_Save_at_mk3, "Process_End_Save_at_mk3"),
        Setting_Check("checkWriteProcessEndCommand_at_ncfile", "加工終了のｺﾏﾝﾄﾞ群を、ncﾌｧｲﾙに書き込む。",
                      &D::Process_End_Write_at_nc, "Process_End_Write_at_nc"),
        Setting_Check("checkReadBeamOnOffCommand_from_mk3file",
                      "ﾋﾞｰﾑON･OFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号を、mk3ﾌｧｲﾙから読み込む。",
                      &D::BeamONOFF_Load_from_mk3, "BeamONOFF_Load_from_mk3"),
        Setting_Check("checkWriteBeamOnOffCommand_at_mk3file",
                      "ﾋﾞｰﾑON･OFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号を、mk3ﾌｧｲﾙに書き込む。", &D::BeamONOFF_Save_at_mk3,
                      "BeamONOFF_Save_at_mk3"),
        Setting_Check("checkUseGCordAndSubProgramNoWithBeamOnOff",
                      "ﾋﾞｰﾑON･OFFに、ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑを使用する。",
                      &D::UseGCordAndSubProgramNoWithBeamOnOff, "UseGCordAndSubProgramNoWithBeamOnOff"),
    };
}

// The text setting behind each text box but the digit count, and for a box
// whose text is checked for characters the job file cannot carry, where the
// operator is told it stands: the caption of its frame or its label.
struct Text_Setting {
    std::string Definition::*Member;
    const char* Key;
    const char* Position = nullptr;
};
constexpr std::array<Text_Setting, Model::Text_Count> Text_Settings{{
    {&Definition::Process_Start, "Process_Start", Model::Process_Start_Position},
    {&Definition::Process_End, "Process_End", Model::Process_End_Position},
    {&Definition::MetalBeamON, "MetalBeamON", Model::Beam_On_Position},
    {&Definition::MetalBeamOFF, "MetalBeamOFF", Model::Beam_Off_Position},
    {&Definition::PlasticBeamON, "PlasticBeamON", Model::Beam_On_Position},
    {&Definition::PlasticBeamOFF, "PlasticBeamOFF", Model::Beam_Off_Position},
    {&Definition::SequenceNoWord, "SequenceNoWord"},
    {nullptr, "SequenceNoPlace"},
    {&Definition::ReferenceBlockWord, "ReferenceBlockWord"},
    {&Definition::BlockDeleteWord, "BlockDeleteWord"},
}};

std::string& Code_Entry(Definition& d, Code_Table_Kind table, int index) {
    return (table == Code_Table_Kind::G ? d.GCord_Table : d.MCord_Table)[static_cast<std::size_t>(index)];
}

const char* Default_Word(Code_Table_Kind table, int index) {
    return table == Code_Table_Kind::G ? Default_GCord_Table[static_cast<std::size_t>(index)].Word
                                       : Default_MCord_Table[static_cast<std::size_t>(index)].Word;
}

}  // namespace

// ---- Fixed texts --------------------------------------------------------------------------

const std::vector<Check_Box_Row>& NC_Details_Option_Model::Check_Rows() {
    static const std::vector<Check_Box_Row> rows = Make_Check_Rows();
    return rows;
}

const char* NC_Details_Option_Model::Tab_Caption(int tab) {
    static constexpr std::array<const char*, Tab_Count> Captions{
        "加工開始･終了", "ﾋﾞｰﾑON･OFF", "ｼｰｹﾝｽ番号/特定ｺｰﾄﾞ", "Gｺｰﾄﾞ 1", "Gｺｰﾄﾞ 2", "Gｺｰﾄﾞ 3", "Mｺｰﾄﾞ 1", "Mｺｰﾄﾞ 2"};
    return tab >= 0 && tab < Tab_Count ? Captions[static_cast<std::size_t>(tab)] : "";
}

std::string NC_Details_Option_Model::Explanation(int tab) {
    switch (tab) {
    case Start_End_Tab:
        return Lines({"ここで設定するｺﾏﾝﾄﾞ群がNCﾃﾞｰﾀ作成時に、NCﾃﾞｰﾀの先頭と最後に追加される。", "",
                      "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時には、この設定は無視される。"});
    case Beam_Tab:
        return Lines({"ここで設定するﾋﾞｰﾑON･OFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号がNCﾃﾞｰﾀ作成時に、",
                      "ﾋﾞｰﾑON･OFFの切換りの際にNCﾃﾞｰﾀに記述される。", "",
                      "[ﾋﾞｰﾑON･OFFに、ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑを使用する。]をﾁｪｯｸした場合、",
                      "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ呼出しのGｺｰﾄﾞ(Gｺｰﾄﾞ1のﾀﾌﾞで設定)と下のﾎﾞｯｸｽで設定したｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号が組み合わされて、"
                      "NCﾃﾞｰﾀに記述される。",
                      "ｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号は、ｱﾄﾞﾚｽLとそれに続く数字で設定する。(ｱﾄﾞﾚｽLも記述する必要有り)", "",
                      "[ﾋﾞｰﾑON･OFFに、ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑを使用する。]をﾁｪｯｸしない場合、",
                      "任意のGｺｰﾄﾞまたはMｺｰﾄﾞなどをﾋﾞｰﾑON･OFF時のｺｰﾄﾞとして下のﾎﾞｯｸｽに設定し、"
                      "このｺｰﾄﾞがNCﾃﾞｰﾀに記述される。",
                      "", "ﾋﾞｰﾑON･OFFのｺｰﾄﾞまたはｻﾌﾞﾌﾟﾛｸﾞﾗﾑ番号が空欄の場合は、",
                      "[ﾋﾞｰﾑON･OFFに、ﾌﾟﾛｸﾞﾗﾑ呼出しGｺｰﾄﾞとｻﾌﾞﾌﾟﾛｸﾞﾗﾑを使用する。]のﾁｪｯｸの有無にかかわらず、",
                      "ﾋﾞｰﾑON･OFFとしてはﾋﾞｰﾑ入･切のMｺｰﾄﾞ(Mｺｰﾄﾞ2ﾀﾌﾞで設定)がNCﾃﾞｰﾀに記述される。", "",
                      "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時にも、この設定は適応される。"});
    case Sequence_Tab:
        return Lines({"ここで設定するｼｰｹﾝｽ番号がNCﾃﾞｰﾀ作成時に、NCﾃﾞｰﾀの各ﾌﾞﾛｯｸに記述される。",
                      "([ｼｰｹﾝｽ番号付きのNCﾃﾞｰﾀを作成する。]をﾁｪｯｸした場合のみ有効)", "",
                      "ｼｰｹﾝｽ番号は、設定したﾜｰﾄﾞのｱﾄﾞﾚｽとそれに続く数字で記述される。", "",
                      "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時にも、この設定(ｼｰｹﾝｽ番号のﾜｰﾄﾞのｱﾄﾞﾚｽ)は適応される。"});
    case GCord1_Tab:
    case GCord2_Tab:
    case GCord3_Tab:
        return Lines({"ここで設定するGｺｰﾄﾞがNCﾃﾞｰﾀ作成時に、各機能のGｺｰﾄﾞとして記述される。", "(ﾜｰﾄﾞGも記述する必要有り)",
                      "", "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時にも、この設定は適応される。"});
    case MCord1_Tab:
    case MCord2_Tab:
        return Lines({"ここで設定するMｺｰﾄﾞがNCﾃﾞｰﾀ作成時に、各機能のMｺｰﾄﾞとして記述される。", "(ﾜｰﾄﾞMも記述する必要有り)",
                      "", "NCﾃﾞｰﾀ･ﾌｧｲﾙの読み込み時にも、この設定は適応される。"});
    default: return {};
    }
}

std::string NC_Details_Option_Model::labProcessStart() {
    return Lines({"ｼｬｯﾀ開;", "位置指令方式;", "切削送り速度;", "座標系設定;", "", "などを記述する。"});
}

std::string NC_Details_Option_Model::labProcessEnd() {
    return Lines({"倣いｾﾝｻ･ﾀﾞｳﾝ;", "倣い制御OFF;", "ｼｬｯﾀ閉;", "ｴﾝﾄﾞ･ｵﾌﾞ･ﾌﾟﾛｸﾞﾗﾑ;", "%;", "", "などを記述する。"});
}

// ---- The dialog ------------------------------------------------------------------------------

NC_Details_Option_Model::NC_Details_Option_Model(Definition& d, Services& s)
    : Settings_Dialog_Model(d, s, Dialog_Kind::NC_Details_Option) {
    start_end_page_.m = this;
    beam_page_.m = this;
    sequence_page_.m = this;
    for (std::size_t i = 0; i < code_pages_.size(); ++i) {
        code_pages_[i].m = this;
        code_pages_[i].Range = &Code_Table_Pages[i];
    }
}

Settings_Page& NC_Details_Option_Model::Page(int index) {
    switch (index) {
    case Start_End_Tab: return start_end_page_;
    case Beam_Tab: return beam_page_;
    case Sequence_Tab: return sequence_page_;
    default: return code_pages_[static_cast<std::size_t>(index - First_Code_Tab)];
    }
}

void NC_Details_Option_Model::Load_Rows(int first_check, int last_check, int first_text, int last_text) {
    const auto& rows = Check_Rows();
    for (int i = first_check; i <= last_check; ++i) Set_Check(i, rows[static_cast<std::size_t>(i)].Read(d_, s_));
    for (int i = first_text; i <= last_text; ++i) Set_Text(i, d_.*Text_Settings[static_cast<std::size_t>(i)].Member);
}

void NC_Details_Option_Model::Default_Rows(int first_check, int last_check, int first_text, int last_text) {
    const auto& rows = Check_Rows();
    for (int i = first_check; i <= last_check; ++i)
        Set_Check(i, rows[static_cast<std::size_t>(i)].Default(d_, s_));
    for (int i = first_text; i <= last_text; ++i)
        Set_Text(i, Default_Text(d_, s_, Text_Settings[static_cast<std::size_t>(i)].Key));
}

void NC_Details_Option_Model::Commit_Rows(int first_check, int last_check, int first_text, int last_text) {
    const auto& rows = Check_Rows();
    for (int i = first_check; i <= last_check; ++i) rows[static_cast<std::size_t>(i)].Write(d_, s_, Check(i));
    // Texts as typed: blanks, line breaks and letter case unchanged.
    for (int i = first_text; i <= last_text; ++i) d_.*Text_Settings[static_cast<std::size_t>(i)].Member = Text(i);
}

std::optional<Page_Refusal> NC_Details_Option_Model::Unsavable_Text_Refusal(int first_text, int last_text) {
    for (int box = first_text; box <= last_text; ++box) {
        const std::optional<char> bad = Find_Unsavable_Character(Text(box));
        if (!bad) continue;
        const char* position = Text_Settings[static_cast<std::size_t>(box)].Position;
        return Page_Refusal{[this, position, character = *bad] {
                                Unsavable_Character_Error_Message(d_, s_, position, character);
                            },
                            box};
    }
    return std::nullopt;
}

// ---- Tab 0: start and end blocks --------------------------------------------------------

void NC_Details_Option_Model::Start_End_Page::Load() {
    m->Load_Rows(checkReadProcessStartCommand_from_mk3file, checkWriteProcessEndCommand_at_ncfile, txtProcessStart,
                 txtProcessEnd);
}

void NC_Details_Option_Model::Start_End_Page::Defaults() {
    m->Default_Rows(checkReadProcessStartCommand_from_mk3file, checkWriteProcessEndCommand_at_ncfile, txtProcessStart,
                    txtProcessEnd);
}

std::optional<Page_Refusal> NC_Details_Option_Model::Start_End_Page::Check() {
    // Every NC program the editor writes starts and ends with these blocks,
    // and its NC reader refuses a line holding a character that no step of
    // a job file can carry: such a block would leave the editor unable to
    // read back its own programs.
    return m->Unsavable_Text_Refusal(txtProcessStart, txtProcessEnd);
}

void NC_Details_Option_Model::Start_End_Page::Commit() {
    m->Commit_Rows(checkReadProcessStartCommand_from_mk3file, checkWriteProcessEndCommand_at_ncfile, txtProcessStart,
                   txtProcessEnd);
}

// ---- Tab 1: beam codes ---------------------------------------------------------------------

void NC_Details_Option_Model::Beam_Page::Load() {
    m->Load_Rows(checkReadBeamOnOffCommand_from_mk3file, checkUseGCordAndSubProgramNoWithBeamOnOff, txtMetalBeamOn,
                 txtPlasticBeamOff);
}

void NC_Details_Option_Model::Beam_Page::Defaults() {
    m->Default_Rows(checkReadBeamOnOffCommand_from_mk3file, checkUseGCordAndSubProgramNoWithBeamOnOff,
                    txtMetalBeamOn, txtPlasticBeamOff);
}

std::optional<Page_Refusal> NC_Details_Option_Model::Beam_Page::Check() {
    // A beam code stands in every line of an NC program that switches the
    // beam, so the same reader would refuse the program at its first
    // switch. The pages are checked in the order of the tabs: a faulty block
    // of the first tab is named before a faulty code here.
    return m->Unsavable_Text_Refusal(txtMetalBeamOn, txtPlasticBeamOff);
}

void NC_Details_Option_Model::Beam_Page::Commit() {
    m->Commit_Rows(checkReadBeamOnOffCommand_from_mk3file, checkUseGCordAndSubProgramNoWithBeamOnOff, txtMetalBeamOn,
                   txtPlasticBeamOff);
}

// ---- Tab 2: numbering and the special words -------------------------------------------

void NC_Details_Option_Model::Set_checkWriteSequenceNo(bool ticked) {
    if (ticked == write_sequence_no_) return;
    write_sequence_no_ = ticked;
    CheckWriteSequenceNo_Click();
}

void NC_Details_Option_Model::CheckWriteSequenceNo_Click() {
    Trace_Scope trace(d_, s_, "NC_Details_Option:CheckWriteSequenceNo_Click");
    if (!write_sequence_no_) {
        add_to_reference_ = false;
        add_to_block_delete_ = false;
        add_enabled_ = false;
        place_enabled_ = false;
        return;
    }
    // The stored settings, not what the boxes showed before.
    add_to_reference_ = d_.AddSequenceNoToReferenceBlock;
    add_to_block_delete_ = d_.AddSequenceNoToBlockDelete;
    add_enabled_ = true;
    place_enabled_ = true;
}

void NC_Details_Option_Model::UpDownSequenceNoPlace_UpClick() {
    if (!place_enabled_) return;
    Set_Text(txtSequenceNoPlace, Up_Down_Step(Text(txtSequenceNoPlace), 1, UpDownSequenceNoPlace_Range));
    Trace_Scope trace(d_, s_, "NC_Details_Option:UpDownSequenceNoPlace_UpClick");
    Dialog_Button_Sound(d_, s_);
}

void NC_Details_Option_Model::UpDownSequenceNoPlace_DownClick() {
    if (!place_enabled_) return;
    Set_Text(txtSequenceNoPlace, Up_Down_Step(Text(txtSequenceNoPlace), -1, UpDownSequenceNoPlace_Range));
    Trace_Scope trace(d_, s_, "NC_Details_Option:UpDownSequenceNoPlace_DownClick");
    Dialog_Button_Sound(d_, s_);
}

void NC_Details_Option_Model::Sequence_Page::Load() {
    m->Set_Text(txtSequenceNoWord, m->d_.SequenceNoWord);
    m->write_sequence_no_ = m->d_.WriteSequenceNo;
    m->Set_Text(txtSequenceNoPlace, General_Number(m->d_.SequenceNoPlace));
    m->CheckWriteSequenceNo_Click();
    m->Set_Text(txtReferenceBlockWord, m->d_.ReferenceBlockWord);
    m->Set_Text(txtBlockDeleteWord, m->d_.BlockDeleteWord);
    // The stored settings, also into disabled boxes.
    m->add_to_reference_ = m->d_.AddSequenceNoToReferenceBlock;
    m->add_to_block_delete_ = m->d_.AddSequenceNoToBlockDelete;
}

void NC_Details_Option_Model::Sequence_Page::Defaults() {
    Definition& d = m->d_;
    Services& s = m->s_;
    m->Set_Text(txtSequenceNoWord, Default_Text(d, s, "SequenceNoWord"));
    m->write_sequence_no_ = Default_Boolean(d, s, "WriteSequenceNo");
    m->Set_Text(txtSequenceNoPlace, General_Number(Default_Integer(d, s, "SequenceNoPlace")));
    m->CheckWriteSequenceNo_Click();
    m->Set_Text(txtReferenceBlockWord, Default_Text(d, s, "ReferenceBlockWord"));
    m->Set_Text(txtBlockDeleteWord, Default_Text(d, s, "BlockDeleteWord"));
    m->add_to_reference_ = Default_Boolean(d, s, "AddSequenceNoToReferenceBlock");
    m->add_to_block_delete_ = Default_Boolean(d, s, "AddSequenceNoToBlockDelete");
}

std::optional<Page_Refusal> NC_Details_Option_Model::Sequence_Page::Check() {
    // The digit count counts only while numbering is ticked. Every numbered
    // line is padded to it, so a count beyond the up-down's range would
    // blow the NC text up: it must be a number, and lie within the range.
    if (!m->place_enabled_) return std::nullopt;
    std::string text = m->Text(txtSequenceNoPlace);
    int16_t code = Cut_Space_Check_Value(text);
    if (code == 0) {
        const double digits = std::nearbyint(Checked_Text_Value(text));
        if (digits < UpDownSequenceNoPlace_Range.Min || digits > UpDownSequenceNoPlace_Range.Max) code = -9;
    }
    if (code == 0) return std::nullopt;
    NC_Details_Option_Model* model = m;
    return Page_Refusal{[model, code] {
                            Numerical_Error_Message(model->d_, model->s_, Sequence_No_Place_Position, code);
                        },
                        txtSequenceNoPlace};
}

void NC_Details_Option_Model::Sequence_Page::Commit() {
    Definition& d = m->d_;
    d.SequenceNoWord = m->Text(txtSequenceNoWord);
    d.WriteSequenceNo = m->write_sequence_no_;
    if (m->place_enabled_) {
        std::string text = m->Text(txtSequenceNoPlace);
        Cut_Space_Check_Value(text);
        // Checked to lie within the up-down's range; halves go to the even number.
        d.SequenceNoPlace = static_cast<int16_t>(std::nearbyint(Checked_Text_Value(text)));
    }
    d.ReferenceBlockWord = m->Text(txtReferenceBlockWord);
    d.BlockDeleteWord = m->Text(txtBlockDeleteWord);
    if (m->add_enabled_) {
        d.AddSequenceNoToReferenceBlock = m->add_to_reference_;
        d.AddSequenceNoToBlockDelete = m->add_to_block_delete_;
    }
}

// ---- Tabs 3 to 7: the code pages --------------------------------------------------------

void NC_Details_Option_Model::Code_Page::Load() {
    const std::span<std::string> words = m->Words(Range->Table);
    for (int i = Range->First; i <= Range->Last; ++i)
        words[static_cast<std::size_t>(i)] = Code_Entry(m->d_, Range->Table, i);
}

void NC_Details_Option_Model::Code_Page::Defaults() {
    const std::span<std::string> words = m->Words(Range->Table);
    for (int i = Range->First; i <= Range->Last; ++i) words[static_cast<std::size_t>(i)] = Default_Word(Range->Table, i);
}

void NC_Details_Option_Model::Code_Page::Commit() {
    // Entries past the last index are not the dialog's: they stay.
    const std::span<std::string> words = m->Words(Range->Table);
    for (int i = Range->First; i <= Range->Last; ++i)
        Code_Entry(m->d_, Range->Table, i) = words[static_cast<std::size_t>(i)];
}

// ---- After OK ------------------------------------------------------------------------------------

void NC_Details_Option_Model::After_OK() {
    // The beam codes in use for the material, from the new settings (equal
    // codes are warned of there).
    Set_NCCode_of_BeamONOFF(d_, s_);
    if (s_.Parent_Object != nullptr) s_.Parent_Object->Evacuate_NCSetting_Renewed_by_File_Read();
    // Each step keeps the block written when it was stored, and the next
    // insert reads the blocks before it against the tables now in force: a
    // renamed word would leave them unreadable. The job file holds the old
    // blocks, so a change makes the job unsaved.
    if (Regenerate_NC_Blocks(d_, s_)) d_.Saved_Flag = false;
    if (d_.NC_Data_Indication_Flag && s_.Viewers != nullptr) s_.Viewers->Make_NC_Data_Display();
}

}  // namespace marvok
