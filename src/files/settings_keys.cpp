/*
 * Describes the stored settings as one table, built on first use and then only read. Each row
 * joins a key name and kind to functions that fetch the live value, apply a stored one and give
 * the default, with an acceptance check where one is needed. Small factories make these functions,
 * and a builder stamps each row with the group, reader and kept flag in force when it is added.
 * The functions receive the program's state at each call, so the table holds no live values. Row
 * order carries meaning: a palette's Left is checked against the Top already applied.
 */
#include "files/settings_keys.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "common/program_version.h"
#include "engine/edits/file_value_range.h"
#include "engine/nc/code_table_catalogue.h"

namespace marvok {

namespace {

using Value_Of = Setting_Key::Value_Of;
using Apply = Setting_Key::Apply;
using Check = Setting_Key::Check;

// ---- Group switches -----------------------------------------------------------------

constexpr std::array<bool Definition::*, Reg_Switch_Count + 1> Switch_Members{
    nullptr,
    &Definition::Reg_ShortCutKey,
    &Definition::Reg_CoolBar,
    &Definition::Reg_StatusBar,
    &Definition::Reg_HScrollbar,
    &Definition::Reg_VScrollbar,
    &Definition::Reg_NumericalInputForm,
    &Definition::Reg_OperationOptionForm,
    &Definition::Reg_CoordinatesForm,
    &Definition::Reg_OperationArrangementsForm,
    &Definition::Reg_OPCircleProcessOption,
    &Definition::Reg_OPArcProcessOption,
    &Definition::Reg_OPLongCircleProcessOption,
    &Definition::Reg_OPTruthCircleProcessOption,
    &Definition::Reg_GridRate,
    &Definition::Reg_WorkSize,
    &Definition::Reg_OriginCoordinates,
    &Definition::Reg_ProcessMetal,
    &Definition::Reg_ProcessStartEnd,
    &Definition::Reg_BeamOnOff,
    &Definition::Reg_SequenceNo,
    &Definition::Reg_ReferenceBlock,
    &Definition::Reg_BlockDelete,
    &Definition::Reg_AddSequenceNoToReferenceBlockAndBlockDelete,
    &Definition::Reg_GCordMCord,
    &Definition::Reg_EditDatails,
    &Definition::Reg_Trace,
    &Definition::Reg_GraphDrawColor,
    &Definition::Reg_MakeSureMessage,
    &Definition::Reg_Sound,
    &Definition::Reg_SoundFile,
    &Definition::Reg_DisplayBasicLine,
    &Definition::Reg_OriginSetting,
    &Definition::Reg_AutoBackUp,
    &Definition::Reg_LogFile,
    &Definition::Reg_ManagementLogFile,
};

// ---- Where values live --------------------------------------------------------------

struct Place {
    // Fetches the value the running program has now, from its globals, the main window or the
    // palettes.
    Value_Of Get;
    // Applies a value, which must hold the same alternative as the row's kind: the setters take it
    // out with std::get, which throws on another type.
    Apply Set;
};

// Makes the pair for a plain member of Definition. Only the member pointer is captured, so the row
// works on whichever Definition it is given. T must be one of the types Setting_Value can hold.
template <class T>
Place Global(T Definition::*member) {
    return {[member](const Definition& d, Services&) { return Setting_Value(d.*member); },
            [member](Definition& d, Services&, const Setting_Value& v) { d.*member = std::get<T>(v); }};
}

// As for a single member, but for one element of an array member. The index is not tested here, so
// the caller must keep it below N.
template <class T, std::size_t N>
Place Global_Element(std::array<T, N> Definition::*array, std::size_t i) {
    return {[array, i](const Definition& d, Services&) { return Setting_Value((d.*array)[i]); },
            [array, i](Definition& d, Services&, const Setting_Value& v) { (d.*array)[i] = std::get<T>(v); }};
}

// A plain property of the main window.
template <class T>
Place Property(T Parent_Object_Type::*member) {
    // The window is reached through the services when the row is used, so the table can be built
    // before there is a window.
    return {[member](const Definition&, Services& s) { return Setting_Value(s.Parent_Object->*member); },
            [member](Definition&, Services& s, const Setting_Value& v) { s.Parent_Object->*member = std::get<T>(v); }};
}

// The check mark itself is the stored value; no variable stands behind it. The row must therefore
// be a Boolean.
Place Menu_Check(Menu_Item item) {
    return {[item](const Definition&, Services& s) { return Setting_Value(s.Parent_Object->Menu_Checked(item)); },
            [item](Definition&, Services& s, const Setting_Value& v) {
                s.Parent_Object->Set_Menu_Checked(item, std::get<bool>(v));
            }};
}

// A value whose menu item is checked as the value whenever it is applied.
Place Checked_As(Place place, Menu_Item item) {
    // Wraps the place's setter so that the variable is set first and the menu follows. The getter
    // stays that of the place, so a check changed alone would not be seen when the value is read.
    Apply set = [inner = place.Set, item](Definition& d, Services& s, const Setting_Value& v) {
        inner(d, s, v);
        s.Parent_Object->Set_Menu_Checked(item, std::get<bool>(v));
    };
    return {place.Get, set};
}

// A bar shown as its Display menu item's check.
Place Bar_Shown_As_Check(Main_Bar bar, Menu_Item item) {
    return {[item](const Definition&, Services& s) { return Setting_Value(s.Parent_Object->Menu_Checked(item)); },
            [bar, item](Definition&, Services& s, const Setting_Value& v) {
                Parent_Object_Type& p = *s.Parent_Object;
                p.Set_Menu_Checked(item, std::get<bool>(v));
                // Visibility is taken from the check as the menu now reports it, which keeps the
                // bar and its menu item in agreement.
                p.Set_Bar_Visible(bar, p.Menu_Checked(item));
            }};
}

Place Bar_Edge(Main_Bar bar) {
    return {[bar](const Definition&, Services& s) { return Setting_Value(s.Parent_Object->Bar_Align(bar)); },
            [bar](Definition&, Services& s, const Setting_Value& v) {
                s.Parent_Object->Set_Bar_Align(bar, std::get<int16_t>(v));
            }};
}

// Reads and writes the form itself, so a Top applied through one row is what a later row's Left
// check finds. Values are floats in twips, so such a row must be a Single.
Place Palette_Measure(Palette_Form form, Form_Measure measure) {
    return {[form, measure](const Definition&, Services& s) {
                return Setting_Value(s.Numerical_Input->Form_Measure_twip(form, measure));
            },
            [form, measure](Definition&, Services& s, const Setting_Value& v) {
                s.Numerical_Input->Set_Form_Measure_twip(form, measure, std::get<float>(v));
            }};
}

// An option box's list index; a stored -1 (nothing chosen) selects the
// first entry.
Place Option_Box(int16_t box) {
    return {[box](const Definition&, Services& s) { return Setting_Value(s.Numerical_Input->ComboOption_ListIndex(box)); },
            [box](Definition&, Services& s, const Setting_Value& v) {
                const int16_t index = std::get<int16_t>(v);
                // Only -1 is changed, to 0; an index past the end of the list is left for the
                // row's check to refuse.
                s.Numerical_Input->Set_ComboOption_ListIndex(box, index == -1 ? int16_t{0} : index);
            }};
}

// A version number: written from the running program, read into what the
// splash window compares.
Place Version_Number(int16_t running, int16_t Definition::*stored) {
    // The two directions differ on purpose of use: reading the row gives the running program's
    // number, while applying a stored number fills a separate member. The stored number therefore
    // never replaces the running one and the two can be compared.
    return {[running](const Definition&, Services&) { return Setting_Value(running); }, Global(stored).Set};
}

// ---- Checks --------------------------------------------------------------------------

int64_t Whole_Value(const Setting_Value& v) {
    // Widens both whole kinds to 64 bits so that one range check serves Integer and Long. A row of
    // another kind would make std::get throw.
    if (const auto* i = std::get_if<int16_t>(&v)) return *i;
    return std::get<int32_t>(v);
}

// Both ends are allowed: for the range 64 to 90, 64 and 90 pass and 91 is refused.
Check In_Range(int64_t low, int64_t high) {
    return [low, high](const Setting_Value& v, const Definition&, Services&) {
        const int64_t x = Whole_Value(v);
        return x >= low && x <= high;
    };
}

Check One_Of(std::initializer_list<float> allowed) {
    // The values are copied into a vector because an initializer list does not keep its elements
    // past the call, while the check lives as long as the table. The equality test is exact, which
    // suits values such as 0.125 that a float holds without rounding.
    return [values = std::vector<float>(allowed)](const Setting_Value& v, const Definition&, Services&) {
        return std::find(values.begin(), values.end(), std::get<float>(v)) != values.end();
    };
}

// A value a job file can carry: the origin is saved with every job.
Check Job_File_Value() {
    return [](const Setting_Value& v, const Definition&, Services&) { return In_File_Range(std::get<float>(v)); };
}

Check Not_Below(float low) {
    return [low](const Setting_Value& v, const Definition&, Services&) { return std::get<float>(v) >= low; };
}

// An entry of the option box's list, or -1 for nothing chosen.
Check Option_Entry(int16_t box) {
    return [box](const Setting_Value& v, const Definition&, Services& s) {
        const int16_t index = std::get<int16_t>(v);
        // The list is counted when the check runs, not when the table is built. With three
        // entries, -1 to 2 pass and 3 is refused.
        return index >= -1 && index < s.Numerical_Input->ComboOption_ListCount(box);
    };
}

// Gives an empty list when there is no platform information; both position checks below then
// accept any position.
std::vector<Screen_Area_twip> Screens(Services& s) {
    return s.Platform_Info ? s.Platform_Info->Available_Screen_Areas() : std::vector<Screen_Area_twip>{};
}

bool Overlap(double start, double length, double area_start, double area_length) {
    // Touching edges do not count as overlap: a window from 100 with length 50 ends at 150 and
    // misses an area that starts there.
    return start < area_start + area_length && start + length > area_start;
}

// A palette's Top keeps its window within the height of some screen.
Check Top_On_A_Screen(Palette_Form form) {
    // Only the vertical span is tested, because the stored Left has not been applied when Top is
    // read. The horizontal side is left to the Left check.
    return [form](const Setting_Value& v, const Definition&, Services& s) {
        const auto areas = Screens(s);
        if (areas.empty()) return true;
        const double top = std::get<float>(v);
        const double height = s.Numerical_Input->Form_Measure_twip(form, Form_Measure::Height);
        // A window with no height counts as 1 high, so that a palette whose size is still zero can
        // be placed.
        return std::any_of(areas.begin(), areas.end(),
                           [&](const Screen_Area_twip& a) { return Overlap(top, std::max(height, 1.0), a.Top, a.Height); });
    };
}

// A palette's Left, with the Top it now has, keeps part of its window on
// some screen.
Check Left_On_A_Screen(Palette_Form form) {
    // Needs the palette's Top row to have been applied already: it reads Top back from the form
    // and tests the window as a rectangle.
    return [form](const Setting_Value& v, const Definition&, Services& s) {
        const auto areas = Screens(s);
        if (areas.empty()) return true;
        const double left = std::get<float>(v);
        const Numerical_Input_Services& n = *s.Numerical_Input;
        const double top = n.Form_Measure_twip(form, Form_Measure::Top);
        const double height = std::max<double>(n.Form_Measure_twip(form, Form_Measure::Height), 1.0);
        const double width = std::max<double>(n.Form_Measure_twip(form, Form_Measure::Width), 1.0);
        // One and the same screen must meet the window in both directions. Matching the width of
        // one screen and the height of another would leave the window in a gap between them.
        return std::any_of(areas.begin(), areas.end(), [&](const Screen_Area_twip& a) {
            return Overlap(left, width, a.Left, a.Width) && Overlap(top, height, a.Top, a.Height);
        });
    };
}

// ---- Building the table ------------------------------------------------------------------

Value_Of Fixed(Setting_Value value) {
    // Makes a default that does not depend on the program's state. The sound files need another
    // form, because their default contains a folder known only at run time.
    return [value](const Definition&, Services&) { return value; };
}

// Collects the rows in order. The group, reader and kept flag stay in force from one Group call to
// the next, so a row's place in the building code decides all three, and moving a row past a Group
// call changes who reads it and which switch governs it.
class Table {
public:
    // One row of the given kind in the current group.
    Setting_Key& Add(std::string name, Setting_Kind kind, Value_Of default_value, Place place, Check accepts = {}) {
        Setting_Key row;
        row.Name = std::move(name);
        row.Kind = kind;
        row.Switch = group_;
        row.Read_By = reader_;
        row.Kept_By_Set_Init_Setting = kept_;
        row.Default = std::move(default_value);
        row.Get = std::move(place.Get);
        row.Set = std::move(place.Set);
        row.Accepts = std::move(accepts);
        rows_.push_back(std::move(row));
        // The reference holds only until the next row is added, as the vector may then move its
        // rows. Callers that need extra fields must set them at once.
        return rows_.back();
    }
    Setting_Key& Boolean(std::string name, bool default_value, Place place) {
        return Add(std::move(name), Setting_Kind::Boolean, Fixed(default_value), std::move(place));
    }
    Setting_Key& Integer(std::string name, int16_t default_value, Place place, Check accepts = {}) {
        return Add(std::move(name), Setting_Kind::Integer, Fixed(default_value), std::move(place), std::move(accepts));
    }
    Setting_Key& Long(std::string name, int32_t default_value, Place place, Check accepts = {}) {
        return Add(std::move(name), Setting_Kind::Long, Fixed(default_value), std::move(place), std::move(accepts));
    }
    Setting_Key& Single(std::string name, float default_value, Place place, Check accepts = {}) {
        return Add(std::move(name), Setting_Kind::Single, Fixed(default_value), std::move(place), std::move(accepts));
    }
    Setting_Key& Text(std::string name, std::string default_value, Place place) {
        return Add(std::move(name), Setting_Kind::Text, Fixed(std::move(default_value)), std::move(place));
    }
    // A group switch's own key.
    Setting_Key& Switch(Reg_Switch sw, std::string name, bool default_value) {
        // The current group must be None when a switch is added. The row then belongs to no group,
        // while Own_Switch records the group it governs, so no switch can hide another.
        const auto member = Switch_Members[static_cast<std::size_t>(sw)];
        Setting_Key& row = Boolean(std::move(name), default_value, Global(member));
        row.Own_Switch = sw;
        return row;
    }

    // The rows that follow belong to this group, are read by this reader and
    // are, or are not, kept by the return to the defaults.
    void Group(Reg_Switch sw, Setting_Reader reader = Setting_Reader::Reg_GetSetting, bool kept = false) {
        // Arguments left out go back to the ordinary reader and to not kept; they do not carry
        // over from the call before.
        group_ = sw;
        reader_ = reader;
        kept_ = kept;
    }

    // Hands the rows over and leaves the builder without them, so it comes last.
    std::vector<Setting_Key> Take() { return std::move(rows_); }

private:
    std::vector<Setting_Key> rows_;
    Reg_Switch group_ = Reg_Switch::None;
    Setting_Reader reader_ = Setting_Reader::Reg_GetSetting;
    bool kept_ = false;
};

// Palette windows: visible (the check of its Display menu item), Top, Left,
// and for the explanation palette also Height and Width.
struct Palette_Row {
    // The head of the palette's key names: "coordinates_form" gives "coordinates_form_Visible",
    // "coordinates_form_Top" and "coordinates_form_Left".
    const char* Unit;
    Palette_Form Form;
    Menu_Item Display_Item;
    bool Visible;
    float Top;
    float Left;
};

// Adds Top before Left, and this order must stay: the Left check reads the form's Top and would
// otherwise judge the stored Left against an old height on the screen.
void Add_Palette(Table& t, const Palette_Row& p) {
    const std::string unit = p.Unit;
    t.Boolean(unit + "_Visible", p.Visible, Menu_Check(p.Display_Item));
    t.Single(unit + "_Top", p.Top, Palette_Measure(p.Form, Form_Measure::Top), Top_On_A_Screen(p.Form));
    t.Single(unit + "_Left", p.Left, Palette_Measure(p.Form, Form_Measure::Left), Left_On_A_Screen(p.Form));
}

void Add_Option_Boxes(Table& t, const char* key_head, std::initializer_list<int16_t> boxes) {
    int slot = 0;
    for (int16_t box : boxes) {
        // Keys count from 0 within each call, whatever the box numbers are: boxes 6, 7 and 8
        // become "OP_Circle_process_option0", "OP_Circle_process_option1" and
        // "OP_Circle_process_option2". Reordering a list would give a stored choice to a different
        // box.
        t.Integer(std::string(key_head) + std::to_string(slot++), 0, Option_Box(box), Option_Entry(box));
    }
}

// The eleven sound events: the key's word, the switch and file globals, the
// default switch, and the default file within the sound folder.
struct Sound_Row {
    // Used twice, as in "Button_Wave_SoundOn" and "Button_Wave_FileName".
    const char* Event;
    bool Definition::*SoundOn;
    std::string Definition::*FileName;
    bool Default_On;
    // Joined to the sound folder with a slash when the default is asked for, so it must not begin
    // with one.
    const char* File;
};

// The count must be raised together with a new row. A count larger than the rows given would leave
// entries with null names and null members, from which the table would still try to build keys.
const std::array<Sound_Row, 11> Sound_Events{{
    {"Marvok_Start", &Definition::Marvok_Start_Wave_SoundOn, &Definition::Marvok_Start_Wave_FileName, false,
     "Notify.wav"},
    // The end sound's default is the sound folder itself, so it stays off.
    {"Marvok_End", &Definition::Marvok_End_Wave_SoundOn, &Definition::Marvok_End_WaveFile_Name, false, ""},
    {"Button", &Definition::Button_Wave_SoundOn, &Definition::Button_Wave_FileName, true, "Office97/Tbarctrl.wav"},
    {"Select", &Definition::Select_Wave_SoundOn, &Definition::Select_Wave_FileName, true, "Office97/Plysel.wav"},
    {"SelectClear", &Definition::SelectClear_Wave_SoundOn, &Definition::SelectClear_Wave_FileName, true,
     "Office97/Clear.wav"},
    {"Delete", &Definition::Delete_Wave_SoundOn, &Definition::Delete_Wave_FileName, true, "Office97/Delete.wav"},
    {"Move", &Definition::Move_Wave_SoundOn, &Definition::Move_Wave_FileName, true, "Office97/Drop.wav"},
    {"Edit", &Definition::Edit_Wave_SoundOn, &Definition::Edit_Wave_FileName, true, "Office97/Group.wav"},
    {"Insert", &Definition::Insert_Wave_SoundOn, &Definition::Insert_Wave_FileName, true, "Office97/Insert.wav"},
    {"Complete", &Definition::Complete_Wave_SoundOn, &Definition::Complete_Wave_FileName, true,
     "Office97/Complete.wav"},
    {"Question", &Definition::Question_Wave_SoundOn, &Definition::Question_Wave_FileName, true, "Chimes.wav"},
}};

// The edit kinds' words in the edit adjustment keys.
const std::array<const char*, Edit_Kind_Count> Edit_Kind_Words{"Delete", "Move", "Modify", "Insert", "FileInsert"};

// Adds the rows in the order in which they take effect on each other, changing the group as it
// goes. Nothing here touches the program's state; only functions and defaults are recorded.
std::vector<Setting_Key> Build_Table() {
    Table t;
    const auto none = Reg_Switch::None;

    // ---- Start-up values (read by the splash window) ----------------------------------
    t.Group(none, Setting_Reader::Splash, true);
    // Written alone: 1 by a failed start, 0 at the end of every orderly run.
    t.Integer("Marvok_Terminate_Value", 0, Global(&Definition::Marvok_Terminate_Value)).Written_At_Exit = false;
    // The three version rows are marked as kept, so the return to the defaults does not put their
    // default of 0 in place of the stored version.
    t.Integer("Major", 0, Version_Number(Program_Major, &Definition::Stored_Major));
    t.Integer("Minor", 0, Version_Number(Program_Minor, &Definition::Stored_Minor));
    t.Integer("Revision", 0, Version_Number(Program_Revision, &Definition::Stored_Revision));
    t.Group(none, Setting_Reader::Splash, false);
    t.Integer("Marvok_Load_Warning_Value", 0, Global(&Definition::Marvok_Load_Warning_Value), In_Range(0, 1));

    // ---- Shortcut keys: key codes of the letters pressed with Ctrl (64: none) -----------
    t.Group(Reg_Switch::ShortCutKey);
    struct Shortcut {
        const char* Element;
        int16_t Default_Code;
    };
    // Takes the array as a generic argument because the shortcut arrays differ in length. The list
    // must follow the order of the array's elements and be no longer than the array, since the
    // position alone ties a key to its element.
    const auto shortcut_keys = [&](const char* array_word, auto member, std::initializer_list<Shortcut> elements) {
        std::size_t i = 0;
        for (const Shortcut& e : elements) {
            // "New" in the "File" list becomes "ShortCutKeyFile_New" with element 0 and default
            // 78, the code of N. Codes 65 to 90 are the letters A to Z, and 64 just below them is
            // the value for none.
            t.Integer(std::string("ShortCutKey") + array_word + "_" + e.Element, e.Default_Code,
                      Global_Element(member, i++), In_Range(64, 90));
        }
    };
    shortcut_keys("Focus", &Definition::ShortCutKeyFocus,
                  {{"MarvokForm", 81}, {"NumericalInputForm", 87}, {"OperationOptionForm", 69}});
    shortcut_keys("File", &Definition::ShortCutKeyFile, {{"New", 78}, {"Open", 79}, {"OverWrite", 83}, {"Save", 65}});
    shortcut_keys("Undo", &Definition::ShortCutKeyUndo, {{"Undo", 85}, {"Redo", 82}});
    shortcut_keys("EditSelect", &Definition::ShortCutKeyEditSelect, {{"Back", 67}, {"Clear", 86}, {"Ahead", 66}});
    shortcut_keys("Edit", &Definition::ShortCutKeyEdit,
                  {{"Delete", 64}, {"Move", 64}, {"Modify", 64}, {"Insert", 64}, {"FileInsert", 64}});
    shortcut_keys("DeleteBack", &Definition::ShortCutKeyDeleteBack, {{"DeleteBack", 68}});
    shortcut_keys("Operation", &Definition::ShortCutKeyOperation,
                  {{"NOPLine", 64}, {"OPLine", 64}, {"OPCircle", 64}, {"OPArcReverse", 64}, {"OPArcForward", 64},
                   {"OPLongCircle", 64}, {"OPTruthCircle", 64}, {"CodeDirect", 64}, {"ReferenceDirect", 64}});
    shortcut_keys("Trace", &Definition::ShortCutKeyTrace,
                  {{"Start", 70}, {"Back", 71}, {"Pause", 72}, {"Ahead", 74}, {"Play", 75}, {"End", 76}});

    // ---- Toolbar layout (section "Toolbar"), restored only while customising is allowed;
    // read here, just before the bars, on which it does not depend ----------------------
    t.Group(none, Setting_Reader::Reg_GetSetting, true);
    {
        // The layout is one text that the toolbar writes and restores itself; its content is not
        // examined here, so the row has no check.
        Setting_Key& layout = t.Text(Toolbar_Layout_Key, "",
                                     {[](const Definition&, Services& s) {
                                          return Setting_Value(s.Parent_Object->MarvokToolbar_Layout());
                                      },
                                      [](Definition&, Services& s, const Setting_Value& v) {
                                          s.Parent_Object->Restore_MarvokToolbar_Layout(std::get<std::string>(v));
                                      }});
        // Lookups match the section as well as the name, so this key is found only when the
        // toolbar section is asked for.
        layout.Section = Settings_Section_Toolbar;
        // Asked at the time of reading, so the answer follows the toolbar's state then, not its
        // state when the table was built.
        layout.Read_Allowed = [](const Definition&, Services& s) {
            return s.Parent_Object->MarvokToolbar_AllowCustomize();
        };
    }

    // ---- Bars: shown as their Display menu items' checks, docked top (1) or bottom (2) ----
    t.Group(Reg_Switch::CoolBar);
    t.Boolean("Toolbar_Visible", true, Bar_Shown_As_Check(Main_Bar::MarvokCoolBar, Menu_Item::Display_Toolbar));
    t.Integer("Toolbar_Align", 1, Bar_Edge(Main_Bar::MarvokCoolBar), In_Range(1, 2));
    t.Group(Reg_Switch::StatusBar);
    t.Boolean("Statusbar_Visible", true, Bar_Shown_As_Check(Main_Bar::MarvokStatusBar, Menu_Item::Display_Statusbar));
    t.Integer("Statusbar_Align", 2, Bar_Edge(Main_Bar::MarvokStatusBar), In_Range(1, 2));
    t.Group(Reg_Switch::HScrollbar);
    t.Integer("HScrollbar_Align", 2, Global(&Definition::HScrollbar_Align), In_Range(1, 2));
    t.Group(Reg_Switch::VScrollbar);
    t.Integer("VScrollbar_Align", 4, Global(&Definition::VScrollbar_Align), In_Range(3, 4));

    // ---- Palettes: Display menu check, position (and the explanation palette's size) ----
    t.Group(Reg_Switch::OperationArrangementsForm);
    Add_Palette(t, {"operation_arrangements_form", Palette_Form::Operation_Arrangements,
                    Menu_Item::Display_Operation_arrangements, false, 2220, 4365});
    // A height of 0 is accepted; the screen checks count such a window as 1 high.
    t.Single("operation_arrangements_form_Height", 2565,
             Palette_Measure(Palette_Form::Operation_Arrangements, Form_Measure::Height), Not_Below(0));
    t.Single("operation_arrangements_form_Width", 7500,
             Palette_Measure(Palette_Form::Operation_Arrangements, Form_Measure::Width), Not_Below(0));
    t.Group(Reg_Switch::CoordinatesForm);
    Add_Palette(t, {"coordinates_form", Palette_Form::Coordinates, Menu_Item::Display_Coordinates, false, 2220, 11895});
    t.Group(Reg_Switch::OperationOptionForm);
    Add_Palette(t, {"operation_option_form", Palette_Form::Operation_Option, Menu_Item::Display_Operation_option, true,
                    4065, 11895});

    // ---- Processing options: list indexes of the option palette's boxes ------------------
    t.Group(Reg_Switch::OPCircleProcessOption);
    Add_Option_Boxes(t, "OP_Circle_process_option", {6, 7, 8});
    t.Group(Reg_Switch::OPArcProcessOption);
    // Both arc directions share one group switch but have separate keys and boxes, each key ending
    // in 0 because its list holds one box.
    Add_Option_Boxes(t, "OP_Arc_Reverse_process_option", {9});
    Add_Option_Boxes(t, "OP_Arc_Forward_process_option", {12});
    t.Group(Reg_Switch::OPLongCircleProcessOption);
    Add_Option_Boxes(t, "OP_Long_Circle_process_option", {15, 16, 17});
    t.Group(Reg_Switch::OPTruthCircleProcessOption);
    Add_Option_Boxes(t, "OP_Truth_Circle_process_option", {18, 19});

    t.Group(Reg_Switch::NumericalInputForm);
    Add_Palette(t, {"numerical_input_form", Palette_Form::Numerical_Input, Menu_Item::Display_Numerical_input, true,
                    2220, 150});

    // ---- Work area ---------------------------------------------------------------------
    t.Group(Reg_Switch::WorkSize);
    // Negative sizes cannot be laid out; the layout clamps any other.
    t.Single("WorkSize_mm", 500, Global(&Definition::WorkSize_mm), Not_Below(0));
    t.Group(Reg_Switch::GridRate);
    // Each allowed rate is a power of two, so the exact comparison in the check holds for the
    // value parsed from the text.
    t.Single("GridRate", 1, Global(&Definition::GridRate), One_Of({1.0f, 0.5f, 0.25f, 0.125f}));
    t.Group(Reg_Switch::OriginCoordinates);
    // The coordinate is a member of a member, which a pointer to a Definition member cannot reach;
    // hence the pair of functions written out here and for Y.
    t.Single("Origin_mm_X", 30, {[](const Definition& d, Services&) { return Setting_Value(d.Origin_mm.X); },
                                 [](Definition& d, Services&, const Setting_Value& v) { d.Origin_mm.X = std::get<float>(v); }},
             Job_File_Value());
    t.Single("Origin_mm_Y", 20, {[](const Definition& d, Services&) { return Setting_Value(d.Origin_mm.Y); },
                                 [](Definition& d, Services&, const Setting_Value& v) { d.Origin_mm.Y = std::get<float>(v); }},
             Job_File_Value());

    // ---- Material: the Process menu's metal check, plastic the opposite ---------------
    t.Group(Reg_Switch::ProcessMetal);
    t.Boolean("Process_Metal", true,
              {Menu_Check(Menu_Item::Process_Metal).Get, [](Definition&, Services& s, const Setting_Value& v) {
                   // One key drives two menu items. Plastic is set from metal's check as the menu
                   // reports it after the change, so exactly one of the two is meant to be
                   // checked.
                   Parent_Object_Type& p = *s.Parent_Object;
                   p.Set_Menu_Checked(Menu_Item::Process_Metal, std::get<bool>(v));
                   p.Set_Menu_Checked(Menu_Item::Process_Plastic, !p.Menu_Checked(Menu_Item::Process_Metal));
               }});

    // ---- NC output ---------------------------------------------------------------------
    t.Group(Reg_Switch::ProcessStartEnd);
    t.Boolean("Process_Start_Load_from_mk3", false, Global(&Definition::Process_Start_Load_from_mk3));
    t.Boolean("Process_Start_Save_at_mk3", true, Global(&Definition::Process_Start_Save_at_mk3));
    t.Boolean("Process_Start_Write_at_nc", true, Global(&Definition::Process_Start_Write_at_nc));
    // One setting holds several blocks: the default has four, separated by CR LF. There is none
    // after the last, because the older job file's writer adds that line end itself.
    t.Text("Process_Start", "M66;\r\nG90;\r\nF500;\r\nG92X0.Y0.Z0.;", Global(&Definition::Process_Start));
    t.Boolean("Process_End_Load_from_mk3", false, Global(&Definition::Process_End_Load_from_mk3));
    t.Boolean("Process_End_Save_at_mk3", true, Global(&Definition::Process_End_Save_at_mk3));
    t.Boolean("Process_End_Write_at_nc", true, Global(&Definition::Process_End_Write_at_nc));
    t.Text("Process_End", "M75;\r\nM99;\r\nM67;\r\nM02;\r\n%;", Global(&Definition::Process_End));
    t.Group(Reg_Switch::BeamOnOff);
    t.Boolean("BeamONOFF_Load_from_mk3", false, Global(&Definition::BeamONOFF_Load_from_mk3));
    t.Boolean("BeamONOFF_Save_at_mk3", true, Global(&Definition::BeamONOFF_Save_at_mk3));
    t.Boolean("UseGCordAndSubProgramNoWithBeamOnOff", true, Global(&Definition::UseGCordAndSubProgramNoWithBeamOnOff));
    // The four beam codes are kept without their G word. The older job file puts G22 in front and
    // a semicolon behind, so L9100 becomes G22L9100; there.
    t.Text("MetalBeamON", "L9100", Global(&Definition::MetalBeamON));
    t.Text("MetalBeamOFF", "L9101", Global(&Definition::MetalBeamOFF));
    t.Text("PlasticBeamON", "L9105", Global(&Definition::PlasticBeamON));
    t.Text("PlasticBeamOFF", "L9106", Global(&Definition::PlasticBeamOFF));
    t.Group(Reg_Switch::SequenceNo);
    t.Text("SequenceNoWord", "N", Global(&Definition::SequenceNoWord));
    t.Boolean("WriteSequenceNo", false, Global(&Definition::WriteSequenceNo));
    t.Integer("SequenceNoPlace", 4, Global(&Definition::SequenceNoPlace), In_Range(0, 30));
    t.Group(Reg_Switch::ReferenceBlock);
    t.Text("ReferenceBlockWord", "(", Global(&Definition::ReferenceBlockWord));
    t.Group(Reg_Switch::BlockDelete);
    t.Text("BlockDeleteWord", "/", Global(&Definition::BlockDeleteWord));
    t.Group(Reg_Switch::AddSequenceNoToReferenceBlockAndBlockDelete);
    t.Boolean("AddSequenceNoToReferenceBlock", false, Global(&Definition::AddSequenceNoToReferenceBlock));
    t.Boolean("AddSequenceNoToBlockDelete", true, Global(&Definition::AddSequenceNoToBlockDelete));

    // ---- Code tables: the built-in entries only; higher entries are never stored ---------
    t.Group(Reg_Switch::GCordMCord);
    // The last index is included in the loop. The number in the key is also the index in both the
    // built-in table and the live one, so inserting an entry in the middle of the built-in table
    // would shift the meaning of keys already stored.
    for (int16_t n = 0; n <= Default_GCord_Table_Last_Index; ++n) {
        t.Text("GCord_" + std::to_string(n), Default_GCord_Table[static_cast<std::size_t>(n)].Word,
               Global_Element(&Definition::GCord_Table, static_cast<std::size_t>(n)));
    }
    for (int16_t n = 0; n <= Default_MCord_Table_Last_Index; ++n) {
        t.Text("MCord_" + std::to_string(n), Default_MCord_Table[static_cast<std::size_t>(n)].Word,
               Global_Element(&Definition::MCord_Table, static_cast<std::size_t>(n)));
    }

    // ---- Edit adjustment, per edit kind ----------------------------------------------------
    t.Group(Reg_Switch::EditDatails);
    // Only deletion has this adjustment, hence one row outside the loop over the edit kinds.
    t.Integer("EditDeleteAdjust_code_Delete", 0, Global_Element(&Definition::EditDeleteAdjust_code, 0), In_Range(0, 1));
    // The position k picks both the word in the key and the element of each array, so the words
    // must stay in the order of the edit kinds.
    for (std::size_t k = 0; k < Edit_Kind_Count; ++k) {
        const std::string word = Edit_Kind_Words[k];
        // Delete, Move and Modify, k from 0 to 2, start with 2; Insert and FileInsert, 3 and 4,
        // start with 1. The end point and the start point of a kind share this default.
        const int16_t adjust = k <= 2 ? 2 : 1;
        t.Integer("EditEndPointAdjust_code_" + word, adjust, Global_Element(&Definition::EditEndPointAdjust_code, k),
                  In_Range(0, 2));
        t.Integer("EditStartPointAdjust_code_" + word, adjust,
                  Global_Element(&Definition::EditStartPointAdjust_code, k), In_Range(0, 2));
        t.Integer("EditGroup_code_" + word, 1, Global_Element(&Definition::EditGroup_code, k), In_Range(0, 1));
    }

    // ---- Trace playback ----------------------------------------------------------------------
    t.Group(Reg_Switch::Trace);
    t.Integer("TraceGroup_code", 0, Global(&Definition::TraceGroup_code), In_Range(0, 1));
    t.Integer("TraceSpeed_value", 1000, Global(&Definition::TraceSpeed_value), In_Range(100, 2100));
    t.Integer("TraceBackGroup_code", 0, Global(&Definition::TraceBackGroup_code), In_Range(0, 1));
    t.Integer("TraceAheadGroup_code", 0, Global(&Definition::TraceAheadGroup_code), In_Range(0, 1));

    // ---- Drawing: grid display and colours (0x00BBGGRR) -------------------------------------
    t.Group(Reg_Switch::GraphDrawColor);
    t.Integer("Details_Option_Graph_Display", 1, Global(&Definition::Details_Option_Graph_Display), In_Range(0, 2));
    const auto colour = [&](const char* name, int32_t default_colour, int32_t Definition::*member) {
        // A colour needs 24 bits and so a Long. Blue is the highest byte: 0xFF0000 is pure blue,
        // not red. The range refuses negative values and anything with a bit set above the three
        // colour bytes.
        t.Long(name, default_colour, Global(member), In_Range(0, 0xFFFFFF));
    };
    colour("GraphBackColor", 0xFFFFFF, &Definition::GraphBackColor);
    colour("GridColor1", 0xFFFFC0, &Definition::GridColor1);
    colour("GridColor5", 0xFFFF80, &Definition::GridColor5);
    colour("GridColor10", 0xFFFF40, &Definition::GridColor10);
    colour("OriginColor", 0xFF0000, &Definition::OriginColor);
    colour("NOPColor", 0x707080, &Definition::NOPColor);
    colour("OPColor", 0xFFFF00, &Definition::OPColor);
    colour("SelectedColor", 0xFF2F20, &Definition::SelectedColor);
    colour("CenterLineColor", 0x10FF00, &Definition::CenterLineColor);
    colour("AssistLineColor", 0x108000, &Definition::AssistLineColor);

    // ---- Origin dialog's remembered choices ---------------------------------------------------
    t.Group(Reg_Switch::OriginSetting);
    t.Integer("Origin_MoveSet", 1, Global(&Definition::Origin_MoveSet), In_Range(0, 1));
    t.Integer("Origin_DisplacementCoordinatesSet", 0, Global(&Definition::Origin_DisplacementCoordinatesSet),
              In_Range(0, 1));

    // ---- Reference-line display, edit confirmation, backup, logs -----------------------------
    t.Group(Reg_Switch::DisplayBasicLine);
    // The value is read from the window's property but applied through its setter. The general
    // Property pair would write the member directly and pass the setter by.
    t.Integer("DisplayBasicLine", 2,
              {[](const Definition&, Services& s) { return Setting_Value(s.Parent_Object->DisplayBasicLine); },
               [](Definition&, Services& s, const Setting_Value& v) {
                   s.Parent_Object->Set_DisplayBasicLine(std::get<int16_t>(v));
               }},
              In_Range(0, 2));
    t.Group(Reg_Switch::MakeSureMessage);
    // The menu check is the setting itself, so a change made in the menu is what gets stored.
    t.Boolean("MakeSureMessage", true, Menu_Check(Menu_Item::Option_Make_sure_Display));
    t.Group(Reg_Switch::AutoBackUp);
    t.Boolean("AutoBackUp", true, Property(&Parent_Object_Type::AutoBackUp));
    t.Integer("AutoBackUpTime", 3, Property(&Parent_Object_Type::AutoBackUpTime), In_Range(0, 30));
    t.Group(Reg_Switch::LogFile);
    t.Boolean("LogFile", false, Checked_As(Property(&Parent_Object_Type::LogFileWrite), Menu_Item::Tools_WriteLogFile));
    // Hands this log setting to the initialisation, while the ordinary log above stays with the
    // general reader. The value is not marked as kept, although its group switch at the end of the
    // table is.
    t.Group(Reg_Switch::ManagementLogFile, Setting_Reader::Initialisation);
    t.Boolean("ManagementLogFile", false,
              Checked_As(Global(&Definition::ManagementLogFile), Menu_Item::Tools_WriteManagementLogFile));

    // ---- Sounds (read by the initialisation; the return to the defaults keeps them) -----------
    t.Group(Reg_Switch::Sound, Setting_Reader::Initialisation, true);
    t.Boolean("Sound", true, Checked_As(Property(&Parent_Object_Type::SoundOn), Menu_Item::Option_Sound));
    t.Group(Reg_Switch::SoundFile, Setting_Reader::Initialisation, true);
    // All the sound switches come first and all the file names after them, in two passes, so the
    // rows of one event do not stand together.
    for (const Sound_Row& e : Sound_Events) {
        t.Boolean(std::string(e.Event) + "_Wave_SoundOn", e.Default_On, Global(e.SoundOn));
    }
    for (const Sound_Row& e : Sound_Events) {
        // The default files are those that come with the program, in its sound folder.
        t.Add(std::string(e.Event) + "_Wave_FileName", Setting_Kind::Text,
              [file = std::string(e.File)](const Definition& d, Services&) {
                  // Worked out when the default is asked for, so WaveFile_Path must have been set
                  // by then. With the folder "wave", the file "Chimes.wav" gives
                  // "wave/Chimes.wav".
                  return Setting_Value(d.WaveFile_Path + "/" + file);
              },
              Global(e.FileName));
    }

    // ---- Behaviour switches (always read) ------------------------------------------------------
    t.Group(none);
    // These rows belong to no group, so no group switch governs them. Each value is a plain
    // property of the main window, and applying it changes nothing else.
    const auto behaviour = [&](const char* name, bool default_value, bool Parent_Object_Type::*member) {
        t.Boolean(name, default_value, Property(member));
    };
    behaviour("AllowCoolBarAlignLeftRight", false, &Parent_Object_Type::AllowCoolBarAlignLeftRight);
    behaviour("AllowStatusBarAlignLeftRight", false, &Parent_Object_Type::AllowStatusBarAlignLeftRight);
    behaviour("SaveFormDisplayPosition", true, &Parent_Object_Type::SaveFormDisplayPosition);
    behaviour("ComboAutomaticDropDown_by_GotFocus_Support", false,
              &Parent_Object_Type::ComboAutomaticDropDown_by_GotFocus_Support);
    behaviour("MoveFocus_by_ReturnKey_Support", true, &Parent_Object_Type::MoveFocus_by_ReturnKey_Support);
    behaviour("UndoValue_by_EscKey_Support", true, &Parent_Object_Type::UndoValue_by_EscKey_Support);
    behaviour("NumericalInputForm_Key_Support", false, &Parent_Object_Type::NumericalInputForm_Key_Support);
    behaviour("ClearValue_by_GotFocus_Support", false, &Parent_Object_Type::ClearValue_by_GotFocus_Support);
    behaviour("ClearValue_by_AnyKey_after_GotFocus_Support", false,
              &Parent_Object_Type::ClearValue_by_AnyKey_after_GotFocus_Support);
    behaviour("SameValue_by_GotFocus_Support", true, &Parent_Object_Type::SameValue_by_GotFocus_Support);
    behaviour("CircleCenter_NotChange_Support", true, &Parent_Object_Type::CircleCenter_NotChange_Support);
    // The key keeps the operator's choice, not the effective switch.
    behaviour("NumericalInputForm_AlwaysSetFocus_Support", false,
              &Parent_Object_Type::NumericalInputForm_AlwaysSetFocus_Support_Base);
    behaviour("AdjustScrollBarValue_Support", false, &Parent_Object_Type::AdjustScrollBarValue_Support);
    behaviour("ShowHint_Support", false, &Parent_Object_Type::ShowHint_Support);
    behaviour("Max_WorkSize_2000mm_Support", false, &Parent_Object_Type::Max_WorkSize_2000mm_Support);

    // ---- Recording at exit; the end command without recording follows it ----------------------
    t.Boolean("Quit_Reg_Save", true, {Global(&Definition::Quit_Reg_Save).Get,
                                      [](Definition& d, Services& s, const Setting_Value& v) {
                                          // The global is set first because both menu calls below
                                          // read it. True enables the command that ends without
                                          // recording and clears its check; False disables the
                                          // command and checks it.
                                          d.Quit_Reg_Save = std::get<bool>(v);
                                          s.Parent_Object->Set_Menu_Enabled(Menu_Item::File_End_RegNoSave, d.Quit_Reg_Save);
                                          s.Parent_Object->Set_Menu_Checked(Menu_Item::File_End_RegNoSave, !d.Quit_Reg_Save);
                                      }});
    // The splash window reads this one value, so the reader changes for a single row and the next
    // Group call puts it back.
    t.Group(none, Setting_Reader::Splash);
    t.Boolean("Initial_Reg_Get", true, Global(&Definition::Initial_Reg_Get));

    // ---- Group switches, in their fixed order ----------------------------------------------------
    t.Group(none);
    // A new group needs a row here and its member in Switch_Members at the position of its
    // enumerator; the member is found by that position alone, so a shifted list would tie keys to
    // the wrong switches.
    t.Switch(Reg_Switch::ShortCutKey, "Reg_ShortCutKey", true);
    t.Switch(Reg_Switch::CoolBar, "Reg_CoolBar", true);
    t.Switch(Reg_Switch::StatusBar, "Reg_StatusBar", true);
    t.Switch(Reg_Switch::HScrollbar, "Reg_HScrollbar", true);
    t.Switch(Reg_Switch::VScrollbar, "Reg_VScrollbar", true);
    t.Switch(Reg_Switch::NumericalInputForm, "Reg_NumericalInputForm", true);
    t.Switch(Reg_Switch::OperationOptionForm, "Reg_OperationOptionForm", true);
    t.Switch(Reg_Switch::CoordinatesForm, "Reg_CoordinatesForm", true);
    t.Switch(Reg_Switch::OperationArrangementsForm, "Reg_OperationArrangementsForm", true);
    t.Switch(Reg_Switch::OPCircleProcessOption, "Reg_OPCircleProcessOption", true);
    t.Switch(Reg_Switch::OPArcProcessOption, "Reg_OPArcProcessOption", true);
    t.Switch(Reg_Switch::OPLongCircleProcessOption, "Reg_OPLongCircleProcessOption", true);
    t.Switch(Reg_Switch::OPTruthCircleProcessOption, "Reg_OPTruthCircleProcessOption", true);
    t.Switch(Reg_Switch::GridRate, "Reg_GridRate", false);
    t.Switch(Reg_Switch::WorkSize, "Reg_WorkSize", false);
    t.Switch(Reg_Switch::OriginCoordinates, "Reg_OriginCoordinates", false);
    t.Switch(Reg_Switch::ProcessMetal, "Reg_ProcessMetal", true);
    t.Switch(Reg_Switch::ProcessStartEnd, "Reg_ProcessStartEnd", true);
    t.Switch(Reg_Switch::BeamOnOff, "Reg_BeamOnOff", true);
    t.Switch(Reg_Switch::SequenceNo, "Reg_SequenceNo", true);
    t.Switch(Reg_Switch::ReferenceBlock, "Reg_ReferenceBlock", true);
    t.Switch(Reg_Switch::BlockDelete, "Reg_BlockDelete", true);
    // Kept by the return to the defaults; a store without it reads as off,
    // so the two numbering settings it governs start as False and True.
    t.Switch(Reg_Switch::AddSequenceNoToReferenceBlockAndBlockDelete,
             "Reg_AddSequenceNoToReferenceBlockAndBlockDelete", false)
        .Kept_By_Set_Init_Setting = true;
    t.Switch(Reg_Switch::GCordMCord, "Reg_GCordMCord", true);
    t.Switch(Reg_Switch::EditDatails, "Reg_EditDatails", true);
    t.Switch(Reg_Switch::Trace, "Reg_Trace", true);
    t.Switch(Reg_Switch::GraphDrawColor, "Reg_GraphDrawColor", true);
    t.Switch(Reg_Switch::MakeSureMessage, "Reg_MakeSureMessage", true);
    // The sound and trace-log switches are read by the initialisation, before
    // the settings they govern, and kept by the return to the defaults.
    t.Group(none, Setting_Reader::Initialisation, true);
    t.Switch(Reg_Switch::Sound, "Reg_Sound", true);
    t.Switch(Reg_Switch::SoundFile, "Reg_SoundFile", true);
    // Goes back to the ordinary reader and to rows that are not kept. Without it the four switches
    // that follow would be left to the initialisation and would survive the return to the
    // defaults.
    t.Group(none);
    t.Switch(Reg_Switch::DisplayBasicLine, "Reg_DisplayBasicLine", true);
    t.Switch(Reg_Switch::OriginSetting, "Reg_OriginSetting", true);
    t.Switch(Reg_Switch::AutoBackUp, "Reg_AutoBackUp", true);
    t.Switch(Reg_Switch::LogFile, "Reg_LogFile", false);
    t.Group(none, Setting_Reader::Initialisation, true);
    t.Switch(Reg_Switch::ManagementLogFile, "Reg_ManagementLogFile", false);

    return t.Take();
}

}  // namespace

// Gives the switch itself, so the caller can assign through it. The argument must not be None: its
// entry is a null member pointer, and using that is undefined.
bool& Reg_Switch_Value(Definition& d, Reg_Switch sw) {
    return d.*Switch_Members[static_cast<std::size_t>(sw)];
}

bool Reg_Switch_Value(const Definition& d, Reg_Switch sw) {
    return d.*Switch_Members[static_cast<std::size_t>(sw)];
}

const std::vector<Setting_Key>& Setting_Keys() {
    // Built on the first call, which C++ guarantees happens once even with several threads, and
    // never changed afterwards. References and pointers to its rows therefore stay valid until the
    // program ends.
    static const std::vector<Setting_Key> table = Build_Table();
    return table;
}

// Searches from the start and returns the first row whose name and section both match exactly,
// letter case included. An unknown key gives a null pointer, which the caller must test for. The
// row belongs to the table and must not be deleted.
const Setting_Key* Find_Setting_Key(std::string_view name, std::string_view section) {
    for (const Setting_Key& row : Setting_Keys()) {
        if (row.Name == name && section == row.Section) return &row;
    }
    return nullptr;
}

}  // namespace marvok
