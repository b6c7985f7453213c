/*
 * Drives the numerical input window with Qt events and through its palette object, and checks that
 * each side follows the other. Keys, activated signals and clicks go from the window into the
 * palette, while values set on the palette have to appear in the boxes with no further call. The
 * fixture puts the window over an environment, a palette and a main window, then chooses the
 * straight cut and writes the start-up texts. Focus and activation arrive through the event loop,
 * so tests that look at the focus show the window first and let events run before they check.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

#include "common/ui/qt_form_window.h"
#include "numeric_input/palette_test_env.h"
#include "numeric_input/ui/numerical_input_window.h"

namespace marvok {
namespace {

using testing::Palette_Env;

// Handling one event can post others, such as an activation that leads to a focus change, so three
// passes give such chains room to finish.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// Palette_Env is a base class, so env and palette exist before the constructor body uses them and
// are still there when the window member is destroyed.
struct Window : ::testing::Test, Palette_Env {
    Window() {
        // The window is built before the operation and the texts are set, so these have to reach
        // it as changes of a palette it is already attached to.
        window = std::make_unique<Numerical_Input_Window>(env.d(), env.S, palette, &main_window);
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
    }
    void Show() {
        main_window.show();
        window->Set_Visible(true);
        window->activateWindow();
        Settle();
    }
    // The key code is 0 and the character travels in the event's text, which is what a line edit
    // inserts. Each character is its own event, so "12.5" passes through "1", "12" and "12." on
    // the way. The events go straight to the line edit and need no focus.
    static void Type(QComboBox* box, const QString& text) {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box->lineEdit(), &press);
        }
    }
    static void Press(QWidget* w, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
    }
    QWidget main_window;
    // Declared after main_window, so it is destroyed first. The window is a Qt child of
    // main_window, and in the other order the parent would delete it and the pointer would delete
    // it again.
    std::unique_ptr<Numerical_Input_Window> window;
};

TEST_F(Window, IsAFixedToolWindowOfTheMainWindowShowingTheInitialTexts) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("数値入力"));
    EXPECT_EQ(window->parentWidget(), &main_window);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool);
    EXPECT_FALSE(window->isVisible());  // the Display menu item's switch shows it
    // Equal minimum and maximum sizes leave the user nothing to resize.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->X(NifDisplacement_Index)->currentText(), QStringLiteral("0"));
    EXPECT_EQ(window->X(NifCodeReferenceDirect_Index)->currentText(), QString());
    // isHidden() tells a control that was hidden itself from one whose window is not shown yet.
    // isVisible() would be false for every control here and prove nothing.
    EXPECT_TRUE(window->Y(NifDiameter_Index)->isHidden());
    EXPECT_TRUE(window->labX(NifRadius_Index)->isHidden());
    EXPECT_EQ(window->X(NifCodeReferenceDirect_Index)->width(), 229);  // 3435 twips
    EXPECT_EQ(window->X(0)->font().pixelSize(), 13);
    EXPECT_EQ(window->ComboEdit()->currentText(), QStringLiteral("挿入"));
    EXPECT_EQ(window->ComboOperation()->currentText(), QStringLiteral("直線加工"));
    EXPECT_EQ(window->cmdOK()->text(), QStringLiteral("OK"));
    EXPECT_TRUE(window->cmdCancel()->isHidden());
}

TEST_F(Window, ThePixelsFollowTheLayoutWord) {
    // The words go in as signed 32-bit values. 0xA4000014 lies above 0x7FFFFFFF and becomes
    // negative, so this round also covers a word with the top bit set.
    for (uint32_t code : {0x24000003u, 0xA4000014u, 0u, 0x08000000u, 0x5C1001FFu, 0x341000C3u}) {
        palette.Set_DisplayFrames(static_cast<int32_t>(code));
        // The expected places come from the palette, so the test shows that the window obeys the
        // layout, not that the layout itself is right.
        const Numerical_Input_Layout layout = palette.Layout();
        const auto check = [&](QWidget* w, const Stacked_Place& place, const char* name) {
            EXPECT_EQ(w->isHidden(), !place.Visible) << name << " " << std::hex << code;
            // A hidden control's position is left open; its place counts again once a layout shows
            // it.
            if (place.Visible) {
                EXPECT_EQ(w->y(), Layout_Pixels(place.Top)) << name << " " << std::hex << code;
            }
        };
        check(window->FrameEdit(), layout.FrameEdit, "FrameEdit");
        check(window->frameOperation(), layout.frameOperation, "frameOperation");
        for (int i = 0; i < Nif_Row_Count; ++i) {
            check(window->Frame(i), layout.Frame[static_cast<std::size_t>(i)], "Frame");
            EXPECT_EQ(window->X(i)->isEnabled(), layout.Row_Enabled[static_cast<std::size_t>(i)]) << i;
            EXPECT_EQ(window->Frame(i)->x(), 8);
        }
        check(window->cmdCancel(), layout.cmdCancel, "cmdCancel");
        check(window->cmdOK(), layout.cmdOK, "cmdOK");
        EXPECT_EQ(window->ComboEdit()->isEnabled(), layout.ComboEdit_Enabled);
        EXPECT_EQ(window->ComboOperation()->isEnabled(), layout.ComboOperation_Enabled);
        // The layout's height is an outer one in twips. 435 is taken off before the division by 15
        // twips per pixel, so a Height of 3435 would give 200 pixels.
        EXPECT_EQ(window->height(), (layout.Height - 435) / 15) << std::hex << code;
        EXPECT_EQ(window->width(), 273);
    }
}

TEST_F(Window, APickInAListRunsItsChoice) {
    // Emitting the signal leaves the list's own current index alone, so the palette has to take
    // the choice from the signal's argument.
    emit window->ComboOperation()->activated(Op_Long_Hole);
    EXPECT_EQ(palette.ComboOperation_ListIndex(), Op_Long_Hole);
    EXPECT_EQ(window->Frame(NifCenter1_Index)->title(), QStringLiteral("中心1[㎜]"));
    EXPECT_FALSE(window->Frame(NifCenter2_Index)->isHidden());
    EXPECT_TRUE(window->Frame(NifStart_Index)->isHidden());

    // The long hole chosen above stays the operation. The file insert brings in its own
    // coordinates frame and disables the centre box.
    emit window->ComboEdit()->activated(Edit_File_Insert);
    EXPECT_EQ(palette.ComboEdit_ListIndex(), Edit_File_Insert);
    EXPECT_FALSE(window->Frame(NifCoordinates_Index)->isHidden());
    EXPECT_FALSE(window->X(NifCenter1_Index)->isEnabled());
}

TEST_F(Window, TypingGoesIntoThePaletteAndThePaletteIntoTheBoxes) {
    Show();
    window->X(NifEnd_Index)->setFocus();
    Type(window->X(NifEnd_Index), "12.5");
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, NifEnd_Index), "12.5");
    // No events are processed between this call and the check, so the palette has to write the box
    // within the call itself.
    palette.Set_Coordinate_Text(Reference_Axis::Y, NifEnd_Index, "中心線+3");
    EXPECT_EQ(window->Y(NifEnd_Index)->currentText(), QStringLiteral("中心線+3"));

    palette.Reference_List_AddItem(Reference_Axis::X, 0, "加工原点", 0);
    palette.Reference_List_AddItem(Reference_Axis::X, 0, "中心線", 1);
    ASSERT_EQ(window->X(0)->count(), 2);
    // Qt makes the first item added to an empty combo box the current one, which would overwrite
    // the typed text. The box must still show what the palette holds.
    EXPECT_EQ(window->X(0)->currentText(), QString::fromStdString(palette.Coordinate_Text(Reference_Axis::X, 0)));
    // A user's pick changes the index and then sends activated. setCurrentIndex() does not send
    // that signal, so the test does both steps by hand.
    window->X(0)->setCurrentIndex(1);
    emit window->X(0)->activated(1);
    EXPECT_EQ(palette.Coordinate_Text(Reference_Axis::X, 0), "中心線");
    EXPECT_EQ(window->X(0)->count(), 2);  // a pick adds nothing to the list
}

TEST_F(Window, TheMoveKindFocusesTheDisplacementOnlyInAShownPalette) {
    palette.Set_ComboEdit_ListIndex(Edit_Move);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    Show();
    // The kind is already Move from the hidden part of the test. Going to Insert first makes the
    // next call a change again, this time with the window shown.
    palette.Set_ComboEdit_ListIndex(Edit_Insert);
    palette.Set_ComboEdit_ListIndex(Edit_Move);
    Settle();
    // The window's own focusWidget() names the child that holds the focus inside it, whether or
    // not the system has made the window active.
    EXPECT_EQ(window->focusWidget(), window->X(NifDisplacement_Index));
}

TEST_F(Window, EnterInAListMovesOnOnlyWithItsSwitch) {
    d().Selected_Flag = true;
    palette.Set_ComboEdit_ListIndex(Edit_Insert);  // shows the edit list
    Show();
    window->ComboEdit()->setFocus();
    Settle();
    Press(window->ComboEdit(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(window->focusWidget(), window->ComboEdit());
    // The switch changes after the window was built and a key was already handled, so the window
    // has to read it at each Enter and not once at the start.
    env.Parent.MoveFocus_by_ReturnKey_Support = true;
    Press(window->ComboEdit(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(window->focusWidget(), window->ComboOperation());
}

TEST_F(Window, TheListsDropDownOnFocusWhileTheSwitchIsOn) {
    Show();
    window->X(0)->setFocus();
    Settle();
    EXPECT_FALSE(window->ComboOperation()->view()->isVisible());
    // Turned on just before the focus moves, so that it is the setFocus() below that drops the
    // list.
    env.Parent.ComboAutomaticDropDown_by_GotFocus_Support = true;
    window->ComboOperation()->setFocus();
    Settle();
    EXPECT_TRUE(window->ComboOperation()->view()->isVisible());
    // An open popup takes the keyboard and the mouse, so it is closed before the fixture goes
    // away.
    window->ComboOperation()->hidePopup();
}

TEST_F(Window, TheSwitchShowsAndStacksThePalette) {
    env.Parent.NumericalInputForm_AlwaysSetFocus_Support_Base = true;
    // The calls go through the base class, so a caller that knows just a Tool_Window gets the same
    // behaviour.
    Tool_Window& tool = *window;
    main_window.show();
    tool.Set_Visible(true);
    tool.Set_OnTop(true);
    EXPECT_TRUE(window->isVisible());
    // With the _Base setting on, Set_OnTop() switches this flag on and off; the setting itself
    // stays true throughout.
    EXPECT_TRUE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    tool.Set_Visible(false);
    tool.Set_OnTop(false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(env.Parent.NumericalInputForm_AlwaysSetFocus_Support);
    EXPECT_EQ(window->X(0)->currentText(), QString::fromStdString(palette.Coordinate_Text(Reference_Axis::X, 0)));
}

TEST_F(Window, TheSettingsPlaceTheWindowInTwips) {
    palette.Set_Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Left, 1500.0f);
    palette.Set_Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Top, 3000.0f);
    // At 15 twips per pixel, 1500 gives 100 and 3000 gives 200. Both divide evenly, so reading
    // them back returns exactly the same numbers.
    EXPECT_EQ(window->pos(), QPoint(100, 200));
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Left), 1500.0f);
    EXPECT_EQ(palette.Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Top), 3000.0f);
    // The measure includes the window's frame and height() does not. The two are equal where the
    // platform draws no frame, hence "at least".
    EXPECT_GE(palette.Form_Measure_twip(Palette_Form::Numerical_Input, Form_Measure::Height),
              static_cast<float>(window->height() * 15));
}

TEST_F(Window, OKPressesThePalettesOK) {
    // The end point is empty at start-up: the palette's OK names its box and
    // puts the focus there.
    Show();
    // The click shows the message before it returns, so the expected title has to be registered
    // first.
    env.Messages.Expect("数値設定 ｴﾗｰ");
    window->cmdOK()->click();
    Settle();
    EXPECT_TRUE(env.Messages.All_Expected_Shown());
    EXPECT_NE(env.Messages.Shown.back().Text.find("終点(X座標)"), std::string::npos);
    EXPECT_TRUE(window->X(NifEnd_Index)->hasFocus());
}

// A picture of the palette for a person to look at: saved when the
// environment names a folder.
TEST_F(Window, Picture) {
    d().Selected_Flag = true;
    palette.Set_ComboEdit_ListIndex(Edit_Insert);
    palette.Set_ComboOperation_ListIndex(Op_Long_Hole);
    palette.Set_Coordinate_Text(Reference_Axis::X, NifCenter1_Index, "中心線+12.5");
    palette.Set_Coordinate_Text(Reference_Axis::Y, NifCenter1_Index, "補助線1-12.4");
    Show();
    const QImage image = window->grab().toImage();
    EXPECT_FALSE(image.isNull());
    const QByteArray folder = qgetenv("MARVOK_SCREENSHOT_DIR");
    // An unset variable and an empty one both end here: the picture is still drawn and checked,
    // but nothing is written.
    if (!folder.isEmpty()) {
        image.save(QString::fromLocal8Bit(folder) + "/numerical_input_long_hole.png");
        palette.Set_ComboOperation_ListIndex(Op_Code_Direct);
        palette.Set_Coordinate_Text(Reference_Axis::X, NifCodeReferenceDirect_Index, "G04 X1.5 ;");
        window->grab().save(QString::fromLocal8Bit(folder) + "/numerical_input_typed_code.png");
        // Puts back the state the fixture started from, so that the last picture shows the palette
        // as at start-up.
        d().Selected_Flag = false;
        palette.Set_ComboOperation_ListIndex(Op_Straight_Cut);
        Preset_Numerical_Input_At_Startup(palette);
        window->grab().save(QString::fromLocal8Bit(folder) + "/numerical_input_start.png");
    }
}

}  // namespace
}  // namespace marvok
