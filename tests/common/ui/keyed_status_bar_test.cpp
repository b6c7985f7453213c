/*
 * Checks that a status bar finds its panels and pictures by key, so that a panel is filled by
 * naming a picture registered earlier with Set_Image.
 */
#include <gtest/gtest.h>

#include "common/ui/keyed_status_bar.h"

namespace marvok {
namespace {

TEST(Keyed_Status_Bar, PanelsTakeTextAndPictureByKey) {
    Keyed_Status_Bar bar;
    QPixmap hint(16, 16);
    hint.fill(Qt::yellow);
    bar.Set_Image("Hint", hint);
    bar.Add_Panel("XMouse_mm");
    bar.Add_Panel("Marvok_comment", true);

    bar.Set_Panel("Marvok_comment", "(ﾌｧｲﾙ) Ctrl+Nでも操作できます", "Hint");
    EXPECT_EQ(bar.Panel_Text("Marvok_comment"), QString("(ﾌｧｲﾙ) Ctrl+Nでも操作できます"));
    EXPECT_EQ(bar.Panel_Picture_Key("Marvok_comment"), QString("Hint"));
    EXPECT_EQ(bar.Panel_Picture("Marvok_comment")->pixmap().toImage().pixel(3, 3), QColor(Qt::yellow).rgb());
    EXPECT_EQ(bar.Panel_Text("XMouse_mm"), QString());

    // A key with no registered picture takes the old picture away, and an empty text clears the
    // text.
    bar.Set_Panel("Marvok_comment", "", "No_Picture");
    EXPECT_EQ(bar.Panel_Text("Marvok_comment"), QString());
    EXPECT_TRUE(bar.Panel_Picture("Marvok_comment")->pixmap().isNull());
    bar.Set_Panel("Unknown", "x", "Hint");  // no such panel: nothing happens
}

}  // namespace
}  // namespace marvok
