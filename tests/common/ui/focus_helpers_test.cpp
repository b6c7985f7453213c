/*
 * Checks the focus helpers on real Qt windows: which widget Tab reaches next, how a sent Tab key
 * moves the focus, and when a combo box opens its list. The fixture builds one column of widgets,
 * parts of which the tests hide or disable. Focus moves and popups may need the event loop, so the
 * tests run Settle before they look at such a result.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/focus_helpers.h"

namespace marvok {
namespace {

// Several rounds, since an event handled in one round may post another.
void Settle() {
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

struct Focus_Window : ::testing::Test {
    Focus_Window() {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget*& w : boxes) {
            w = new QLineEdit(&window);
            layout->addWidget(w);
        }
        label_like = new QPushButton("no tab", &window);
        // Click focus lacks the tab flag, so Tab must pass over this button between boxes[3] and
        // last.
        label_like->setFocusPolicy(Qt::ClickFocus);
        layout->addWidget(label_like);
        last = new QLineEdit(&window);
        layout->addWidget(last);
        window.show();
        window.activateWindow();
        Settle();
    }
    QWidget window;
    std::array<QWidget*, 4> boxes{};
    QPushButton* label_like = nullptr;
    QWidget* last = nullptr;
};

TEST_F(Focus_Window, TabSkipsHiddenDisabledAndClickOnlyWidgets) {
    EXPECT_EQ(Next_Tab_Widget(boxes[0]), boxes[1]);
    boxes[1]->hide();
    boxes[2]->setEnabled(false);
    EXPECT_EQ(Next_Tab_Widget(boxes[0]), boxes[3]);
    EXPECT_EQ(Next_Tab_Widget(boxes[3]), last);
    EXPECT_EQ(Next_Tab_Widget(last), boxes[0]);  // round to the first again
}

TEST_F(Focus_Window, SendTabMovesTheFocusAfterTheHandlerReturns) {
    boxes[1]->setEnabled(false);
    boxes[0]->setFocus();
    Send_Tab(boxes[0]);
    EXPECT_EQ(window.focusWidget(), boxes[0]);  // not yet: the key is still being handled
    Settle();
    EXPECT_EQ(window.focusWidget(), boxes[2]);
}

TEST_F(Focus_Window, ASoleWidgetKeepsTheFocus) {
    for (QWidget* w : boxes) w->hide();
    // The button takes focus by click only, so no other tab stop is left; the answer is then null,
    // not last itself.
    EXPECT_EQ(Next_Tab_Widget(last), nullptr);
}

TEST(Drop_Down_On_Focus_Test, TheListOpensOnFocusOnlyWhileTheSwitchIsOn) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QLineEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->addItems({"a", "b"});
    layout->addWidget(first);
    layout->addWidget(combo);
    bool on = false;
    new Drop_Down_On_Focus(combo, [&on] { return on; });
    window.show();
    window.activateWindow();
    Settle();

    combo->setFocus();
    Settle();
    EXPECT_FALSE(combo->view()->isVisible());

    // Setting the focus on a widget that already has it sends no new focus event, so the combo box
    // must lose it first.
    first->setFocus();
    Settle();
    on = true;
    combo->setFocus();
    Settle();
    EXPECT_TRUE(combo->view()->isVisible());
    combo->hidePopup();
}

}  // namespace
}  // namespace marvok
