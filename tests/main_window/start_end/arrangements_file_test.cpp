/*
 * Checks the parser that turns the explanation file into one text for each operation and edit
 * kind. Two tests feed it short strings; the last reads the shipped file from disk, decodes it
 * from Shift-JIS and checks its bytes and headers before parsing it.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "files/shift_jis_text.h"
#include "main_window/start_end/arrangements_file.h"

namespace marvok {
namespace {

TEST(Arrangements, EachItemIsALineOfTheTextOfItsHeader) {
    int headers = 0;
    // An ASCII comma ends an item just as a line end does, so "二つ目,三つ目" gives two lines, while the
    // full-width comma stays. Text before the first header is dropped.
    const Arrangements_Texts texts = Parse_Arrangements(
        "前置き\r\n[$直線移動$]\r\n一つ目\r\n二つ目,三つ目\r\n全角，のまま\r\n\r\n[$挿入$]\r\n  先頭の空白\r\n",
        [&] { ++headers; });
    EXPECT_EQ(headers, 2);
    EXPECT_EQ(texts.Operation[0], "一つ目\r\n二つ目\r\n三つ目\r\n全角，のまま\r\n\r\n");
    EXPECT_EQ(texts.Edit[3], "先頭の空白\r\n");
    EXPECT_TRUE(texts.Operation[1].empty());
}

TEST(Arrangements, AHeaderMetTwiceAddsToTheSameTextAndNamesMustMatchExactly) {
    const Arrangements_Texts texts =
        Parse_Arrangements("[$円加工$]\na\n[$削除$]\nb\n[$円加工$]\nc\n[$円加工 $]\nd\n[$ﾌｧｲﾙの挿入$]\ne");
    // The header with a blank before "$]" matches no name, so it becomes an ordinary line of the
    // text being filled. Bare LF input still comes out as CR LF.
    EXPECT_EQ(texts.Operation[2], "a\r\nc\r\n[$円加工 $]\r\nd\r\n");
    EXPECT_EQ(texts.Edit[0], "b\r\n");
    EXPECT_EQ(texts.Edit[4], "e\r\n");
}

// The file that comes with the program: Shift-JIS, CR LF, every header in
// order, and no character that would split or quote an item.
TEST(Arrangements, TheShippedFileHoldsAllFourteenTexts) {
    QFile file(QString(MARVOK_TEST_SHARE_DIR) + "/Arrangements.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_FALSE(bytes.contains(','));
    EXPECT_FALSE(bytes.contains('"'));
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    const std::optional<std::string> text = Decode_Shift_JIS(std::string_view(bytes.constData(), bytes.size()));
    ASSERT_TRUE(text.has_value());
    std::vector<std::string> headers;
    std::size_t at = 0;
    while ((at = text->find("[$", at)) != std::string::npos) {
        const std::size_t end = text->find("$]", at);
        headers.push_back(text->substr(at, end + 2 - at));
        // Going on from the closing mark keeps the search from finding the same header again.
        at = end;
    }
    std::vector<std::string> expected;
    for (const char* name : Operation_Names) expected.push_back(Arrangements_Header(name));
    for (const char* name : Edit_Kind_Names) expected.push_back(Arrangements_Header(name));
    EXPECT_EQ(headers, expected);
    const Arrangements_Texts texts = Parse_Arrangements(*text);
    for (const std::string& t : texts.Operation) EXPECT_GE(std::count(t.begin(), t.end(), '\n'), 2);
    for (const std::string& t : texts.Edit) EXPECT_GE(std::count(t.begin(), t.end(), '\n'), 2);
}

}  // namespace
}  // namespace marvok
