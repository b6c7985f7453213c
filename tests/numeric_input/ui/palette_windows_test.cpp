// The palettes' windows where the focus matters: the close box, the keys of
// the coordinate boxes, the option palette's frames and keys, the
// coordinates palette's boxes and the explanation palette's switch and size.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>

#include "common/ui/shortcut_event_filter.h"
#include "numeric_input/palette_test_env.h"
#include "numeric_input/ui/coordinates_window.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_arrangements_window.h"
#include "numeric_input/ui/operation_option_window.h"

namespace marvok {
namespace {

using testing::Palette_Env;

// Show() and Focus() end with this, so a test calls it directly after events it sends itself.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Sends a press and a release to the widget itself, past the system's focus handling. A combo box
// passes keys on to its line edit, so sending to the box also runs the box's own key handling.
void Key(QWidget* w, int key, const QString& text = QString(), Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(w, &release);
}

void Type(QWidget* w, const QString& text) {
    for (QChar c : text) Key(w, 0, QString(c));
}

// Sends just the press, at a point near the top left corner. It goes to the given widget directly,
// so nothing lying over that point can take it.
void Click(QWidget* w) {
    const QPointF at(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// The four palettes on one main window, as the program wires them.
struct Palettes : ::testing::Test, Palette_Env {
    Palettes() {
        env.Parent.SoundOn = false;
        numerical = std::make_unique<Numerical_Input_Window>(env.d(), env.S, palette, &main_window);
        option_window = std::make_unique<Operation_Option_Window>(env.d(), env.S, option_form, palette, &main_window);
        coordinates_window =
            std::make_unique<Coordinates_Window>(env.d(), env.S, coordinates_form, palette, &main_window);
        arrangements_window = std::make_unique<Operation_Arrangements_Window>(env.d(), env.S, arrangements_form,
                                                                              palette, &main_window);
        // Linked before the operation is chosen below, so that this first choice can already reach
        // the explanation palette.
        palette.Set_Arrangements(&arrangements_form);
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
        // The option palette appears and hides with the chosen operation, and its menu item has to
        // be checked for that. With all four items checked, a window that is not visible was
        // hidden for another reason.
        for (Menu_Item item : {Menu_Item::Display_Numerical_input, Menu_Item::Display_Operation_option,
                               Menu_Item::Display_Coordinates, Menu_Item::Display_Operation_arrangements})
            env.Parent.Checked[item] = true;
        main_window.show();
    }
    // Shows the window directly and not through its menu switch, then activates it, since keyboard
    // focus goes to the active window.
    void Show(QWidget* w) {
        w->show();
        w->activateWindow();
        Settle();
    }
    // The Tab reason counts: a line edit selects its whole text when the focus arrives by
    // keyboard, and the next typed character then replaces it.
    void Focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        Settle();
    }
    QString Text(QComboBox* box) const { return box->currentText(); }

    QWidget main_window;
    // The forms are declared before the windows that are built on them and main_window before
    // both. Destruction runs the other way, so a window goes before its form and before its
    // parent.
    Operation_Option_Form option_form{env.d(), env.S, options};
    Coordinates_Form coordinates_form{env.d(), env.S, coordinates};
    Operation_Arrangements_Form arrangements_form{env.d(), env.S, palette};
    std::unique_ptr<Numerical_Input_Window> numerical;
    std::unique_ptr<Operation_Option_Window> option_window;
    std::unique_ptr<Coordinates_Window> coordinates_window;
    std::unique_ptr<Operation_Arrangements_Window> arrangements_window;
};

// ---- Numerical input palette ----------------------------------------------------------------

TEST_F(Palettes, ClosingTheNumericalInputPaletteHidesItAndKeepsItsTexts) {
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    Show(numerical.get());
    numerical->Set_OnTop(true);
    ASSERT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    palette.Set_Coordinate_Text(Reference_Axis::X, NifEnd_Index, "中心線+7");
    // close() returns false when the window ignores the close event. The object and its boxes live
    // on, which is why the text is still there later.
    EXPECT_FALSE(numerical->close());  // refused: only hidden
    EXPECT_FALSE(numerical->isVisible());
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Numerical_input));
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    // Hiding the palette hands the focus back to the main window, and that is the last call the
    // fake parent recorded.
    EXPECT_EQ(env.Parent.Calls.back(), "Set_Focus");
    // Checked again, it comes back as it was.
    env.Parent.Checked[Menu_Item::Display_Numerical_input] = true;
    // Compares the check marks with the windows again and shows the palette whose item has been
    // checked.
    d().Tool_Window_Switch.ChkMenuDispForm(d(), env.S);
    EXPECT_TRUE(numerical->isVisible());
    EXPECT_EQ(Text(numerical->X(NifEnd_Index)), QStringLiteral("中心線+7"));
}

TEST_F(Palettes, EscRestoresTheTextTheBoxHadOnFocus) {
    // With the second switch on, the first key typed after the focus clears the box, so "12"
    // replaces the old text and is not added to it. Esc then has to bring back the whole text from
    // before, not just take back one character.
    env.Parent.UndoValue_by_EscKey_Support = true;
    env.Parent.ClearValue_by_AnyKey_after_GotFocus_Support = true;
    palette.Set_Coordinate_Text(Reference_Axis::X, NifStart_Index, "中心線+3");
    Show(numerical.get());
    QComboBox* box = numerical->X(NifStart_Index);
    // The text to restore is the one present when the focus arrives, so the start point has to be
    // set before this.
    Focus(box);
    Type(box, "12");
    EXPECT_EQ(Text(box), QStringLiteral("12"));
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, NifStart_Index), "12");
    Key(box, Qt::Key_Escape);
    EXPECT_EQ(Text(box), QStringLiteral("中心線+3"));
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, NifStart_Index), "中心線+3");
}

TEST_F(Palettes, AnEmptyEndTakesTheStartOnFocusSelected) {
    env.Parent.SameValue_by_GotFocus_Support = true;
    palette.Set_Coordinate_Text(Reference_Axis::Y, NifStart_Index, "45.5");
    Show(numerical.get());
    QComboBox* end = numerical->Y(NifEnd_Index);
    ASSERT_EQ(Text(end), QString());
    // The focus copies the start's 45.5 into the empty end and selects it. Because it is selected,
    // the 7 typed below gives "7" and not "45.57".
    Focus(end);
    EXPECT_EQ(Text(end), QStringLiteral("45.5"));
    EXPECT_EQ(end->lineEdit()->selectedText(), QStringLiteral("45.5"));
    Type(end, "7");  // replaces the selection
    EXPECT_EQ(Text(end), QStringLiteral("7"));
}

TEST_F(Palettes, EnterCopiesTheStartIntoAnEmptyEndAndMovesOn) {
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    palette.Set_Coordinate_Text(Reference_Axis::Y, NifStart_Index, "20");
    Show(numerical.get());
    QComboBox* end = numerical->Y(NifEnd_Index);
    Focus(end);
    Key(end, Qt::Key_Return, QStringLiteral("\r"));
    Settle();
    // Enter on an empty end takes over the start's text, and the palette has to hold it by the
    // time the focus moves on.
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::Y, NifEnd_Index), "20");
    EXPECT_NE(QApplication::focusWidget(), end);
    // The end's Y box is the last one for a straight cut, so the next stop is OK.
    EXPECT_EQ(numerical->focusWidget(), numerical->cmdOK());
}

TEST_F(Palettes, TheKeyFilterRefusesLettersAndComposedText) {
    env.Parent.NumericalInputForm_Key_Support = true;
    Show(numerical.get());
    QComboBox* box = numerical->X(NifEnd_Index);
    Focus(box);
    // The letters a and b are dropped one by one while the digit, the plus and the point pass, so
    // "1a+b.5" leaves "1+.5".
    Type(box, "1a+b.5");
    EXPECT_EQ(Text(box), QStringLiteral("1+.5"));
    // Text from an input method arrives as a commit event and not as a key press, so the key
    // filter alone would let it in. It has to be refused separately.
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("９"));
    QApplication::sendEvent(box, &composed);
    EXPECT_EQ(Text(box), QStringLiteral("1+.5"));
    // Ctrl keys belong to the shortcuts and are no typing.
    Key(box, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(Text(box), QStringLiteral("1+.5"));
}

TEST_F(Palettes, AClickOnAFrameShowsTheFocusHint) {
    Show(numerical.get());
    Click(numerical->Frame(NifStart_Index));
    EXPECT_EQ(env.Parent.Comment_Text, "(数値入力を選択する) Ctrl+Wでもﾌｫｰｶｽを移すことができます");
    // Cleared so that the next check can pass only if the click on the label writes the hint
    // again.
    env.Parent.Comment_Text.clear();
    Click(numerical->labX(NifStart_Index));
    EXPECT_FALSE(env.Parent.Comment_Text.empty());
}

TEST_F(Palettes, ACtrlShortcutInAPaletteActsAsInTheMainWindow) {
    Shortcut_Event_Filter filter(d(), env.S);
    // The four pointers have different types, so the list names QWidget* itself; the element type
    // could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{numerical.get(), option_window.get(), coordinates_window.get(),
                                                     arrangements_window.get()})
        filter.Watch(w);
    Show(option_window.get());
    QLineEdit* feed = option_window->TextForwardingSpeed(Op_Straight_Cut);
    Focus(feed);
    // Ctrl with a letter carries a control character as its text: Q is the 17th letter, hence
    // 0x11. The filter has to act on the key before the line edit sees it.
    Key(feed, Qt::Key_Q, QStringLiteral("\x11"), Qt::ControlModifier);  // the main window's focus key
    EXPECT_EQ(env.Parent.Calls.back(), "Set_Focus");
    Show(coordinates_window.get());
    Focus(coordinates_window->XMousePointer());
    env.Parent.Calls.clear();
    Key(coordinates_window->XMousePointer(), Qt::Key_Q, QStringLiteral("\x11"), Qt::ControlModifier);
    // The whole list is compared after clearing it, so a shortcut that ran twice for one press
    // would fail here.
    EXPECT_EQ(env.Parent.Calls, (std::vector<std::string>{"Set_Focus"}));
}

// ---- Option palette ------------------------------------------------------------------------------

TEST_F(Palettes, TheOptionPaletteShowsTheChosenOperationsFrameAtItsHeight) {
    palette.Set_ComboOperation_ListIndex(Op_Circle);
    EXPECT_TRUE(option_window->isVisible());
    EXPECT_FALSE(option_window->frameOption(Op_Circle)->isHidden());
    EXPECT_TRUE(option_window->frameOption(Op_Straight_Cut)->isHidden());
    // Outer sizes in twips become inner pixels: (3345 - 90) / 15 = 217 wide and (3345 - 435) / 15
    // = 194 high. The width takes off the side borders, the height the borders and the title bar.
    EXPECT_EQ(option_window->width(), (3345 - 90) / 15);
    EXPECT_EQ(option_window->height(), (3345 - 435) / 15);
    EXPECT_EQ(option_window->frameOption(Op_Circle)->title(), QStringLiteral("円加工"));
    EXPECT_EQ(option_window->LabOption(7)->text(), QStringLiteral("加工開始位置"));
    EXPECT_EQ(option_window->ComboOption(7)->count(), 4);
    EXPECT_EQ(option_window->ComboOption(0)->toolTip(), QStringLiteral("Escｷｰでｸﾘｱ"));
    EXPECT_EQ(option_window->ComboOption(4)->toolTip(), QStringLiteral("加工方法の詳細を設定"));

    palette.Set_ComboOperation_ListIndex(Op_Straight_Move);
    // The straight move needs a lower frame, (2145 - 435) / 15 = 114 pixels, and the arc below
    // comes to 154. The height has to follow every change of operation.
    EXPECT_EQ(option_window->height(), (2145 - 435) / 15);
    EXPECT_TRUE(option_window->TextForwardingSpeed(Op_Straight_Move)->isHidden());

    // Typed code hides it although its item stays checked; a shape shows it again.
    palette.Set_ComboOperation_ListIndex(Op_Code_Direct);
    EXPECT_FALSE(option_window->isVisible());
    EXPECT_TRUE(env.Parent.Menu_Checked(Menu_Item::Display_Operation_option));
    palette.Set_ComboOperation_ListIndex(Op_Arc_CW);
    EXPECT_TRUE(option_window->isVisible());
    EXPECT_EQ(option_window->height(), (2745 - 435) / 15);
}

TEST_F(Palettes, PicksAndTypingGoIntoTheOptionValuesAndTheValuesIntoTheWindow) {
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    Show(option_window.get());
    // As with a user's pick, the signal carries the row. The value has to arrive in the option
    // form, which the rest of the program reads.
    emit option_window->ComboOption(4)->activated(39);
    EXPECT_EQ(options.ListIndex(4), 39);  // "40"
    Focus(option_window->TextForwardingSpeed(Op_Straight_Cut));
    Type(option_window->TextForwardingSpeed(Op_Straight_Cut), "500");
    EXPECT_EQ(options.TextForwardingSpeed(Op_Straight_Cut), "500");
    // From here the test runs the other way: the form's index and enabled state have to show in
    // the list at once.
    options.Set_ListIndex(5, 1);
    EXPECT_EQ(option_window->ComboOption(5)->currentText(), QStringLiteral("自動減速する"));
    options.Set_Enabled(5, false);
    EXPECT_FALSE(option_window->ComboOption(5)->isEnabled());
}

TEST_F(Palettes, AClickOnTheOptionPalettesCaptionShowsItsHint) {
    Show(option_window.get());
    Click(option_window->LabOption(3));
    EXPECT_EQ(env.Parent.Comment_Text, "(加工ｵﾌﾟｼｮﾝを選択する) Ctrl+Eでもﾌｫｰｶｽを移すことができます");
}

TEST_F(Palettes, TheSettingsReachTheOptionListsAndThePalettesPlaces) {
    // Settings are written through the numerical input palette, which passes the list index on to
    // the option form and the places on to the other windows.
    palette.Set_ComboOption_ListIndex(7, 2);
    EXPECT_EQ(option_window->ComboOption(7)->currentText(), QStringLiteral("中心より+Y方向"));
    palette.Set_Form_Measure_twip(Palette_Form::Operation_Option, Form_Measure::Left, 1500.0f);
    palette.Set_Form_Measure_twip(Palette_Form::Coordinates, Form_Measure::Top, 3000.0f);
    EXPECT_EQ(option_window->pos().x(), 100);
    EXPECT_EQ(coordinates_window->pos().y(), 200);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Operation_Option, Form_Measure::Left), 1500.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Coordinates, Form_Measure::Top), 3000.0f);
}

TEST_F(Palettes, EscapeClearsTheCompensationNumberButNotTheStartPosition) {
    options.Set_ListIndex(4, 3);
    options.Set_ListIndex(7, 2);
    // The keys are sent without showing the window, so clearing the list depends on the key alone
    // and not on the focus.
    Key(option_window->ComboOption(4), Qt::Key_Escape);
    Key(option_window->ComboOption(7), Qt::Key_Escape);
    // -1 means that nothing is chosen, in the form and in the list alike. List 7 gets the same key
    // and keeps its 2.
    EXPECT_EQ(options.ListIndex(4), -1);
    EXPECT_EQ(option_window->ComboOption(4)->currentIndex(), -1);
    EXPECT_EQ(options.ListIndex(7), 2);
}

TEST_F(Palettes, EnterInTheCirclesFeedSpeedGoesBackToItsTurnDirection) {
    palette.Set_ComboOperation_ListIndex(Op_Circle);
    Show(option_window.get());
    QLineEdit* feed = option_window->TextForwardingSpeed(Op_Circle);
    Focus(feed);
    // The first Enter comes with the switch off and must leave the focus alone. The second, with
    // the switch on, goes back to list 6 and not forward.
    Key(feed, Qt::Key_Return, QStringLiteral("\r"));
    Settle();
    EXPECT_EQ(option_window->focusWidget(), feed);  // the switch is off
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    Key(feed, Qt::Key_Return, QStringLiteral("\r"));
    Settle();
    EXPECT_EQ(option_window->focusWidget(), option_window->ComboOption(6));
}

TEST_F(Palettes, OKNamesABadFeedSpeedAndPutsTheFocusInItsBox) {
    palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
    // A valid end point lets OK get past the coordinates, so that the message it shows is about
    // the feed speed "5a".
    palette.Set_Coordinate_Text(Reference_Axis::X, NifEnd_Index, "10");
    palette.Set_Coordinate_Text(Reference_Axis::Y, NifEnd_Index, "10");
    options.Set_TextForwardingSpeed(Op_Straight_Cut, "5a");
    Show(numerical.get());
    Show(option_window.get());
    env.Messages.Expect("数値設定 ｴﾗｰ");
    numerical->cmdOK()->click();
    Settle();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_EQ(option_window->focusWidget(), option_window->TextForwardingSpeed(Op_Straight_Cut));
}

TEST_F(Palettes, ClosingTheOptionPaletteHidesItAndGivesTheNumericalInputPaletteTheFocus) {
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    Show(numerical.get());
    // Puts the numerical input palette in the state where it takes the focus back; closing the
    // option palette has to respect that.
    numerical->Set_OnTop(true);
    Show(option_window.get());
    option_window->close();
    Settle();
    EXPECT_FALSE(option_window->isVisible());
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Operation_option));
    // Stops the test when nothing has the focus, because the next line follows the pointer.
    // window() then gives the palette that the focused box belongs to.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), numerical.get());
}

// ---- Coordinates palette ---------------------------------------------------------------------------

TEST_F(Palettes, TheCoordinatesPaletteShowsItsFourReadOnlyBoxes) {
    EXPECT_EQ(coordinates_window->windowTitle(), QStringLiteral("座標"));
    // No border is taken off here: 2760 / 15 = 184 and 1440 / 15 = 96 are already the inner size.
    EXPECT_EQ(coordinates_window->size(), QSize(2760 / 15, 1440 / 15));
    // The texts come padded to eight characters and with the sign in front. The box has to show
    // them unchanged, spaces included.
    coordinates.Set_MousePointer("   0.000", "- 12.500");
    EXPECT_EQ(coordinates_window->XMousePointer()->text(), QStringLiteral("   0.000"));
    EXPECT_EQ(coordinates_window->YMousePointer()->text(), QStringLiteral("- 12.500"));
    EXPECT_TRUE(coordinates_window->XLaserPosition()->isReadOnly());
    // A refill writes the laser position.
    d().Laser_Data[0].End_mm = {12.5f, 3.0f};
    int16_t t = 0;
    palette.CoordinatesSupport(t, "");
    EXPECT_EQ(coordinates_window->XLaserPosition()->text(), QStringLiteral("  12.500"));
    Show(coordinates_window.get());
    coordinates_window->close();
    EXPECT_FALSE(coordinates_window->isVisible());
    EXPECT_FALSE(env.Parent.Menu_Checked(Menu_Item::Display_Coordinates));
}

// ---- Explanation palette -----------------------------------------------------------------------

TEST_F(Palettes, TheExplanationPaletteSwitchesSidesAndFollowsThePalette) {
    arrangements_form.Set_operation_arrangements_Text(Op_Straight_Cut, "直線加工の手順\r\n2行目\r\n");
    arrangements_form.Set_edit_arrangements_Text(Edit_Insert, "挿入の手順\r\n");
    d().Selected_Flag = true;
    palette.Set_ComboEdit_ListIndex(Edit_Insert);  // both lists enabled
    Show(arrangements_window.get());
    QPlainTextEdit* op_text = arrangements_window->operation_arrangements_Text(Op_Straight_Cut);
    EXPECT_TRUE(op_text->isVisible());
    EXPECT_TRUE(op_text->isReadOnly());
    // The form's texts use CR LF line ends, while the text box returns a single line feed for
    // each, so the comparison expects \n.
    EXPECT_EQ(op_text->toPlainText(), QStringLiteral("直線加工の手順\n2行目\n"));
    EXPECT_EQ(arrangements_window->Operation()->text(), QStringLiteral("直線加工"));
    EXPECT_EQ(arrangements_window->cmd_arrangements()->text(), QStringLiteral("編集説明"));
    ASSERT_TRUE(arrangements_window->cmd_arrangements()->isEnabled());
    // One button turns between the two sides. Its caption names the side it leads to and the label
    // names the side now shown, so both have to change together.
    arrangements_window->cmd_arrangements()->click();
    EXPECT_FALSE(op_text->isVisible());
    EXPECT_TRUE(arrangements_window->edit_arrangements_Text(Edit_Insert)->isVisible());
    EXPECT_EQ(arrangements_window->Operation()->text(), QStringLiteral("挿入"));
    EXPECT_EQ(arrangements_window->cmd_arrangements()->text(), QStringLiteral("加工説明"));
}

TEST_F(Palettes, TheExplanationPaletteSnapsBackAboveItsSmallestSize) {
    Show(arrangements_window.get());
    // Below the smallest size the window puts itself back: (3510 - 120) / 15 = 226 wide and (2000
    // - 465) / 15 = 102 high. The second division leaves a remainder, which is dropped.
    arrangements_window->resize(50, 40);
    Settle();
    EXPECT_EQ(arrangements_window->width(), (3510 - 120) / 15);
    EXPECT_EQ(arrangements_window->height(), (2000 - 465) / 15);
    arrangements_window->resize(500, 170);
    Settle();
    QPushButton* button = arrangements_window->cmd_arrangements();
    // The inner width is turned into an outer one in twips first: 500 * 15 + 120 = 7620. Less 975
    // and 240 that is 6405, so the button starts at pixel 427.
    EXPECT_EQ(button->x(), (500 * 15 + 120 - 975 - 240) / 15);
    QPlainTextEdit* text = arrangements_window->operation_arrangements_Text(0);
    // The text keeps 8 pixels free at the left, right and bottom and starts 40 pixels down, below
    // the button. This gives 484 by 122 pixels.
    EXPECT_EQ(text->geometry(), QRect(8, 40, 500 - 16, 170 - 48));
    // The settings give it its outer size.
    palette.Set_Form_Measure_twip(Palette_Form::Operation_Arrangements, Form_Measure::Width, 7500.0f);
    palette.Set_Form_Measure_twip(Palette_Form::Operation_Arrangements, Form_Measure::Height, 2565.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Operation_Arrangements, Form_Measure::Width), 7500.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Operation_Arrangements, Form_Measure::Height), 2565.0f);
}

// Pictures of the palettes for a person to look at: saved when the
// environment names a folder.
TEST_F(Palettes, Pictures) {
    arrangements_form.Set_operation_arrangements_Text(
        Op_Circle, "1. 中心の座標を入力します。\r\n2. 直径を入力します。\r\n3. 加工ｵﾌﾟｼｮﾝで開始位置を選び、OKを押します。\r\n");
    palette.Set_ComboOperation_ListIndex(Op_Circle);
    options.Set_ListIndex(6, 0);
    options.Set_ListIndex(7, 1);
    options.Set_ListIndex(8, 2);
    options.Set_TextForwardingSpeed(Op_Circle, "500");
    coordinates.Set_LaserPosition("  12.500", "- 40.000");
    coordinates.Set_MousePointer(" 250.125", "   0.000");
    // Shown before the folder is looked at, so every run at least opens the three windows with
    // these values.
    for (QWidget* w : std::initializer_list<QWidget*>{option_window.get(), coordinates_window.get(),
                                                     arrangements_window.get()})
        Show(w);
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    if (folder.isEmpty()) return;
    const QString dir = QString::fromLocal8Bit(folder);
    option_window->grab().save(dir + "/option_circle.png");
    arrangements_window->grab().save(dir + "/arrangements.png");
    // The circle's pictures are already saved by now, so changing the operation affects just the
    // pictures that follow.
    palette.Set_ComboOperation_ListIndex(Op_Long_Hole);
    option_window->grab().save(dir + "/option_long_hole.png");
    coordinates_window->grab().save(dir + "/coordinates.png");
}

}  // namespace
}  // namespace marvok
