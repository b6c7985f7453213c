// The numerical input palette of the started program: Enter on the focused
// OK presses it, and a coordinate box shows exactly what the palette holds,
// with no completion from the reference-line names.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "main_window/ui/marvok_window.h"
#include "numeric_input/ui/marvok_palettes.h"
#include "numeric_input/ui/numerical_input_window.h"
#include "support/fakes.h"
#include "support/ui/running_program.h"

namespace marvok {
namespace {

struct Palette_Buttons : ::testing::Test, testing::Running_Program {
    Palette_Buttons() { Start(); }
    ~Palette_Buttons() override {
        if (Window == nullptr) return;
        // A job changed by the test: the end asks to save it.
        if (!d().Saved_Flag) Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成", Message_Answer::No);
        Exit();
    }
    // The key on the control, which has the keyboard focus.
    void Key_On(QWidget* control, Qt::Key key) {
        Numerical()->activateWindow();
        QApplication::processEvents();
        control->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(control->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), key);
    }
};

class Palette_OK_Keys : public Palette_Buttons, public ::testing::WithParamInterface<Qt::Key> {};

// Enter and Space on the focused OK both enter the typed step.
TEST_P(Palette_OK_Keys, EnterTheStep) {
    ASSERT_NE(Numerical(), nullptr);
    Operation(Op_Straight_Move);
    Type(NifEnd_Index, "20", "10");
    Key_On(Numerical()->cmdOK(), GetParam());
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.back().Text;
    ASSERT_EQ(d().Laser_Data_Counter, 1);
    EXPECT_EQ(d().Laser_Data[1].End_mm.X, 20.0f);
    EXPECT_EQ(d().Laser_Data[1].End_mm.Y, 10.0f);
}

INSTANTIATE_TEST_SUITE_P(Keys, Palette_OK_Keys, ::testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space),
                         [](const auto& info) {
                             return std::string(info.param == Qt::Key_Space ? "Space"
                                                : info.param == Qt::Key_Enter ? "KeypadEnter"
                                                                              : "Return");
                         });

// The start of a line's name stays as typed; the box and the palette agree
// at every key.
TEST_F(Palette_Buttons, ACoordinateBoxCompletesNothingFromTheLineNames) {
    ASSERT_NE(Numerical(), nullptr);
    Operation(Op_Straight_Move);
    QComboBox* box = Numerical()->X(NifEnd_Index);
    ASSERT_GE(box->findText(QString::fromUtf8("中心線")), 0);
    Numerical()->activateWindow();
    QApplication::processEvents();
    box->setFocus(Qt::TabFocusReason);
    box->lineEdit()->selectAll();
    QString typed;
    for (const QString& key : {QString::fromUtf8("中"), QString::fromUtf8("心")}) {
        Keys(box, key);
        typed += key;
        EXPECT_EQ(box->currentText(), typed);
        EXPECT_EQ(box->lineEdit()->selectedText(), QString());
        EXPECT_EQ(QString::fromStdString(Palettes().Numerical_Input().Coordinate_Text(Reference_Axis::X, NifEnd_Index)),
                  typed);
    }
}

}  // namespace
}  // namespace marvok
