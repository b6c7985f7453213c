/*
 * Checks that Centre_Form places a form by half the difference between screen and form size, and
 * leaves a minimised form alone.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/form_centring.h"

namespace marvok {
namespace {

TEST(Form_Centring, PutsTheFormInTheMiddleOfTheScreen) {
    QWidget form;
    // The odd width exercises the integer division: on a screen 800 wide, (800 - 301) / 2 gives
    // 249.
    form.resize(301, 200);
    Centre_Form(form, nullptr);
    const QRect screen = form.screen()->geometry();
    EXPECT_EQ(form.x(), screen.left() + (screen.width() - 301) / 2);
    EXPECT_EQ(form.y(), screen.top() + (screen.height() - 200) / 2);
}

TEST(Form_Centring, AFormLargerThanTheScreenGetsANegativeOffset) {
    QWidget form;
    const QRect screen = form.screen()->geometry();
    form.resize(screen.width() + 41, 100);
    Centre_Form(form, nullptr);
    // The difference is -41, and -41 / 2 gives -20, where rounding down would give -21.
    EXPECT_EQ(form.x(), screen.left() - 20);  // truncated towards zero
}

TEST(Form_Centring, AMinimisedFormStaysWhereItIs) {
    QWidget form;
    form.resize(100, 100);
    form.move(7, 9);
    form.setWindowState(Qt::WindowMinimized);
    Centre_Form(form, nullptr);
    EXPECT_EQ(form.pos(), QPoint(7, 9));
}

}  // namespace
}  // namespace marvok
