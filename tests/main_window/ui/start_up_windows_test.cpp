// What the operator finds on the started program: the side panel's range
// list, the palettes over the main window, the positions kept over restarts,
// the toolbar clear of the work area, and the tool tip on the work area.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "common/ui/work_area_view.h"
#include "engine/edits/undo_ring.h"
#include "main_window/ui/marvok_window.h"
#include "main_window/ui/side_panel.h"
#include "main_window/ui/splash_window.h"
#include "main_window/ui/tool_tip.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/coordinates_window.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "numeric_input/ui/operation_arrangements_window.h"
#include "numeric_input/ui/operation_option_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Started_Program : ::testing::Test, testing::Running_Program {
    ~Started_Program() override {
        if (Window) {
            d().Saved_Flag = true;
            Exit();
        }
    }
    // Values put in the store before the program starts, in a store this
    // version wrote; Restart then starts the program on them.
    void Store(std::map<std::string, std::string> values) {
        if (values.empty()) return;
        values.insert({{"Major", "0"}, {"Minor", "361"}, {"Revision", "156"}, {"Initial_Reg_Get", "True"}});
        QSettings store(File("Marvok.ini"), QSettings::IniFormat);
        for (const auto& [key, value] : values)
            store.setValue(QString::fromStdString("Startup/" + key), QString::fromStdString(value));
        store.sync();
    }
    QComboBox* Range_List() { return Window->SidePanel()->List("ComboSelectMethod"); }
    std::string Edit_Kind_Label() { return Window->SidePanel()->labelSelectMethod_Edit()->text().toStdString(); }
    // Three cuts along Y = 10 drawn as one group: (0,10)-(20,10)-(40,10)-(60,10).
    void One_Group_Of_Three_Cuts() {
        for (int i = 1; i <= 3; ++i) {
            Laser_Data_Type& cut = d().Laser_Data[static_cast<std::size_t>(i)];
            cut.Operation = cut.Sub_Operation.Sub_Operation_Code = Op_Straight_Cut;
            cut.Start_mm = {20.0f * static_cast<float>(i - 1), 10};
            cut.End_mm = {20.0f * static_cast<float>(i), 10};
            cut.Group = 1;
        }
        d().Laser_Data_Group_Counter = 1;
        d().Laser_Data_Counter = d().Laser_Data_Trace_Point = d().Laser_Data_Target_Point = 3;
        // As an edit leaves them: an undo comes back to them.
        Write_Undo_Data(d(), s());
        Window->Form_Resize();
        Window->Display_ToolBar();
    }
    // The pointer on a point of the job, then Select from the popup menu.
    void Select_At(float x_mm, float y_mm) {
        const QPoint at = Picture_Twips(x_mm, y_mm);
        emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
        Window->Set_Popup_Runner([](QMenu*) {});
        emit Window->WorkArea()->Picture_Mouse_Down(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
        emit Window->WorkArea()->Picture_Mouse_Up(Qt::RightButton, Qt::NoModifier, at.x(), at.y());
        QAction* select = Window->popupmnu_Graph()->actions().front();
        ASSERT_TRUE(select->isEnabled());
        select->trigger();
        ASSERT_TRUE(d().Selected_Flag);
    }
};

// ---- The side panel's range ----------------------------------------------------------------

struct Range_Case {
    const char* Name;
    std::map<std::string, std::string> Stored;
    int Shown;
};

class Range_At_Start : public Started_Program, public ::testing::WithParamInterface<Range_Case> {};

TEST_P(Range_At_Start, ThePanelShowsTheRangeInsertWillUse) {
    Store(GetParam().Stored);
    Restart();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Edit_Kind_Label(), "挿入");
    EXPECT_EQ(Range_List()->currentIndex(), GetParam().Shown);
    EXPECT_EQ(d().EditGroup_code[Edit_Insert], GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(Stores, Range_At_Start,
                         ::testing::Values(Range_Case{"EmptyStore", {}, 1},
                                           Range_Case{"InsertSingleStepStored", {{"EditGroup_code_Insert", "0"}}, 0},
                                           Range_Case{"DeleteSingleStepStored", {{"EditGroup_code_Delete", "0"}}, 1}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Started_Program, EachEditKindChosenInThePaletteShowsItsRangeAndTheEditUsesIt) {
    Store({{"EditGroup_code_Delete", "0"}});
    Restart();
    ASSERT_NE(Window, nullptr);
    One_Group_Of_Three_Cuts();
    // Insert works on whole groups: the pointer on the middle cut selects all three.
    Select_At(30, 10);
    ASSERT_TRUE(d().Laser_Data[1].Selected && d().Laser_Data[2].Selected && d().Laser_Data[3].Selected);

    QComboBox* kinds = Numerical()->ComboEdit();
    const std::vector<std::pair<int, std::string>> steps{
        {Edit_Move, "移動"}, {Edit_Delete, "削除"}, {Edit_Modify, "変形/確認"}, {Edit_Delete, "削除"}};
    for (const auto& [kind, label] : steps) {
        Choose(kinds, kind);
        EXPECT_EQ(Edit_Kind_Label(), label);
        EXPECT_EQ(Range_List()->currentIndex(), d().EditGroup_code[static_cast<std::size_t>(kind)]) << label;
    }
    EXPECT_EQ(Range_List()->currentText().toStdString(), "単独の加工");
    EXPECT_EQ(d().EditGroup_code[Edit_Delete], 0);
    EXPECT_EQ(d().EditGroup_code[Edit_Move], 1);

    // What the panel says is what the delete does: the one cut under the pointer goes.
    Select_At(30, 10);
    EXPECT_FALSE(d().Laser_Data[1].Selected);
    EXPECT_TRUE(d().Laser_Data[2].Selected);
    Make_Sure.Expect(Make_Sure_Choice::OK);
    QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    EXPECT_EQ(d().Laser_Data_Counter, 2);
}

// ---- The palettes over the main window ---------------------------------------------------------

// Every palette shown while the program starts, and whether it was shown
// too early: while the splash was still up, before its owner was on the
// screen, or without the main window as its owner.
class Tool_Window_Shows : public QObject {
public:
    explicit Tool_Window_Shows(testing::Running_Program& program) : program_(program) {
        QApplication::instance()->installEventFilter(this);
    }
    ~Tool_Window_Shows() override { QApplication::instance()->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = dynamic_cast<QWidget*>(watched);
        const bool palette = dynamic_cast<Numerical_Input_Window*>(watched) != nullptr ||
                             dynamic_cast<Operation_Option_Window*>(watched) != nullptr ||
                             dynamic_cast<Coordinates_Window*>(watched) != nullptr ||
                             dynamic_cast<Operation_Arrangements_Window*>(watched) != nullptr;
        if (event->type() != QEvent::Show || !palette) return false;
        Shown.push_back(window->windowTitle().toStdString());
        const Splash_Window* splash = program_.App->Splash();
        const QWidget* owner = program_.App->Main_Window();
        if ((splash != nullptr && splash->isVisible()) || owner == nullptr || !owner->isVisible() ||
            window->parentWidget() != owner)
            Early.push_back(Shown.back());
        return false;
    }
    std::vector<std::string> Shown;
    std::vector<std::string> Early;

private:
    testing::Running_Program& program_;
};

TEST_F(Started_Program, ThePalettesShowOnlyOnceTheSplashIsGoneAndTheirOwnerIsOnTheScreen) {
    Tool_Window_Shows shows(*this);
    Start();
    ASSERT_NE(Window, nullptr);
    EXPECT_NE(std::find(shows.Shown.begin(), shows.Shown.end(), "数値入力"), shows.Shown.end());
    EXPECT_NE(std::find(shows.Shown.begin(), shows.Shown.end(), "加工ｵﾌﾟｼｮﾝ"), shows.Shown.end());
    EXPECT_TRUE(shows.Early.empty()) << shows.Early.front();
}

TEST_F(Started_Program, EachShownPaletteIsOwnedByTheMainWindowAfterTheStartAndAfterAClickOnTheWorkArea) {
    Start();
    ASSERT_NE(Window, nullptr);
    const auto expect_owned = [&](const char* when) {
        int shown = 0;
        for (Palette_Form form : {Palette_Form::Numerical_Input, Palette_Form::Operation_Option,
                                  Palette_Form::Coordinates, Palette_Form::Operation_Arrangements}) {
            QWidget* palette = Palettes().Palette_Widget(form);
            ASSERT_NE(palette, nullptr) << when;
            if (!palette->isVisible()) continue;
            ++shown;
            EXPECT_EQ(palette->parentWidget(), Window) << when;
            EXPECT_EQ(palette->windowFlags() & Qt::WindowType_Mask, Qt::Tool) << when;
            ASSERT_NE(palette->windowHandle(), nullptr) << when;
            // The window system is told: the owner's window is its transient parent.
            EXPECT_EQ(palette->windowHandle()->transientParent(), Window->windowHandle()) << when;
        }
        EXPECT_EQ(shown, 2) << when;
    };
    expect_owned("after the start");
    const QWindow* numerical = Numerical()->windowHandle();
    QTest::mouseClick(Window->WorkArea()->Container(), Qt::LeftButton);
    QTest::mouseClick(Window->SidePanel(), Qt::LeftButton);
    expect_owned("after a click on the work area and the side panel");
    // Not made anew: the window system keeps the window it already stacks above its owner.
    EXPECT_EQ(Numerical()->windowHandle(), numerical);
}

// ---- Positions kept over restarts -----------------------------------------------------------

TEST_F(Started_Program, ThreeStartsAndExitsLeaveEveryStoredPlaceAsItWas) {
    const std::vector<std::string> keys{"numerical_input_form_Top",        "numerical_input_form_Left",
                                        "operation_option_form_Top",       "operation_option_form_Left",
                                        "coordinates_form_Top",            "coordinates_form_Left",
                                        "operation_arrangements_form_Top", "operation_arrangements_form_Left",
                                        "operation_arrangements_form_Height", "operation_arrangements_form_Width"};
    const auto stored = [&] {
        QSettings store(File("Marvok.ini"), QSettings::IniFormat);
        std::map<std::string, std::string> values;
        for (const std::string& key : keys)
            values[key] = store.value(QString::fromStdString("Startup/" + key)).toString().toStdString();
        return values;
    };
    const std::map<std::string, std::string> defaults{
        {"numerical_input_form_Top", "2220"},          {"numerical_input_form_Left", "150"},
        {"operation_option_form_Top", "4065"},         {"operation_option_form_Left", "11895"},
        {"coordinates_form_Top", "2220"},              {"coordinates_form_Left", "11895"},
        {"operation_arrangements_form_Top", "2220"},   {"operation_arrangements_form_Left", "4365"},
        {"operation_arrangements_form_Height", "2565"}, {"operation_arrangements_form_Width", "7500"}};
    for (int run = 1; run <= 3; ++run) {
        if (run == 1) Start();
        else Restart();
        ASSERT_NE(Window, nullptr) << run;
        d().Saved_Flag = true;
        Exit();
        Window = nullptr;
        EXPECT_EQ(stored(), defaults) << "after run " << run;
    }
}

// ---- The toolbar at start-up -----------------------------------------------------------------

TEST_F(Started_Program, TheFirstLayoutLeavesTheWholeToolbarClearOfThePanelAndTheWorkArea) {
    Start();
    ASSERT_NE(Window, nullptr);
    const QRect bar = Window->MarvokCoolBar()->geometry();
    EXPECT_EQ(bar.top(), 0);
    EXPECT_EQ(bar.height(), 570 / Twips_Per_Pixel);
    EXPECT_GE(Window->MarvokCoolBar()->height(), Window->MarvokCoolBar()->sizeHint().height());
    EXPECT_EQ(Window->SidePanel()->geometry().top(), bar.bottom() + 1);
    QWidget* picture = Window->WorkArea()->Container();
    EXPECT_GE(picture->mapTo(Window->Client(), QPoint(0, 0)).y(), bar.bottom() + 1);
    EXPECT_EQ(Window->Form().Layout().FreeArea.FreeArea_Top, bar.height() * Twips_Per_Pixel);
}

// ---- The tool tip on the work area -----------------------------------------------------------

TEST_F(Started_Program, TheToolTipGoesWhenThePointerLeavesTheWorkArea) {
    Start();
    ASSERT_NE(Window, nullptr);
    One_Group_Of_Three_Cuts();
    const QPoint at = Picture_Twips(30, 10);
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    ToolTip* tip = Window->Tool_Tip();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->ShowToolTip(), "直線加工");
    EXPECT_TRUE(tip->isVisible());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(Window->WorkArea()->Container(), &leave);
    EXPECT_EQ(tip->ShowToolTip(), "");
    EXPECT_FALSE(tip->isVisible());
    // Back over the cut, it names it again.
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, at.x(), at.y());
    EXPECT_TRUE(tip->isVisible());
}

TEST_F(Started_Program, TheToolTipGoesAfterAnEditAndAnUndo) {
    Start();
    ASSERT_NE(Window, nullptr);
    One_Group_Of_Three_Cuts();
    Select_At(30, 10);
    ToolTip* tip = Window->Tool_Tip();
    ASSERT_NE(tip, nullptr);
    Choose(Numerical()->ComboEdit(), Edit_Delete);
    // The pointer stays where it was; the edit comes from the palette.
    ASSERT_EQ(tip->ShowToolTip(), "直線加工");
    Make_Sure.Expect(Make_Sure_Choice::OK);
    QTest::mouseClick(Numerical()->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(d().Laser_Data_Counter, 0);
    EXPECT_EQ(tip->ShowToolTip(), "");
    EXPECT_FALSE(tip->isVisible());

    // A move over the origin names it; the undo brings the cuts back and the tool tip goes.
    const QPoint origin = Picture_Twips(0, 0);
    emit Window->WorkArea()->Picture_Mouse_Move(Qt::NoButton, Qt::NoModifier, origin.x(), origin.y());
    ASSERT_EQ(tip->ShowToolTip(), "加工原点");
    Click("mnu_Undo_C_Item(0)");
    EXPECT_EQ(d().Laser_Data_Counter, 3);
    EXPECT_EQ(tip->ShowToolTip(), "");
    EXPECT_FALSE(tip->isVisible());
}

}  // namespace
}  // namespace marvok
