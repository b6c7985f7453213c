/*
 * Checks that the job file reader and the NC program reader both give up cleanly on a path that
 * cannot be read. The fixture plants recognisable old data, the single test runs once per reader
 * through the function held in Reader_Case, and then the message box, the counters, the old data
 * and the main window's state are compared.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <string>

#include "files/data_file_opening.h"
#include "files/job_file_procedures.h"
#include "files/nc_program_reader.h"
#include "support/fakes.h"

namespace marvok {
namespace {

// Both readers begin the same way; a file that cannot be read at all stops
// either of them before a byte is looked at.
struct Reader_Case {
    const char* name;
    // Gives both readers one signature; the last two arguments are the step and group counters
    // they would fill.
    std::function<bool(Definition&, Services&, const std::string&, int16_t&, int16_t&)> read;
};

class Unreadable_Data_File : public ::testing::TestWithParam<Reader_Case> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        env_.Parent.SoundOn = false;
        env_.d().Marvok_Initialized_Flag = true;
        // Stands for the result of an earlier read, which a failed one must leave alone.
        env_.d().Read_Laser_Data[1].CodeDirectStrings = "from an earlier read";
    }
    QTemporaryDir dir_;
    testing::Test_Env env_;
};

TEST_P(Unreadable_Data_File, NamesTheFileAndWhyAndChangesNothing) {
    // A folder stands where the file should be: it exists, yet holds no bytes to read.
    const std::string path = dir_.path().toStdString();
    // Arbitrary values that differ from 0, so that a reset would be noticed as well.
    int16_t counter = 9, groups = 4;
    // The messages must be announced before the call that shows them. The NC program reader shows
    // a second one after the shared one.
    env_.Messages.Expect("ﾚｰｻﾞｰ加工機用ﾃﾞｰﾀﾌｧｲﾙの形式");
    if (std::string(GetParam().name) == "NCProgram") env_.Messages.Expect("ﾌｧｲﾙの読み込みｴﾗｰ");
    EXPECT_FALSE(GetParam().read(env_.d(), env_.S, path, counter, groups));
    EXPECT_TRUE(env_.Messages.All_Expected_Shown());
    // Guards the access to Shown[0] below.
    ASSERT_FALSE(env_.Messages.Shown.empty());
    const std::string& box = env_.Messages.Shown[0].Text;
    EXPECT_NE(box.find("ﾌｧｲﾙ名   " + path), std::string::npos) << box;
    EXPECT_NE(box.find("ｴﾗｰ内容  ﾌｧｲﾙを読み込めない("), std::string::npos) << box;
    EXPECT_NE(box.find("発生場所 0行目"), std::string::npos) << box;
    EXPECT_EQ(counter, 9);
    EXPECT_EQ(groups, 4);
    EXPECT_EQ(env_.d().Read_Laser_Data[1].CodeDirectStrings, "from an earlier read");
    EXPECT_EQ(env_.Parent.Comment_Text, Data_File_Read_Failed_Comment);
    EXPECT_EQ(env_.Parent.Comment_Picture, "Ignore");
    // The progress display must not be left open after the failure.
    EXPECT_FALSE(env_.Parent.Progress_Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Readers, Unreadable_Data_File,
    ::testing::Values(Reader_Case{"JobFile",
                                  [](Definition& d, Services& s, const std::string& path, int16_t& n, int16_t& g) {
                                      return File_Read_Marvok_Data(d, s, true, path, n, g);
                                  }},
                      Reader_Case{"NCProgram",
                                  [](Definition& d, Services& s, const std::string& path, int16_t& n, int16_t& g) {
                                      return File_Read_Marvok_Data_type_NC(d, s, true, path, n, g);
                                  }}),
    [](const ::testing::TestParamInfo<Reader_Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace marvok
