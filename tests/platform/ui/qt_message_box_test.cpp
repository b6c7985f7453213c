#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>

#include <string>

#include "platform/qt_ports.h"

namespace marvok {
namespace {

struct Titled_Box {
    const char* Title;
    const char* Text;
    Message_Buttons Buttons;
};

class Message_Box_Width : public ::testing::TestWithParam<Titled_Box> {};

// The title as the window manager shows it, in a bold face, with room at
// least for the bar's icon and its three buttons.
int Least_Width(const QString& title, const QFont& font) {
    QFont bold = font;
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    return metrics.horizontalAdvance(title) + 4 * metrics.height();
}

TEST_P(Message_Box_Width, TheBoxIsWideEnoughForItsWholeTitle) {
    const Titled_Box& c = GetParam();
    const auto box = Make_Message_Box({c.Title, c.Text, Message_Icon::Question, c.Buttons, Message_Answer::Yes}, nullptr);
    box->show();
    // The box lays itself out again once the events of its showing are handled.
    QApplication::processEvents();
    EXPECT_EQ(box->windowTitle().toStdString(), c.Title);
    EXPECT_GE(box->width(), Least_Width(box->windowTitle(), box->font()));
    // The text still fits: the box is never narrower than its own layout.
    EXPECT_GE(box->width(), box->layout()->minimumSize().width());
    EXPECT_GE(box->height(), box->layout()->minimumSize().height());
    box->hide();
}

INSTANTIATE_TEST_SUITE_P(
    Titles, Message_Box_Width,
    ::testing::Values(Titled_Box{"加工対象となる材料の確認", "金属加工となっています。\r\n\r\nよろしいですか？",
                                 Message_Buttons::Yes_No},
                      Titled_Box{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾌﾟﾛｸﾞﾗﾐﾝｸﾞ上のｴﾗｰの発生", "短い文", Message_Buttons::OK},
                      Titled_Box{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  ﾃﾞｰﾀの設定数に関する警告", "", Message_Buttons::OK},
                      Titled_Box{"ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀ作成  補助線の削除", "補助線1を削除しますか？",
                                 Message_Buttons::Yes_No_Cancel}));

TEST(Message_Box_Width, ABoxWhoseTextIsWiderThanItsTitleKeepsTheWidthOfItsText) {
    const std::string text(60, 'x');
    const auto box = Make_Message_Box({"警告", text + "\r\n" + text, Message_Icon::Warning, Message_Buttons::OK,
                                       Message_Answer::OK},
                                      nullptr);
    QMessageBox plain(QMessageBox::Warning, "警告", QString::fromStdString(text + "\n" + text), QMessageBox::Ok);
    box->show();
    plain.show();
    QApplication::processEvents();
    EXPECT_EQ(box->size(), plain.size());
    box->hide();
    plain.hide();
}

}  // namespace
}  // namespace marvok
