// What each "既定値" button puts into each control, on an empty job, against
// the value the return to all defaults gives the control's setting. One row
// per control; every dialog with defaults adds its pages' rows here.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "files/settings_keys.h"
#include "files/settings_store_procedures.h"
#include "options/details_option.h"
#include "options/edit_details_option.h"
#include "options/marvok_setting.h"
#include "options/nc_details_option.h"
#include "options/soundfile_select.h"
#include "options/worksize_setting.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"
#include "support/setting_values.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Set_Every_Setting_Away_From_Default;
using testing::Switches;
using testing::Test_Env;

// Every setting away from its default, on an empty job with room for any
// work size.
struct Away_Env : Test_Env {
    // The order matters: the helper may write any setting, so the values the tests depend on are
    // assigned after it. That is why the sound switch is cleared a second time, and why the empty
    // job and the work size limits come last.
    Away_Env() {
        Parent.SoundOn = false;
        d().WaveFile_Path = "/opt/marvok/share/marvok/Media";
        Set_Every_Setting_Away_From_Default(d(), S, 17, Switches::Away_From_Default);
        Parent.SoundOn = false;
        // A counter of zero makes the job empty. The limits below are in millimetres and let a
        // work size from 25 to 2000 through, so the default is not held back by leftovers of the
        // helper.
        d().Laser_Data_Counter = 0;
        d().Min_WorkSize_mm = 25.0f;
        d().Max_WorkSize_mm = 2000.0f;
    }
};

// One comparison between a dialog and the memory. Both functions give a double so that ticks,
// option codes, list positions, colours and sizes fit one table: a tick becomes 1.0 or 0.0, and
// whole numbers stay exact up to 2 to the power of 53. Both take the same environment, and Control
// has to run first.
struct Default_Row {
    std::string Name;
    // Opens the dialog on its tab, presses "既定値", gives the control's value.
    std::function<double(Away_Env&)> Control;
    // The setting's value once the return to all defaults has run.
    std::function<double(Away_Env&)> Setting;
};

// Opens a dialog's model on a tab and presses "既定値" there.
template <class Model>
std::unique_ptr<Model> Defaults_On(Away_Env& env, int tab) {
    // Static, so there is one form for each model type, shared by the rows that open that dialog
    // and still alive when the returned model is used. Whatever a model leaves in the form is
    // there for the next row of the same type.
    static Fake_Dialog_Form form;
    auto model = std::make_unique<Model>(env.d(), env.S);
    // The tab is set before loading, so that loading sees it, and again afterwards, so that the
    // button acts on this tab even if loading chose another one. A button press on the wrong tab
    // would leave the control under test at its away value.
    model->Set_Tab(tab);
    model->Form_Load(form);
    model->Set_Tab(tab);
    model->cmdFixed_Click();
    return model;
}

// Overwrites the settings in env before reading, so a control has to be read before this is
// called. The read function gets the same environment and sees the memory as the reset left it.
double After_Reset(Away_Env& env, const std::function<double(Away_Env&)>& read) {
    Set_Init_Setting(env.d(), env.S);
    return read(env);
}

// Takes the default from the key table instead of running the reset, for switches the reset keeps.
// The default is worked out from the memory passed in. An unknown key fails the expectation and
// gives 0.0 instead of following a null pointer; a key whose default is not a bool makes std::get
// throw.
double Key_Default(Away_Env& env, const std::string& key) {
    const Setting_Key* row = Find_Setting_Key(key);
    EXPECT_NE(row, nullptr) << key;
    return row != nullptr && std::get<bool>(row->Default(env.d(), env.S)) ? 1.0 : 0.0;
}

// The sound events' words in their setting keys, in list order.
constexpr std::array<const char*, SoundFile_Select_Model::Event_Count> Sound_Event_Words{
    "Marvok_Start", "Marvok_End", "Button", "Select", "SelectClear", "Delete",
    "Move",         "Edit",       "Insert", "Complete", "Question"};

// Only builds the table; no dialog is opened and no memory exists here. The lambdas run later, one
// test at a time, when the locals of this function are gone, so they capture loop counters, keys
// and functions by value.
std::vector<Default_Row> Rows() {
    std::vector<Default_Row> rows;
    // ---- Work size ----------------------------------------------------------------
    rows.push_back({"WorkSize_Setting_sliderWorkSize",
                    [](Away_Env& env) {
                        // The model is a temporary that lives until the end of this return
                        // expression, so the slider's value is copied out before the model goes.
                        // The other one-line controls rely on the same rule.
                        return double(Defaults_On<WorkSize_Setting_Model>(env, 0)->sliderWorkSize().Value);
                    },
                    [](Away_Env& env) { return After_Reset(env, [](Away_Env& e) { return double(e.d().WorkSize_mm); }); }});
    // ---- Edit adjustment, per tab ---------------------------------------------------------
    for (int k = 0; k < Edit_Kind_Count; ++k) {
        // The kind's number goes into the name to keep the rows apart: k = 2 gives
        // Edit_Details_Option_tab2_optEditGroup, for instance. The same number is the tab to open,
        // the argument of the model's getters and, as kind, the index into the stored arrays.
        const std::string tab = "Edit_Details_Option_tab" + std::to_string(k) + "_";
        const auto kind = static_cast<std::size_t>(k);
        // Each kind is read from a dialog opened on its own tab, because the button changes only
        // the tab shown. Reading kind 3 after pressing it on tab 1 would give the stored away
        // value.
        rows.push_back(
            {tab + "optEditEndPointAdjust",
             [k](Away_Env& env) { return double(Defaults_On<Edit_Details_Option_Model>(env, k)->End_Point_Code(k)); },
             [kind](Away_Env& env) {
                 return After_Reset(env, [kind](Away_Env& e) { return double(e.d().EditEndPointAdjust_code[kind]); });
             }});
        rows.push_back(
            {tab + "optEditStartPointAdjust",
             [k](Away_Env& env) { return double(Defaults_On<Edit_Details_Option_Model>(env, k)->Start_Point_Code(k)); },
             [kind](Away_Env& env) {
                 return After_Reset(env, [kind](Away_Env& e) { return double(e.d().EditStartPointAdjust_code[kind]); });
             }});
        rows.push_back(
            {tab + "optEditGroup",
             [k](Away_Env& env) { return double(Defaults_On<Edit_Details_Option_Model>(env, k)->Group_Code(k)); },
             [kind](Away_Env& env) {
                 return After_Reset(env, [kind](Away_Env& e) { return double(e.d().EditGroup_code[kind]); });
             }});
    }
    // Stands outside the loop because the choice exists for deleting alone: one code, kept in
    // element 0 and set on tab 0.
    rows.push_back({"Edit_Details_Option_tab0_optEditDeleteAdjust",
                    [](Away_Env& env) {
                        return double(Defaults_On<Edit_Details_Option_Model>(env, 0)->Delete_Adjust_Code());
                    },
                    [](Away_Env& env) {
                        return After_Reset(env, [](Away_Env& e) { return double(e.d().EditDeleteAdjust_code[0]); });
                    }});
    // ---- Behaviour: both tabs ------------------------------------------------------------------
    const auto& basic = Marvok_Setting_Model::Basic_Rows();
    // The position i serves both sides: the model's Basic_Value takes it, and the row at that
    // position supplies the name and the Read function. Reordering the rows is therefore harmless
    // only while Basic_Value follows the same order.
    for (int i = 0; i < Marvok_Setting_Model::Basic_Row_Count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        rows.push_back({"Marvok_Setting_tab0_" + basic[row].Name,
                        [i](Away_Env& env) {
                            return double(Defaults_On<Marvok_Setting_Model>(env, 0)->Basic_Value(i));
                        },
                        [row](Away_Env& env) {
                            return After_Reset(env, [row](Away_Env& e) {
                                return double(Marvok_Setting_Model::Basic_Rows()[row].Read(e.d(), e.S));
                            });
                        }});
    }
    const auto& reg = Marvok_Setting_Model::Reg_Rows();
    for (int i = 0; i < Marvok_Setting_Model::Reg_Row_Count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // Cuts the six characters of the prefix, so check_Reg_Sound becomes Reg_Sound, the form
        // the comparisons below and the key table use. A name shorter than six characters would
        // make substr throw.
        const std::string key = reg[row].Name.substr(6);  // after "check_"
        // The usual source, the value after the reset. The two conditions below may replace it
        // before the row is stored, so they have to stay ahead of the push_back.
        std::function<double(Away_Env&)> setting = [row](Away_Env& env) {
            return After_Reset(env, [row](Away_Env& e) {
                return double(Marvok_Setting_Model::Reg_Rows()[row].Read(e.d(), e.S));
            });
        };
        // The return to the defaults leaves the sound and trace-log switches
        // alone: theirs are the table's. The numbering switch, which it
        // leaves too, is ticked by the dialog although its key starts off.
        if (key == "Reg_Sound" || key == "Reg_SoundFile" || key == "Reg_ManagementLogFile")
            setting = [key](Away_Env& env) { return Key_Default(env, key); };
        // A fixed 1.0 that reads neither the memory nor the key table: the row passes only if the
        // button leaves the box ticked.
        if (key == "Reg_AddSequenceNoToReferenceBlockAndBlockDelete") setting = [](Away_Env&) { return 1.0; };
        rows.push_back({"Marvok_Setting_tab1_" + reg[row].Name,
                        [i](Away_Env& env) { return double(Defaults_On<Marvok_Setting_Model>(env, 1)->Reg_Value(i)); },
                        setting});
    }
    // ---- Display details: all four tabs -------------------------------------------------------
    using Read = std::function<double(Away_Env&)>;
    // Shortens the rows of this dialog. Callers pass a plain read of the memory, and the reset is
    // wrapped around it here, so they must not call After_Reset themselves. The reference to rows
    // is used only while the table is built; what the stored lambdas need, they copy.
    const auto details = [&rows](int tab, const std::string& name, std::function<double(Details_Option_Model&)> control,
                                  Read setting) {
        rows.push_back({"Details_Option_tab" + std::to_string(tab) + "_" + name,
                        [tab, control](Away_Env& env) { return control(*Defaults_On<Details_Option_Model>(env, tab)); },
                        [setting](Away_Env& env) { return After_Reset(env, setting); }});
    };
    // Each tuple ties a bar to the word in its control names and to the menu item that shows or
    // hides it, and yields two rows, one for visibility and one for alignment.
    for (const auto& row : {std::tuple{"Toolbar", Main_Bar::MarvokCoolBar, Menu_Item::Display_Toolbar},
                            std::tuple{"Statusbar", Main_Bar::MarvokStatusBar, Menu_Item::Display_Statusbar}}) {
        // Plain copies: the lambdas below capture them.
        const char* const word = std::get<0>(row);
        const Main_Bar bar = std::get<1>(row);
        const Menu_Item item = std::get<2>(row);
        // The option's code and the menu's tick run opposite ways: Paste is 0 when the bar is
        // shown. Comparing with 0 turns that into 1.0, which matches a checked menu item; any
        // other code gives 0.0 and matches an unchecked one.
        details(0, std::string("opt") + word + "Paste",
                [bar](Details_Option_Model& m) { return double(m.Bar(bar).Paste == 0); },
                [item](Away_Env& e) { return double(e.Parent.Menu_Checked(item)); });
        details(0, std::string("opt") + word + "Align", [bar](Details_Option_Model& m) { return double(m.Bar(bar).Align); },
                [bar](Away_Env& e) { return double(e.Parent.Bar_Align(bar)); });
    }
    // Unlike the two bars above, whose state is read from the parent window, the scrollbar
    // alignments are read from the definition.
    details(0, "optHScrollbarAlign", [](Details_Option_Model& m) { return double(m.optHScrollbarAlign()); },
            [](Away_Env& e) { return double(e.d().HScrollbar_Align); });
    details(0, "optVScrollbarAlign", [](Details_Option_Model& m) { return double(m.optVScrollbarAlign()); },
            [](Away_Env& e) { return double(e.d().VScrollbar_Align); });
    // The list position is compared as it is, so the order of the entries in the combo box has to
    // match the stored display codes.
    details(1, "combo_Graph", [](Details_Option_Model& m) { return double(m.combo_Graph_ListIndex()); },
            [](Away_Env& e) { return double(e.d().Details_Option_Graph_Display); });
    // The counter is cast to Colour_Key, so the table's rows must stand in the order of that
    // enumeration. A row out of place would compare one colour's control with another colour's
    // setting.
    for (int k = 0; k < Colour_Key_Count; ++k) {
        const Colour_Key_Row& row = Colour_Key_Rows()[static_cast<std::size_t>(k)];
        // A pointer to a member of the definition, not a colour. Copied here, it can be applied to
        // whichever environment the test creates later.
        const auto member = row.Value;
        details(1, std::string(row.Key) + "_Color",
                [k](Details_Option_Model& m) { return double(m.Working_Color(static_cast<Colour_Key>(k))); },
                [member](Away_Env& e) { return double(e.d().*member); });
    }
    details(2, "optTraceGroup", [](Details_Option_Model& m) { return double(m.optTraceGroup()); },
            [](Away_Env& e) { return double(e.d().TraceGroup_code); });
    // The slider's position and the stored speed are compared without scaling, so both have to use
    // the same units.
    details(2, "sliderTraceSpeed", [](Details_Option_Model& m) { return double(m.sliderTraceSpeed()); },
            [](Away_Env& e) { return double(e.d().TraceSpeed_value); });
    details(2, "optTraceBackGroup", [](Details_Option_Model& m) { return double(m.optTraceBackGroup()); },
            [](Away_Env& e) { return double(e.d().TraceBackGroup_code); });
    details(2, "optTraceAheadGroup", [](Details_Option_Model& m) { return double(m.optTraceAheadGroup()); },
            [](Away_Env& e) { return double(e.d().TraceAheadGroup_code); });
    {
        // Runs on through all groups, while e starts again at 0 in each. If the first group held
        // three keys, the first key of the second would have index 3 for the model and e = 0 for
        // its own table.
        int index = 0;
        for (const Shortcut_Key_Group& g : Shortcut_Key_Groups()) {
            for (std::size_t e = 0; e < g.Keys.size(); ++e, ++index) {
                const auto& table_of = g.Table_Of;
                // The name drops the first three characters of the group's table name, which must
                // be at least that long. Key_Position counts from the top of the list, and adding
                // ShortCutKey_None turns it into the stored key code: position 0 is
                // ShortCutKey_None itself, position 1 the code after it.
                details(3, std::string("combo") + (g.Table + 3) + "_" + g.Keys[e].Element,
                        [index](Details_Option_Model& m) { return double(m.Key_Position(index) + ShortCutKey_None); },
                        [table_of, e](Away_Env& env) { return double(table_of(env.d())[e]); });
            }
        }
    }
    // ---- Sounds: the switches, against the start-up defaults (the return to
    // all defaults keeps the sound settings) ---------------------------------------------
    for (int e = 0; e < SoundFile_Select_Model::Event_Count; ++e) {
        // Event 2 gives Button_Wave_SoundOn. The words have to follow the model's event order,
        // since the same e selects the item in the dialog.
        const std::string key = std::string(Sound_Event_Words[static_cast<std::size_t>(e)]) + "_Wave_SoundOn";
        rows.push_back({"SoundFile_Select_" + key,
                        [e](Away_Env& env) { return double(Defaults_On<SoundFile_Select_Model>(env, 0)->Item_Checked(e)); },
                        [key](Away_Env& env) { return Key_Default(env, key); }});
    }
    // ---- NC output details: check boxes and the digit count ---------------------------------
    using NC = NC_Details_Option_Model;
    const auto& nc_checks = NC::Check_Rows();
    for (int i = 0; i < NC::Check_Count; ++i) {
        const auto row = static_cast<std::size_t>(i);
        // The check rows are laid out tab by tab: those up to and including
        // checkWriteProcessEndCommand_at_ncfile belong to the start and end tab, the later ones to
        // the beam tab. A new row has to go into the right part, or its dialog is opened on a tab
        // whose button does not set it.
        const int tab = i <= NC::checkWriteProcessEndCommand_at_ncfile ? NC::Start_End_Tab : NC::Beam_Tab;
        rows.push_back({"NC_Details_Option_tab" + std::to_string(tab) + "_" + nc_checks[row].Name,
                        [i, tab](Away_Env& env) { return double(Defaults_On<NC>(env, tab)->Check(i)); },
                        [row](Away_Env& env) {
                            return After_Reset(env, [row](Away_Env& e) {
                                return double(NC::Check_Rows()[row].Read(e.d(), e.S));
                            });
                        }});
    }
    // The counterpart of details for the sequence number tab. Its settings all lie in the
    // definition, so the callers' reads take that directly and the reset is added here.
    const auto nc_sequence = [&rows](const std::string& name, std::function<double(NC&)> control,
                                     std::function<double(Definition&)> setting) {
        rows.push_back({"NC_Details_Option_tab2_" + name,
                        [control](Away_Env& env) { return control(*Defaults_On<NC>(env, NC::Sequence_Tab)); },
                        [setting](Away_Env& env) {
                            return After_Reset(env, [setting](Away_Env& e) { return setting(e.d()); });
                        }});
    };
    nc_sequence("checkWriteSequenceNo", [](NC& m) { return double(m.checkWriteSequenceNo()); },
                [](Definition& d) { return double(d.WriteSequenceNo); });
    nc_sequence("checkAddSequenceNoToReferenceBlock", [](NC& m) { return double(m.checkAddSequenceNoToReferenceBlock()); },
                [](Definition& d) { return double(d.AddSequenceNoToReferenceBlock); });
    nc_sequence("checkAddSequenceNoToBlockDelete", [](NC& m) { return double(m.checkAddSequenceNoToBlockDelete()); },
                [](Definition& d) { return double(d.AddSequenceNoToBlockDelete); });
    // The digit count is a text box, so its text is turned into a number first: "4" becomes 4.0
    // and equals a stored 4. An empty or non-numeric text makes stod throw, which fails the test.
    nc_sequence("txtSequenceNoPlace", [](NC& m) { return std::stod(m.Text(NC::txtSequenceNoPlace)); },
                [](Definition& d) { return double(d.SequenceNoPlace); });
    return rows;
}

// Holds no state of its own. Each test builds its environment in its body, so a reset done for one
// row cannot reach the memory of the next.
class Dialog_Defaults : public ::testing::TestWithParam<Default_Row> {};

TEST_P(Dialog_Defaults, EqualWhatTheReturnToAllDefaultsGivesTheSetting) {
    const Default_Row& row = GetParam();
    // "既定値" writes nothing, so the same memory then takes the reset.
    Away_Env env;
    // Kept in a local so that the control is read first. Written as two arguments of EXPECT_EQ,
    // the calls could run in either order, and a reset before the dialog opens would hide a button
    // that does nothing.
    const double control = row.Control(env);
    EXPECT_EQ(control, row.Setting(env));
}

// The row's name becomes part of the test's name, so googletest needs it to be unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Controls, Dialog_Defaults, ::testing::ValuesIn(Rows()),
                         [](const auto& info) { return info.param.Name; });

// ---- Controls holding a text ---------------------------------------------------------------

struct Text_Default_Row {
    std::string Name;
    // Gives the text as the model holds it after the button was pressed. A code page is given as
    // one text with all its words.
    std::function<std::string(Away_Env&)> Control;
    // For the sound files this is the key table's default; for the NC texts it is the memory after
    // the reset.
    std::function<std::string(Away_Env&)> Setting;
};

// The text twin of Key_Default, with a softer failure: a default of another type is reported by
// the second expectation and gives an empty text, where std::get would throw. The value is kept in
// a local because get_if returns a pointer into it.
std::string Key_Default_Text(Away_Env& env, const std::string& key) {
    const Setting_Key* row = Find_Setting_Key(key);
    EXPECT_NE(row, nullptr) << key;
    if (row == nullptr) return {};
    const Setting_Value value = row->Default(env.d(), env.S);
    const std::string* text = std::get_if<std::string>(&value);
    EXPECT_NE(text, nullptr) << key;
    return text != nullptr ? *text : std::string();
}

std::string Text_After_Reset(Away_Env& env, const std::function<std::string(Away_Env&)>& read) {
    Set_Init_Setting(env.d(), env.S);
    return read(env);
}

// The words of a code page, one line each.
std::string Page_Words(const Code_Table_Page& page, const std::function<const std::string&(int)>& word) {
    std::string words;
    // Last is included. The line break after each word keeps the borders visible: "A" and "BC"
    // give "A\nBC\n", while "AB" and "C" give "AB\nC\n", so a word that slid into its neighbour
    // cannot pass as equal.
    for (int i = page.First; i <= page.Last; ++i) words += word(i) + "\n";
    return words;
}

std::vector<Text_Default_Row> Text_Rows() {
    std::vector<Text_Default_Row> rows;
    // ---- Sounds: each event's file (what the dialog shows for it once clicked) ---------------
    for (int e = 0; e < SoundFile_Select_Model::Event_Count; ++e) {
        const std::string key = std::string(Sound_Event_Words[static_cast<std::size_t>(e)]) + "_Wave_FileName";
        rows.push_back({"SoundFile_Select_" + key,
                        [e](Away_Env& env) { return Defaults_On<SoundFile_Select_Model>(env, 0)->Sound_FileName(e); },
                        [key](Away_Env& env) { return Key_Default_Text(env, key); }});
    }
    // ---- NC output details: the blocks, codes and words, and the code pages ---------------
    using NC = NC_Details_Option_Model;
    // Describes one text box: its control name, its number for the model's Text, the tab whose
    // button sets it, and the string member of the definition it stands for.
    struct Box {
        const char* Name;
        int Index;
        int Tab;
        std::string Definition::*Setting;
    };
    // The list and its boxes are temporaries, so the lambdas below copy b; holding a reference
    // would leave them with a dead object when the tests run.
    for (const Box& b : {Box{"txtProcessStart", NC::txtProcessStart, NC::Start_End_Tab, &Definition::Process_Start},
                         Box{"txtProcessEnd", NC::txtProcessEnd, NC::Start_End_Tab, &Definition::Process_End},
                         Box{"txtMetalBeamOn", NC::txtMetalBeamOn, NC::Beam_Tab, &Definition::MetalBeamON},
                         Box{"txtMetalBeamOff", NC::txtMetalBeamOff, NC::Beam_Tab, &Definition::MetalBeamOFF},
                         Box{"txtPlasticBeamOn", NC::txtPlasticBeamOn, NC::Beam_Tab, &Definition::PlasticBeamON},
                         Box{"txtPlasticBeamOff", NC::txtPlasticBeamOff, NC::Beam_Tab, &Definition::PlasticBeamOFF},
                         Box{"txtSequenceNoWord", NC::txtSequenceNoWord, NC::Sequence_Tab, &Definition::SequenceNoWord},
                         Box{"txtReferenceBlockWord", NC::txtReferenceBlockWord, NC::Sequence_Tab,
                             &Definition::ReferenceBlockWord},
                         Box{"txtBlockDeleteWord", NC::txtBlockDeleteWord, NC::Sequence_Tab,
                             &Definition::BlockDeleteWord}}) {
        rows.push_back({"NC_Details_Option_tab" + std::to_string(b.Tab) + "_" + b.Name,
                        [b](Away_Env& env) { return Defaults_On<NC>(env, b.Tab)->Text(b.Index); },
                        [b](Away_Env& env) {
                            return Text_After_Reset(env, [b](Away_Env& e) { return e.d().*b.Setting; });
                        }});
    }
    for (std::size_t p = 0; p < Code_Table_Pages.size(); ++p) {
        // Refers to an element of the shared page table, which outlives this function. That is why
        // the lambdas may capture page by reference, unlike the boxes above.
        const Code_Table_Page& page = Code_Table_Pages[p];
        // The code tabs follow one another in the order of the pages: page 0 is on First_Code_Tab,
        // page 1 on the tab after it.
        const int tab = NC::First_Code_Tab + static_cast<int>(p);
        const bool g = page.Table == Code_Table_Kind::G;
        rows.push_back({"NC_Details_Option_tab" + std::to_string(tab) + (g ? "_txtGCordSetting" : "_txtMCordSetting"),
                        [tab, &page, g](Away_Env& env) {
                            // The model needs a name here because Page_Words reads it once per
                            // word. The return type of the lambda is spelled out, as a deduced one
                            // would be a string by value, and the reference Page_Words receives
                            // would then point to a temporary.
                            auto model = Defaults_On<NC>(env, tab);
                            return Page_Words(page, [&](int i) -> const std::string& {
                                return g ? model->txtGCordSetting(i) : model->txtMCordSetting(i);
                            });
                        },
                        [&page, g](Away_Env& env) {
                            return Text_After_Reset(env, [&page, g](Away_Env& e) {
                                return Page_Words(page, [&](int i) -> const std::string& {
                                    // The page's numbers are direct indices into the whole G or M
                                    // table, not counted from the page's start. The choice between
                                    // the two tables copies neither, so the reference leads into
                                    // the memory itself.
                                    return (g ? e.d().GCord_Table : e.d().MCord_Table)[static_cast<std::size_t>(i)];
                                });
                            });
                        }});
    }
    return rows;
}

class Dialog_Text_Defaults : public ::testing::TestWithParam<Text_Default_Row> {};

TEST_P(Dialog_Text_Defaults, EqualWhatTheSettingStartsWith) {
    const Text_Default_Row& row = GetParam();
    Away_Env env;
    // Read before the setting, for the same reason as in Dialog_Defaults: most of these rows run
    // the reset in Setting.
    const std::string control = row.Control(env);
    EXPECT_EQ(control, row.Setting(env));
}

INSTANTIATE_TEST_SUITE_P(Controls, Dialog_Text_Defaults, ::testing::ValuesIn(Text_Rows()),
                         [](const auto& info) { return info.param.Name; });

}  // namespace
}  // namespace marvok
