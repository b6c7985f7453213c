/*
 * Checks the details dialog model, whose tabs edit the bars and scroll bars, the colours with
 * their sample picture, and the shortcut keys. A test prepares the settings in env, loads a model
 * through Open, changes controls and then ends the dialog. The model works on its own values until
 * OK writes them to the Definition and the main window; Cancel and the close box drop them.
 * Setting_Changed_Flag carries the result to the opener, which lays the main window out again when
 * it is set. Sounds, messages, tool tips and drawn figures are recorded by the fakes, so tests
 * empty those lists before the step they measure.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/shortcut_dispatcher.h"
#include "options/details_option.h"
#include "support/fake_dialog_form.h"
#include "support/fakes.h"
#include "support/recording_surface.h"

namespace marvok {
namespace {

using testing::Fake_Dialog_Form;
using testing::Recorded_Figure;
using testing::Recording_Surface;
using testing::Test_Env;
using C = Colour_Component;
using K = Colour_Key;

const std::string Button_Wave = std::string(MARVOK_TEST_SHARE_DIR) + "/Media/Office97/Tbarctrl.wav";

// Combo positions of the letters.
int Pos(char letter) { return letter - 'A' + 1; }

// Index of a combo in walk order: group `table`, element `element`.
int Key_Index(const std::string& table, int element) {
    // The index is the number of keys in the groups before the table, plus the element. The
    // element is not checked against the group's size, and an unknown table name gives -1.
    int i = 0;
    for (const Shortcut_Key_Group& g : Shortcut_Key_Groups()) {
        if (table == g.Table) return i + element;
        i += static_cast<int>(g.Keys.size());
    }
    return -1;
}

class Details : public ::testing::Test {
protected:
    // Sound is off by default, so a test that counts sounds switches it on itself. Both bars start
    // as shown, which makes hiding one a real change.
    Details() {
        env.Parent.SoundOn = false;
        env.d().Button_Wave_FileName = Button_Wave;
        env.Sound.Ends_At_Once = true;
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, true);
        env.Parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, true);
    }
    // The surface and the tab are set before loading. The recorder and env are kept from one
    // opening to the next, so their lists still hold what an earlier model left there.
    Details_Option_Model& Open(int tab = 0) {
        model = std::make_unique<Details_Option_Model>(env.d(), env.S);
        model->Set_Sample_Surface(&picture);
        model->Set_Tab(tab);
        model->Form_Load(form);
        return *model;
    }
    // A full redraw of the sample starts by clearing the background, so the number of clears is
    // the number of full redraws. Overlay strokes alone add nothing to it.
    int Clears() const {
        return static_cast<int>(std::count_if(picture.Figures.begin(), picture.Figures.end(),
                                              [](const Recorded_Figure& f) { return f.Figure == Recorded_Figure::Clear; }));
    }
    Test_Env env;
    Fake_Dialog_Form form;
    Recording_Surface picture;
    std::unique_ptr<Details_Option_Model> model;
};

// ---- Tab 0: bars and scroll bars ---------------------------------------------------------------

TEST_F(Details, AHiddenCoolBarDisablesItsDockingUntilShownAndLeftRightStayOff) {
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, false);
    env.Parent.AllowCoolBarAlignLeftRight = true;
    env.Parent.AllowStatusBarAlignLeftRight = true;
    Open();
    // The reference is read again after Select_Paste below, so Bar has to return the live state
    // and not a copy.
    const auto& cool = model->Bar(Main_Bar::MarvokCoolBar);
    // Paste 1 stands for hidden and 0 for shown. The stored docking side is still displayed while
    // its options are disabled.
    EXPECT_EQ(cool.Paste, 1);
    EXPECT_EQ(cool.Align, 1);
    EXPECT_FALSE(cool.Frame_Enabled);
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(cool.Align_Enabled[i]) << i;

    model->Select_Paste(Main_Bar::MarvokCoolBar, 0);
    EXPECT_TRUE(cool.Frame_Enabled);
    EXPECT_TRUE(cool.Align_Enabled[1]);
    EXPECT_TRUE(cool.Align_Enabled[2]);
    // The main window lays bars out only at the top or the bottom: left and
    // right stay off although the behaviour switches allow them.
    EXPECT_FALSE(cool.Align_Enabled[3]);
    EXPECT_FALSE(cool.Align_Enabled[4]);
    const auto& status = model->Bar(Main_Bar::MarvokStatusBar);
    EXPECT_TRUE(status.Frame_Enabled);
    EXPECT_FALSE(status.Align_Enabled[3]);
}

TEST_F(Details, DefaultsOnTabZeroShowBothBarsDockedTopAndBottom) {
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Toolbar, false);
    env.Parent.Set_Menu_Checked(Menu_Item::Display_Statusbar, false);
    // The start values differ from the defaults, so a control that the defaults button left out
    // would fail its check.
    env.Parent.Set_Bar_Align(Main_Bar::MarvokCoolBar, 2);
    env.Parent.Set_Bar_Align(Main_Bar::MarvokStatusBar, 1);
    env.d().HScrollbar_Align = 1;
    env.d().VScrollbar_Align = 3;
    Open(0);
    model->cmdFixed_Click();
    const auto& status = model->Bar(Main_Bar::MarvokStatusBar);
    EXPECT_EQ(model->Bar(Main_Bar::MarvokCoolBar).Paste, 0);
    EXPECT_EQ(model->Bar(Main_Bar::MarvokCoolBar).Align, 1);
    EXPECT_EQ(status.Paste, 0);
    EXPECT_EQ(status.Align, 2);
    EXPECT_TRUE(status.Align_Enabled[2]);
    EXPECT_FALSE(status.Align_Enabled[3]);
    EXPECT_FALSE(status.Align_Enabled[4]);
    EXPECT_EQ(model->optHScrollbarAlign(), 2);
    EXPECT_EQ(model->optVScrollbarAlign(), 4);
    // Nothing is written before OK.
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Toolbar));
    EXPECT_EQ(env.d().HScrollbar_Align, 1);
}

TEST_F(Details, ValuesNoControlStandsForShowNothingSelectedAndOKKeepsThem) {
    env.Parent.Set_Bar_Align(Main_Bar::MarvokCoolBar, 7);
    env.d().HScrollbar_Align = 0;
    env.d().VScrollbar_Align = 9;
    env.d().Details_Option_Graph_Display = 5;
    env.d().TraceGroup_code = 3;
    env.d().TraceSpeed_value = 50;
    env.d().ShortCutKeyUndo[0] = 20;
    Open();
    // -1 means that no option is selected. OK has to leave such a setting alone, since writing a
    // position back would replace the stored 7 with a value nobody chose.
    EXPECT_EQ(model->Bar(Main_Bar::MarvokCoolBar).Align, -1);
    EXPECT_EQ(model->optHScrollbarAlign(), -1);
    EXPECT_EQ(model->optVScrollbarAlign(), -1);
    EXPECT_EQ(model->combo_Graph_ListIndex(), -1);
    EXPECT_EQ(model->optTraceGroup(), -1);
    // Code 20 lies below 64, the code for no key, so no entry of the combo matches it. The result
    // is -1 and not 0, because 0 would mean that the operator chose no key.
    EXPECT_EQ(model->Key_Position(Key_Index("ShortCutKeyUndo", 0)), -1);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(env.Parent.Bar_Align(Main_Bar::MarvokCoolBar), 7);
    EXPECT_EQ(env.d().HScrollbar_Align, 0);
    EXPECT_EQ(env.d().VScrollbar_Align, 9);
    EXPECT_EQ(env.d().Details_Option_Graph_Display, 5);
    EXPECT_EQ(env.d().TraceGroup_code, 3);
    EXPECT_EQ(env.d().TraceSpeed_value, 50);
    EXPECT_EQ(env.d().ShortCutKeyUndo[0], 20);
    // An OK without any edit must not ask the main window for a new layout.
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

// ---- The closing tells the main window whether to lay itself out again ------------------------

struct Change_Case {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* Name;
    std::function<void(Details_Option_Model&)> Change;
    // This must be false on the untouched settings, because the Cancel test uses the same check to
    // prove that nothing was written. A new case therefore has to change a value away from its
    // starting one.
    std::function<bool(Test_Env&)> Committed;
    // True when the change touches something the main window displays, which OK then reports
    // through Setting_Changed_Flag.
    bool Relayout;
};

// WithParamInterface is used because Details already derives from Test; TestWithParam would bring
// in a second Test base.
class Details_Change : public Details, public ::testing::WithParamInterface<Change_Case> {};

TEST_P(Details_Change, OKCommitsAndFlagsOnlyWhatTheMainWindowShows) {
    const Change_Case& c = GetParam();
    // The flag starts raised, so the cases without a new layout prove that OK clears it and does
    // not just leave it alone.
    env.d().Setting_Changed_Flag = true;
    Open();
    c.Change(*model);
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_TRUE(c.Committed(env));
    EXPECT_EQ(env.d().Setting_Changed_Flag, c.Relayout);
    EXPECT_TRUE(model->OK_Pressed_Flag());
}

TEST_P(Details_Change, CancelCommitsNothingAndClearsTheFlag) {
    const Change_Case& c = GetParam();
    env.d().Setting_Changed_Flag = true;
    Open();
    c.Change(*model);
    model->cmdCancel_Click(form);
    EXPECT_FALSE(c.Committed(env));
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
    // The next opening shows the settings as they stand.
    Open();
    // An OK without edits on the new model would write any cancelled value that had survived, so
    // this catches leftovers that the first check cannot see.
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_FALSE(c.Committed(env));
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
}

// Trace settings and keys need no new layout, while colours, the grid mode, bars and scroll bars
// do. Colours hold blue, green and red from the high byte to the low one: setting red to 1 in the
// OneColour case gives 0x108001, with blue 0x10 and green 0x80 unchanged.
INSTANTIATE_TEST_SUITE_P(
    Details, Details_Change,
    ::testing::Values(
        Change_Case{"TraceSpeedOnly", [](Details_Option_Model& m) { m.Set_sliderTraceSpeed(1500); },
                    [](Test_Env& e) { return e.d().TraceSpeed_value == 1500; }, false},
        Change_Case{"TraceCodes", [](Details_Option_Model& m) {
                        m.Select_optTraceGroup(1);
                        m.Select_optTraceBackGroup(1);
                        m.Select_optTraceAheadGroup(1);
                    },
                    [](Test_Env& e) {
                        return e.d().TraceGroup_code == 1 && e.d().TraceBackGroup_code == 1 &&
                               e.d().TraceAheadGroup_code == 1;
                    },
                    false},
        Change_Case{"KeysOnly", [](Details_Option_Model& m) { m.Set_Key_Position(Key_Index("ShortCutKeyUndo", 0), Pos('Z')); },
                    [](Test_Env& e) { return e.d().ShortCutKeyUndo[0] == 'Z'; }, false},
        Change_Case{"OneColour", [](Details_Option_Model& m) { m.Set_Scroll_Value(K::Assist, C::Red, 1); },
                    [](Test_Env& e) { return e.d().AssistLineColor == 0x108001; }, true},
        Change_Case{"GridMode", [](Details_Option_Model& m) { m.Set_combo_Graph_ListIndex(2); },
                    [](Test_Env& e) { return e.d().Details_Option_Graph_Display == 2; }, true},
        Change_Case{"CoolBarHidden", [](Details_Option_Model& m) { m.Select_Paste(Main_Bar::MarvokCoolBar, 1); },
                    [](Test_Env& e) { return !e.Parent.Menu_Checked(Menu_Item::Display_Toolbar); }, true},
        Change_Case{"StatusBarOnTop", [](Details_Option_Model& m) { m.Select_Align(Main_Bar::MarvokStatusBar, 1); },
                    [](Test_Env& e) { return e.Parent.Bar_Align(Main_Bar::MarvokStatusBar) == 1; }, true},
        Change_Case{"ScrollBarSides", [](Details_Option_Model& m) {
                        m.Select_optHScrollbarAlign(1);
                        m.Select_optVScrollbarAlign(3);
                    },
                    [](Test_Env& e) { return e.d().HScrollbar_Align == 1 && e.d().VScrollbar_Align == 3; }, true}),
    [](const ::testing::TestParamInfo<Change_Case>& info) { return std::string(info.param.Name); });

TEST_F(Details, TheCloseBoxCommitsNothingAndClearsTheFlag) {
    env.d().Setting_Changed_Flag = true;
    // A hint is left standing on purpose, so that the empty text at the end shows that closing
    // removes it.
    env.Tool_Tip.Text = "補助線";
    Open();
    model->Set_Scroll_Value(K::Back, C::Red, 0);
    model->Form_Unload(form);
    // The edit would have made the background 0xFFFF00; the stored white shows that it was
    // dropped.
    EXPECT_EQ(env.d().GraphBackColor, 0xFFFFFF);
    EXPECT_FALSE(env.d().Setting_Changed_Flag);
    EXPECT_EQ(env.Tool_Tip.Text, "");
}

TEST_F(Details, TheOpenerSetsTheGridListAndRelaysOutOnlyWhenFlagged) {
    // The fake takes the place of the real dialog and records which tab was asked for.
    env.S.Option_Dialogs = &env.Option_Dialogs;
    env.d().Details_Option_Graph_Display = 2;
    env.d().Setting_Changed_Flag = false;
    Show_Details_Option(env.d(), env.S, 1);
    EXPECT_EQ(env.Option_Dialogs.Calls, (std::vector<std::string>{"Show_Details_Option(1)"}));
    EXPECT_EQ(env.Parent.ComboDisplayGraphMethod_ListIndex(), 2);
    EXPECT_TRUE(env.Parent.Calls.empty());
    // The callback raises the flag while the dialog is open, as an OK with a visible change would,
    // and the opener must then answer with one Form_Resize.
    env.Option_Dialogs.On_Show = [this](const std::string&) { env.d().Setting_Changed_Flag = true; };
    Show_Details_Option(env.d(), env.S, 0);
    EXPECT_EQ(env.Parent.Calls, (std::vector<std::string>{"Form_Resize"}));
}

// ---- Tab 1: colours -------------------------------------------------------------------------------

TEST_F(Details, TheWorkingColourFF2F20SitsOnItsBarsAsBlueGreenRed) {
    env.d().SelectedColor = 0xFF2F20;
    Open(1);
    // The high byte is blue, 0xFF = 255, the middle one green, 0x2F = 47, and the low one red,
    // 0x20 = 32.
    EXPECT_EQ(model->Scroll_Value(K::Selected, C::Blue), 255);
    EXPECT_EQ(model->Scroll_Value(K::Selected, C::Green), 47);
    EXPECT_EQ(model->Scroll_Value(K::Selected, C::Red), 32);
    EXPECT_EQ(model->Value_Caption(K::Selected, C::Green), "2F");
}

TEST_F(Details, BarsComposeTheirColourAndCaptionTwoHexDigits) {
    Open(1);
    model->Set_Scroll_Value(K::Back, C::Red, 0);
    // 16776960 is 0xFFFF00: white with its red bar at 0, which empties the low byte.
    EXPECT_EQ(model->Working_Color(K::Back), 16776960);
    EXPECT_EQ(model->Value_Caption(K::Back, C::Red), "00");
    // One-digit values get a leading zero, as 10 becomes "0A", so a caption has two digits in
    // upper case.
    const struct {
        int Value;
        const char* Caption;
    } cases[] = {{10, "0A"}, {255, "FF"}, {0, "00"}};
    for (const auto& c : cases) {
        model->Set_Scroll_Value(K::Operation, C::Green, c.Value);
        EXPECT_EQ(model->Value_Caption(K::Operation, C::Green), c.Caption) << c.Value;
    }
}

TEST_F(Details, DefaultsOnTabOneThenCancelChangeNoColour) {
    env.d().GraphBackColor = 0x123456;
    env.d().Details_Option_Graph_Display = 0;
    Open(1);
    model->cmdFixed_Click();
    // The defaults reach the model's working values only, which is why Cancel can still drop them.
    EXPECT_EQ(model->Working_Color(K::Back), 0xFFFFFF);
    EXPECT_EQ(model->combo_Graph_ListIndex(), 1);
    model->cmdCancel_Click(form);
    EXPECT_EQ(env.d().GraphBackColor, 0x123456);
    EXPECT_EQ(env.d().Details_Option_Graph_Display, 0);
}

TEST_F(Details, DefaultsOnTabOneDrawTheSampleOnceAndSoundPerChangedBar) {
    env.Parent.SoundOn = true;
    env.d().GraphBackColor = 0x000000;  // three bars change
    // The default is 0xFFFFC0, so only the red bar moves, by one step.
    env.d().GridColor1 = 0xFFFFC1;      // one bar changes
    Open(1);
    picture.Figures.clear();
    env.Sound.Played.clear();
    model->cmdFixed_Click();
    // Four bars move, yet the picture is redrawn once: the button must hold back the redraw that a
    // single bar would cause.
    EXPECT_EQ(Clears(), 1);
    // The button's own sound, then one per bar that moved.
    EXPECT_EQ(env.Sound.Played.size(), 1u + 3u + 1u);
    EXPECT_EQ(model->Value_Caption(K::Back, C::Blue), "FF");
}

TEST_F(Details, ANoSoundSwitchSilencesTheBarsButCaptionAndSampleFollow) {
    // Either switch alone is enough to silence the bars, so each is turned off in its own pass.
    for (const auto& [main_on, button_on] : {std::pair{false, true}, std::pair{true, false}}) {
        env.Parent.SoundOn = main_on;
        env.d().Button_Wave_SoundOn = button_on;
        // Opening again drops the value set in the pass before. Without it the second pass would
        // set the bar to 0x21 where it already stands.
        Open(1);
        env.Sound.Played.clear();
        picture.Figures.clear();
        model->Set_Scroll_Value(K::Origin, C::Green, 0x21);
        EXPECT_TRUE(env.Sound.Played.empty());
        EXPECT_EQ(model->Value_Caption(K::Origin, C::Green), "21");
        // The origin cross belongs to the base picture, so changing its colour redraws the whole
        // sample.
        EXPECT_EQ(Clears(), 1);
    }
    env.Parent.SoundOn = true;
    env.d().Button_Wave_SoundOn = true;
    Open(1);
    env.Sound.Played.clear();
    model->Set_Scroll_Value(K::Origin, C::Green, 0x22);
    EXPECT_EQ(env.Sound.Played, (std::vector<std::string>{Button_Wave}));
}

TEST_F(Details, AOneMillimetreBarRewritesTheNineGridCaptionsAndRedrawsTheWholeSample) {
    Open(1);
    // The counts are stored key by key and, within a key, component by component. The second loop
    // must walk in the same order for index i to match.
    std::vector<int> before;
    for (int k = 0; k < Colour_Key_Count; ++k)
        for (int c = 0; c < Colour_Component_Count; ++c)
            before.push_back(model->Caption_Writes(static_cast<K>(k), static_cast<C>(c)));
    picture.Figures.clear();
    model->Set_Scroll_Value(K::Graph1, C::Blue, 0x10);
    int i = 0;
    for (int k = 0; k < Colour_Key_Count; ++k)
        for (int c = 0; c < Colour_Component_Count; ++c, ++i) {
            const auto key = static_cast<K>(k);
            // The three grid colours are treated as one group: a change to one bar writes the
            // captions of all three keys, three components each, exactly once. The other captions
            // must not be written again.
            const bool grid = key == K::Graph10 || key == K::Graph5 || key == K::Graph1;
            EXPECT_EQ(model->Caption_Writes(key, static_cast<C>(c)), before[static_cast<std::size_t>(i)] + (grid ? 1 : 0))
                << k << " " << c;
        }
    EXPECT_EQ(Clears(), 1);
    EXPECT_EQ(picture.Figures.front().Figure, Recorded_Figure::Clear);
    // Only the blue byte has changed, from 0xFF to 0x10.
    EXPECT_EQ(model->Working_Color(K::Graph1), 0x10FFC0);
}

TEST_F(Details, ALineColourBarRedrawsOnlyTheStepFiguresOffAndOn) {
    Open(1);
    picture.Figures.clear();
    // The old colour must be read before the change, because the first half of the recorded
    // strokes is checked against it.
    const Colour_Value old = model->Working_Color(K::Selected);
    model->Set_Scroll_Value(K::Selected, C::Red, 0x21);
    // The 18 strokes are drawn twice with the exclusive-or pen: once in the old colours, which
    // removes them from the picture, and once in the new ones. No background is cleared.
    ASSERT_EQ(picture.Figures.size(), 36u);
    for (std::size_t i = 0; i < picture.Figures.size(); ++i) {
        EXPECT_EQ(picture.Figures[i].Mode, Draw_Mode::Xor_Pen);
        // In each pass of 18, the strokes 12 to 17 belong to the selected figure. Strokes below 18
        // carry the old colour, and the later ones 0xFF2F21, where red went from 0x20 to 0x21.
        if (i % 18 >= 12) {
            EXPECT_EQ(picture.Figures[i].Colour, i < 18 ? old : 0xFF2F21) << i;
        }
    }
    EXPECT_EQ(picture.Mode, Draw_Mode::Copy_Pen);
}

TEST_F(Details, TheGridListRedrawsTheSampleInItsMode) {
    Open(1);
    picture.Figures.clear();
    model->Set_combo_Graph_ListIndex(2);
    EXPECT_EQ(Clears(), 1);
    EXPECT_TRUE(std::any_of(picture.Figures.begin(), picture.Figures.end(),
                            [](const Recorded_Figure& f) { return f.Figure == Recorded_Figure::Point; }));
}

TEST_F(Details, TheToolTipIsSetOnceAlongALineAndHiddenOffIt) {
    Open(1);
    env.Tool_Tip.Sets.clear();
    // The pointer makes 16 moves, from x = 500 to 1250, all on the same element. Setting the text
    // again at each move would record 16 entries instead of one.
    for (float x = 500; x < 1300; x += 50) model->Picture_TestBox_MouseMove(x, 1100);  // move figure line 4
    EXPECT_EQ(env.Tool_Tip.Sets, (std::vector<std::string>{"移動線"}));
    model->Picture_TestBox_MouseMove(1000, 100);
    EXPECT_EQ(env.Tool_Tip.Text, "");
    model->Hide_ToolTip();
    EXPECT_EQ(env.Tool_Tip.Sets.back(), "");
}

// ---- Tab 3: shortcut keys ---------------------------------------------------------------------

TEST_F(Details, KeysFillFromTheTablesAndEmptyCombosCommitAsNoKey) {
    Open(3);
    // Position 0 is the empty entry, so A stands at 1 and Q at 17.
    EXPECT_EQ(model->Key_Position(Key_Index("ShortCutKeyFocus", 0)), Pos('Q'));
    EXPECT_EQ(model->Key_Position(Key_Index("ShortCutKeyTrace", 5)), Pos('L'));
    model->Set_Key_Position(Key_Index("ShortCutKeyFile", 1), 0);
    model->Set_Key_Position(Key_Index("ShortCutKeyTrace", 2), 0);
    ASSERT_TRUE(model->cmdOK_Click(form));
    // The stored code is 64 plus the position: 17 gives 81, which is 'Q', and the empty position
    // gives 64. Two combos are empty here and OK still accepts them, so no key does not count as a
    // letter given twice.
    EXPECT_EQ(env.d().ShortCutKeyFile[1], 64);
    EXPECT_EQ(env.d().ShortCutKeyTrace[2], 64);
}

// First and Second are combo indexes in walk order, as Key_Index returns them.
struct Duplicate_Case {
    const char* Name;
    int First, Second;
    char Letter;
};

class Details_Duplicate : public Details, public ::testing::WithParamInterface<Duplicate_Case> {};

TEST_P(Details_Duplicate, ALetterGivenTwiceRefusesOKChangingNothing) {
    const Duplicate_Case& c = GetParam();
    env.Parent.SoundOn = true;
    Open(0);
    // Edits of other tabs are pending as well, so an OK that wrote part of the settings before
    // checking the keys would be caught below.
    model->Set_Scroll_Value(K::Back, C::Red, 0);
    model->Set_sliderTraceSpeed(2000);
    model->Select_optHScrollbarAlign(1);
    model->Set_Key_Position(c.First, Pos(c.Letter));
    model->Set_Key_Position(c.Second, Pos(c.Letter));
    // This is a copy of the array, taken before OK; a reference would follow any change and the
    // comparison would prove nothing.
    const auto keys_before = env.d().ShortCutKeyTrace;
    env.Messages.Expect("ｼｮｰﾄｶｯﾄｷｰの設定");
    env.Sound.Played.clear();
    EXPECT_FALSE(model->cmdOK_Click(form));
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    const Message_Box_Request& box = env.Messages.Shown[0];
    EXPECT_EQ(box.Title, "ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ｼｮｰﾄｶｯﾄｷｰの設定");
    EXPECT_EQ(box.Text, std::string("同じｷｰ") + c.Letter +
                            "をｼｮｰﾄｶｯﾄｷｰとして割り当てようとしています。\r\n\r\n設定を訂正してください。\r\n");
    EXPECT_EQ(box.Icon, Message_Icon::Information);
    EXPECT_EQ(box.Buttons, Message_Buttons::OK);
    // The button's sound, and one more once the box has closed.
    EXPECT_EQ(env.Sound.Played.size(), 2u);
    EXPECT_FALSE(model->Closed());
    EXPECT_FALSE(model->OK_Pressed_Flag());
    EXPECT_EQ(model->Tab(), 0);
    // The duplicate is reported by the message box alone: no control is named as refused, and the
    // dialog stays on the tab it was on.
    EXPECT_FALSE(model->Refusal().has_value());
    EXPECT_EQ(env.d().GraphBackColor, 0xFFFFFF);
    EXPECT_EQ(env.d().TraceSpeed_value, 1000);
    EXPECT_EQ(env.d().HScrollbar_Align, 2);
    EXPECT_EQ(env.d().ShortCutKeyTrace, keys_before);
    // Everything stays as the operator left it.
    EXPECT_EQ(model->sliderTraceSpeed(), 2000);
    EXPECT_EQ(model->Key_Position(c.Second), Pos(c.Letter));
}

// The parameters are computed before any fixture exists, so Key_Index can rely only on the group
// list and not on an environment. The two cases cover a letter shared between groups and one
// repeated inside a group.
INSTANTIATE_TEST_SUITE_P(
    Details, Details_Duplicate,
    ::testing::Values(Duplicate_Case{"MainWindowFocusAndTrace", Key_Index("ShortCutKeyFocus", 0),
                                     Key_Index("ShortCutKeyTrace", 3), 'Q'},
                      Duplicate_Case{"WithinOneGroup", Key_Index("ShortCutKeyOperation", 2),
                                     Key_Index("ShortCutKeyOperation", 7), 'X'}),
    [](const ::testing::TestParamInfo<Duplicate_Case>& info) { return std::string(info.param.Name); });

TEST_F(Details, TheRefusalNamesTheFirstLetterGivenTwiceInWalkOrder) {
    Open(3);
    model->Set_Key_Position(Key_Index("ShortCutKeyTrace", 0), Pos('N'));  // New is N
    model->Set_Key_Position(Key_Index("ShortCutKeyEdit", 0), Pos('D'));   // DeleteBack is D
    env.Messages.Expect("ｼｮｰﾄｶｯﾄｷｰ");
    EXPECT_FALSE(model->cmdOK_Click(form));
    ASSERT_EQ(env.Messages.Shown.size(), 1u);
    // N was doubled first by the edits above, yet the text starts with D: the order of the walk
    // decides, not the order in which the operator typed.
    EXPECT_EQ(env.Messages.Shown[0].Text.substr(0, std::string("同じｷｰD").size()), "同じｷｰD");
}

TEST_F(Details, DefaultsOnTabThreeThenOKGiveTheListedTables) {
    // This is a reference to the live settings, so the checks after OK read what was written.
    Definition& d = env.d();
    d.ShortCutKeyFocus.fill(64);
    d.ShortCutKeyFile.fill(64);
    d.ShortCutKeyUndo = {'X', 'Y'};
    // These letters must give way to 64 in the result, which shows that the defaults also empty
    // combos that held a key.
    d.ShortCutKeyEdit = {'A', 'B', 'C', 'D', 'E'};
    d.ShortCutKeyOperation.fill(64);
    d.ShortCutKeyTrace.fill(64);
    Open(3);
    model->cmdFixed_Click();
    EXPECT_EQ(d.ShortCutKeyUndo[0], 'X');  // nothing written before OK
    ASSERT_TRUE(model->cmdOK_Click(form));
    EXPECT_EQ(d.ShortCutKeyFocus, (std::array<int16_t, 3>{'Q', 'W', 'E'}));
    EXPECT_EQ(d.ShortCutKeyFile, (std::array<int16_t, 4>{'N', 'O', 'S', 'A'}));
    EXPECT_EQ(d.ShortCutKeyUndo, (std::array<int16_t, 2>{'U', 'R'}));
    EXPECT_EQ(d.ShortCutKeyEditSelect, (std::array<int16_t, 3>{'C', 'V', 'B'}));
    EXPECT_EQ(d.ShortCutKeyEdit, (std::array<int16_t, 5>{64, 64, 64, 64, 64}));
    EXPECT_EQ(d.ShortCutKeyDeleteBack, (std::array<int16_t, 1>{'D'}));
    EXPECT_EQ(d.ShortCutKeyOperation, (std::array<int16_t, 9>{64, 64, 64, 64, 64, 64, 64, 64, 64}));
    EXPECT_EQ(d.ShortCutKeyTrace, (std::array<int16_t, 6>{'F', 'G', 'H', 'J', 'K', 'L'}));
    EXPECT_FALSE(d.Setting_Changed_Flag);
}

TEST_F(Details, ANewUndoKeyActsAtTheNextKeyPress) {
    env.Parent.Masks[ToolBar_Group::Undo] = int32_t{1} << 16;  // undo available
    Open(3);
    model->Set_Key_Position(Key_Index("ShortCutKeyUndo", 0), Pos('Z'));
    ASSERT_TRUE(model->cmdOK_Click(form));
    // The list is emptied after OK, so it holds only what the two key presses cause.
    env.Parent.Calls.clear();
    // The former undo letter must do nothing once it is replaced. The key handler gets the
    // settings at each press, so the new table applies without any reloading.
    ShortCutKey(env.d(), env.S, 'U', Shift_Bit_Ctrl);
    EXPECT_TRUE(env.Parent.Calls.empty());
    ShortCutKey(env.d(), env.S, 'Z', Shift_Bit_Ctrl);
    EXPECT_EQ(env.Parent.Calls, (std::vector<std::string>{"Undo(0)"}));
}

TEST_F(Details, TheKeyTableCoversEveryElementOfTheShortcutArrays) {
    int count = 0;
    for (const Shortcut_Key_Group& g : Shortcut_Key_Groups()) {
        // Each group must list as many keys as its array has elements; otherwise some element
        // would have no combo, or a combo would point past the end of the array.
        EXPECT_EQ(g.Table_Of(env.d()).size(), g.Keys.size()) << g.Table;
        count += static_cast<int>(g.Keys.size());
    }
    // The constant is kept apart from the group list, so adding a key means changing both.
    EXPECT_EQ(count, Shortcut_Key_Count);
}

}  // namespace
}  // namespace marvok
